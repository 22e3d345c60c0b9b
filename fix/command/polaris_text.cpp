#include "fix/command/polaris_text.hpp"

#include <cmath>

#include "fix/command/working_text.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

std::vector<std::string> polaris_lines(const PolarisLatitude& p, const SightWorking& w, const std::string& almanac) {
  std::vector<std::string> out;
  // The sight's own working down to Ho.
  for (const std::string& l : working_lines(w, almanac)) {
    out.push_back(l);
    if (l.starts_with("  Ho ")) break;
  }
  out.push_back(working_row("GHA Aries", gha_text(p.aries_gha_deg)));
  out.push_back(working_row("LHA Aries", gha_text(p.lha_aries_deg)));
  out.push_back("  By the Polaris tables for " + std::to_string(w.obs.utc.year) + ":");
  out.push_back(working_row("  Ho - 1\u00b0", altitude_text(p.ho_deg - 1.0)));
  out.push_back(working_row("  a0 (LHA Aries)", signed_minutes_text(p.table.a0_min)));
  out.push_back(working_row("  a1 (latitude " + latitude_text(w.lat_n, utf8_degree, true) + ")",
                            signed_minutes_text(p.table.a1_min)));
  out.push_back(
      working_row("  a2 (month " + std::to_string(w.obs.utc.month) + ")", signed_minutes_text(p.table.a2_min)));
  out.push_back(working_row("  Latitude", latitude_text(p.table.lat_n)));
  out.push_back("  Exactly (Polaris' Hc equal to Ho at the DR's longitude):");
  out.push_back(working_row("  Latitude", latitude_text(p.lat_exact)));
  out.push_back(working_row("Tables minus exact", signed_minutes_text((p.table.lat_n - p.lat_exact) * 60.0)));
  return out;
}

}  // namespace orbfix
