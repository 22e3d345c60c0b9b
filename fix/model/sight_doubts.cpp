/*
 * Tests a sight against its own DR and, when it fails, looks for other bodies that would fit the
 * altitude observed. logged_sight_doubts reduces each logged sight and passes the result to
 * sight_doubts, which checks the computed altitude and the intercept. Only a failed check leads on
 * to bodies_at_altitude, so a sight that passes both costs no search of the candidates. No state
 * is kept between calls.
 */
#include "fix/model/sight_doubts.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "fix/text/angle_text.hpp"

namespace orbfix {

std::vector<BodySeen> bodies_at_altitude(const Almanac& almanac, const std::vector<std::string>& candidates,
                                         const UtcTime& utc, double dut1_s, const Position& at, double altitude_deg,
                                         double window_deg, std::size_t most, const std::string& left_out) {
  std::vector<BodySeen> found;
  for (const std::string& name : candidates) {
    const auto body = almanac.canonical_body(name);
    // `left_out` is compared with the canonical name, so an alias given there would not match.
    if (!body || *body == left_out || almanac.refusal(*body, utc, dut1_s)) continue;
    const BodyPlace place = almanac.place(*body, utc, dut1_s);
    const AltitudeAzimuth aa = altitude_azimuth(at, place.gha_deg, place.dec_deg);
    if (std::fabs(aa.hc_deg - altitude_deg) <= window_deg) found.push_back({*body, aa.hc_deg, aa.zn_deg});
  }
  // Sorted before the cut below, which would otherwise keep the first candidates listed, not the
  // nearest; equal distances stay in candidate order.
  std::stable_sort(found.begin(), found.end(), [altitude_deg](const BodySeen& a, const BodySeen& b) {
    return std::fabs(a.hc_deg - altitude_deg) < std::fabs(b.hc_deg - altitude_deg);
  });
  if (found.size() > most) found.resize(most);
  return found;
}

std::vector<std::string> sight_doubts(const LoggedSight& sight, const SightAtDr& at_dr, const Almanac& almanac,
                                      const std::vector<std::string>& candidates) {
  std::vector<std::string> doubts;
  if (at_dr.hc_deg < lowest_seen_altitude_deg) {
    doubts.push_back(sight.obs.body + " is " + arc_size_text(at_dr.hc_deg) +
                     " below the horizon at your DR: wrong body or time?");
  }
  // The size alone counts, toward or away, and a sight can raise this doubt as well as the one
  // above.
  if (std::fabs(at_dr.intercept_nm) > largest_likely_intercept_nm) {
    doubts.push_back("the intercept of " + fixed_text(std::fabs(at_dr.intercept_nm), 1) + " nm is over " +
                     fixed_text(largest_likely_intercept_nm, 0) + " nm: is the body right?");
  }
  if (doubts.empty()) return doubts;
  // Searched around Ho, not Hc: an Ho of 40 degrees takes bodies computed from 39.5 to 40.5.
  const std::vector<BodySeen> others =
      bodies_at_altitude(almanac, candidates, sight.obs.utc, sight.obs.dut1_s, Position{sight.lat_n, sight.lon_w},
                         at_dr.ho_deg, other_body_window_deg, other_bodies_offered, sight.obs.body);
  if (!others.empty()) {
    std::string ask = "was it ";
    for (std::size_t i = 0; i < others.size(); ++i) {
      // Three names read "A, B or C", two "A or B".
      if (i > 0) ask += i + 1 == others.size() ? " or " : ", ";
      ask += others[i].name + " (Zn " + azimuth_text(others[i].zn_deg, 0) + ")";
    }
    doubts.push_back(ask + "?");
  }
  return doubts;
}

std::vector<std::string> logged_sight_doubts(const std::vector<LoggedSight>& sights, const Almanac& almanac,
                                             const std::vector<std::string>& candidates, const std::string& log_name) {
  std::vector<std::string> warnings;
  for (const LoggedSight& s : sights) {
    if (almanac.refusal(s.obs.body, s.obs.utc, s.obs.dut1_s)) continue;
    std::string said;
    for (const std::string& d : sight_doubts(s, reduce_at_dr(s, almanac), almanac, candidates)) {
      // The leading space separates each doubt from the colon or the doubt before it.
      said += " " + d;
    }
    if (!said.empty())
      warnings.push_back(std::filesystem::path(log_name).filename().string() + " line " + std::to_string(s.line) + ":" +
                         said);
  }
  return warnings;
}

}  // namespace orbfix
