#include "fix/model/fix_summary.hpp"

#include "fix/text/angle_text.hpp"

namespace orbfix {

std::string ellipse_text(const Ellipse& e, int direction_decimals) {
  return fixed_text(e.major_nm, 1) + " x " + fixed_text(e.minor_nm, 1) + " nm (semi-axes), major axis " +
         azimuth_text(e.major_deg, direction_decimals);
}

std::string basis_text(const Ellipse& e) {
  return e.scatter ? "from the sights' scatter (k " + fixed_text(e.k, 2) + ")" : "from the assumed errors";
}

FixSummary fix_summary(const FixResult& fix, int direction_decimals) {
  FixSummary s;
  s.almanac = "Almanac: " + fix.almanac;
  if (fix.running) {
    s.run = "Run: course " + azimuth_text(fix.course_deg, direction_decimals) + ", speed " +
            fixed_text(fix.speed_kn, 1) + " kn";
  }
  if (!fix.has_fix) return s;
  if (fix.ellipse95) {
    s.ellipse = "95 % ellipse: " + ellipse_text(*fix.ellipse95, direction_decimals) + ", " + basis_text(*fix.ellipse95);
  }
  if (fix.rms_nm) s.scatter = "Residuals' scatter: " + fixed_text(*fix.rms_nm, 1) + " nm rms";
  s.from_dr = "From the DR: " + fixed_text(fix.from_dr_distance_nm, 1) + " nm on " +
              azimuth_text(fix.from_dr_course_deg, direction_decimals);
  return s;
}

}  // namespace orbfix
