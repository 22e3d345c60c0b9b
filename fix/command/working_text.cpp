#include "fix/command/working_text.hpp"

#include <cmath>

#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

namespace {

std::string limb_name(char limb) { return limb == 'U' ? "upper limb" : "lower limb"; }

}  // namespace

std::string working_row(const std::string& label, const std::string& figure) {
  return "  " + left_in(label, 34) + right_in(figure, 10);
}

std::string index_error_words(double ie_min) {
  const std::string size = fixed_text(std::fabs(ie_min), 1) + "'";
  return ie_min > 0 ? size + " on the arc" : ie_min < 0 ? size + " off the arc" : size;
}

std::vector<std::string> working_lines(const SightWorking& w, const std::string& almanac) {
  const AltitudeCorrections& k = w.corrections;
  const Observation& o = w.obs;
  std::vector<std::string> out;
  out.push_back(o.body + (o.limb != 0 ? std::string(" ") + o.limb : std::string()) + "  " + format_utc(o.utc) +
                "  DR " + position_text(w.lat_n, w.lon_w) + "  (" + almanac + ")");
  const bool artificial = o.horizon == Horizon::artificial;
  out.push_back(working_row(artificial ? "Hs (artificial horizon: twice the altitude)" : std::string("Hs"),
                            altitude_text(o.hs_deg)));
  out.push_back(
      working_row(o.ie_min == 0 ? std::string("Index error") : "Index error (" + index_error_words(o.ie_min) + ")",
                  signed_minutes_text(k.ie_min)));
  if (o.personal_error_min != 0) out.push_back(working_row("Personal error", signed_minutes_text(k.personal_min)));
  if (artificial) {
    const double sextant = o.hs_deg + (k.ie_min + k.personal_min) / 60.0;
    out.push_back(working_row("Half of " + altitude_text(sextant), altitude_text(sextant / 2)));
  }
  if (o.horizon == Horizon::sea) {
    out.push_back(
        working_row("Dip (height of eye " + fixed_text(o.eye_ft, 1) + " ft)", signed_minutes_text(k.dip_min)));
  } else {
    out.push_back(
        working_row("Dip: none (" + std::string(horizon_name(o.horizon)) + " horizon)", signed_minutes_text(0)));
  }
  out.push_back(working_row(k.refraction_standard ? std::string("Refraction (standard air)")
                                                  : "Refraction (" + fixed_text(o.temp_c, 1) +
                                                        "\xC2\xB0"
                                                        "C, " +
                                                        fixed_text(o.pressure_hpa, 0) + " hPa)",
                            signed_minutes_text(k.refraction_min)));
  if (k.sd_min) out.push_back(working_row("Semi-diameter (" + limb_name(o.limb) + ")", signed_minutes_text(*k.sd_min)));
  if (k.augmentation_min) out.push_back(working_row("Augmentation", signed_minutes_text(*k.augmentation_min)));
  if (k.parallax_min) out.push_back(working_row("Parallax in altitude", signed_minutes_text(*k.parallax_min)));
  out.push_back(working_row("Ho", altitude_text(k.ho_deg)));
  out.push_back(working_row("GHA", gha_text(w.gha_deg)));
  out.push_back(working_row("Dec", dec_text(w.dec_deg)));
  out.push_back(working_row("LHA", gha_text(w.lha_deg)));
  out.push_back(working_row("Hc", altitude_text(w.hc_deg)));
  out.push_back(working_row("Zn", azimuth_text(w.zn_deg)));
  out.push_back(working_row("Intercept", fixed_text(std::fabs(w.intercept_nm), 1) + " nm") +
                (w.intercept_nm >= 0 ? " toward" : " away"));
  for (const std::string& a : k.absent) out.push_back("  Not applied: " + a);
  if (const auto note = horizon_reading_note(o.horizon, o.hs_deg)) out.push_back("  Note: " + *note);
  return out;
}

}  // namespace orbfix
