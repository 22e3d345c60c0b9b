#include "fix/command/noon_report.hpp"
#include "fix/command/json_output.hpp"
#include "fix/command/working_text.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace orbfix {

namespace {

using json = nlohmann::ordered_json;

json nullable(const std::optional<double>& v) { return v ? json(*v) : json(nullptr); }

const LoggedSight* find_line(const std::vector<LoggedSight>& logged, int line) {
  for (const LoggedSight& s : logged) {
    if (s.line == line) return &s;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> noon_lines(const NoonResult& noon, const std::vector<LoggedSight>& logged,
                                    const std::string& degree_sign) {
  const std::string& d = degree_sign;
  std::vector<std::string> lines;
  lines.push_back("Local apparent noon  " + format_utc(whole_second(noon.lan_utc)));
  lines.push_back("  DR then " + latitude_text(noon.dr_at_lan.lat_n, d) + " " +
                  longitude_text(noon.dr_at_lan.lon_w, d) + ", the Sun's altitude there " +
                  altitude_text(noon.hc_lan, d));
  if (noon.shots.empty()) {
    lines.emplace_back("  No Sun sight of the log within an hour of this noon.");
    for (const std::string& w : noon.warnings) lines.push_back("  " + w);
    return lines;
  }
  std::string position = "  Noon position  " + latitude_text(*noon.lat_n, d) + " +-" +
                         fixed_text(noon.sigma_lat_nm.value_or(0), 1) + " nm";
  if (noon.lon_w) {
    position += "   " + longitude_text(*noon.lon_w, d) + " +-" + fixed_text(noon.sigma_lon_nm.value_or(0), 1) + " nm";
  } else {
    position += "   no longitude";
  }
  lines.push_back(position);
  lines.push_back("  " + std::to_string(noon.shots.size()) + " shots, the highest Hs " +
                  altitude_text(*noon.hs_max, d));
  lines.emplace_back("  Line  Time (UTC)   Hs          Residual  Used");
  for (const NoonShot& s : noon.shots) {
    const LoggedSight* l = find_line(logged, s.line);
    const std::string time = l != nullptr ? format_utc(whole_second(l->obs.utc)).substr(11, 8) : std::string();
    const std::string hs = l != nullptr ? altitude_text(l->obs.hs_deg, d) : std::string();
    lines.push_back("  " + left_in(std::to_string(s.line), 6) + left_in(time, 13) + left_in(hs, 12) +
                    left_in(signed_minutes_text(s.residual_min), 10) + (s.used ? "yes" : "no"));
  }
  if (noon.meridian) {
    const MeridianWorking& w = *noon.meridian;
    lines.push_back("  Meridian altitude, line " + std::to_string(noon.meridian_line) + " (the highest):  Hs " +
                    altitude_text(w.hs, d));
    const LoggedSight* meridian = find_line(logged, noon.meridian_line);
    // As the sight's working names it: "IE 1.0' off the arc, +1.0'", or "IE +0.0'".
    const std::string ie = meridian != nullptr && meridian->obs.ie_min != 0
                               ? index_error_words(meridian->obs.ie_min) + ", "
                               : std::string();
    if (w.personal_min != 0 || w.halving_min != 0) {
      lines.push_back(
          "    personal error " + signed_minutes_text(w.personal_min) +
          (w.halving_min != 0 ? "  halved (artificial horizon) " + signed_minutes_text(w.halving_min) : ""));
    }
    lines.push_back("    IE " + ie + signed_minutes_text(w.ie_min) + "  dip " + signed_minutes_text(w.dip_min) +
                    "  refraction " + signed_minutes_text(w.refraction_min) + "  SD " + signed_minutes_text(w.sd_min) +
                    "  parallax " + signed_minutes_text(w.parallax_min));
    lines.push_back("    Ho " + altitude_text(w.ho, d) + "  zenith distance " + altitude_text(w.zenith_distance, d) +
                    "  Dec " + dec_text(w.dec, d));
    lines.push_back(std::string("    The Sun bearing ") + (w.sun_south ? "south" : "north") + ": latitude " +
                    latitude_text(w.lat_n, d) + " (Dec " + (w.sun_south ? "+" : "-") + " zenith distance)");
  }
  for (const std::string& w : noon.warnings) lines.push_back("  " + w);
  return lines;
}

std::string noon_json(const NoonResult& noon) {
  json sights = json::array();
  for (const NoonShot& s : noon.shots)
    sights.push_back({{"line", s.line}, {"residual_min", s.residual_min}, {"used", s.used}});
  json j = {{"lan_utc", format_utc(whole_second(noon.lan_utc))},
            {"lat_n", nullable(noon.lat_n)},
            {"lon_w", nullable(noon.lon_w)},
            {"sigma_lat_nm", nullable(noon.sigma_lat_nm)},
            {"sigma_lon_nm", nullable(noon.sigma_lon_nm)},
            {"hs_max", nullable(noon.hs_max)},
            {"sights", sights},
            {"warnings", noon.warnings},
            {"dr_at_lan", {{"lat_n", noon.dr_at_lan.lat_n}, {"lon_w", noon.dr_at_lan.lon_w}}},
            {"hc_lan", noon.hc_lan}};
  if (noon.meridian) {
    const MeridianWorking& w = *noon.meridian;
    j["meridian"] = {{"line", noon.meridian_line},
                     {"hs", w.hs},
                     {"ie_min", w.ie_min},
                     {"dip_min", w.dip_min},
                     {"refraction_min", w.refraction_min},
                     {"sd_min", w.sd_min},
                     {"parallax_min", w.parallax_min},
                     {"ho", w.ho},
                     {"dec", w.dec},
                     {"zenith_distance", w.zenith_distance},
                     {"lat_n", w.lat_n}};
  } else {
    j["meridian"] = nullptr;
  }
  return json_output(j);
}

}  // namespace orbfix
