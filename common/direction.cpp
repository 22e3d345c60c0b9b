#include "common/direction.hpp"

#include <cmath>

#include "common/print_template.hpp"
#include "common/text_value.hpp"

namespace orb {

double direction_0_360(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0.0) reduced += 360.0;
  // A tiny negative value rounds up to 360 when 360 is added.
  if (reduced >= 360.0) reduced = 0.0;
  return reduced + 0.0;  // -0 becomes +0
}

double display_direction(double degrees, int places) {
  const double reduced = direction_0_360(degrees);
  // Decided on the printed digits, so the rule and the template agree even
  // on a value that lies exactly between two printed figures.
  return leading_number(format_fixed(reduced, places)) >= 360.0 ? 0.0 : reduced;
}

double angle_180(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced > 180.0) reduced -= 360.0;
  if (reduced <= -180.0) reduced += 360.0;
  return reduced + 0.0;  // -0 becomes +0
}

double longitude_difference(double lo1, double lo2) {
  // fmod is exact, so the reductions lose nothing.
  return angle_180(std::fmod(lo1, 360.0) - std::fmod(lo2, 360.0));
}

}  // namespace orb
