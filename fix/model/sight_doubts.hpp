// The doubts a sight raises at its working, before it is logged: a body
// the DR has below the horizon, an intercept no DR is that far out for,
// and the catalogue bodies the navigator may have taken in its place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/model/sight_reduction.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix {

// A computed altitude at the DR below this, degrees, is a body the
// navigator cannot have seen: the refraction at the horizon and the dip of
// a high bridge together lift a body by little more than 1 degree.
inline constexpr double lowest_seen_altitude_deg = -1.0;
// An intercept larger than this, nautical miles, is no DR's error: a wrong
// body, time or altitude.
inline constexpr double largest_likely_intercept_nm = 300.0;
// The bodies offered in a doubtful sight's place: those whose Hc lies
// within this of its Ho, degrees (30'), at most this many.
inline constexpr double other_body_window_deg = 0.5;
inline constexpr std::size_t other_bodies_offered = 3;

// A body as a position sees it: computed altitude on the sphere (-90..90)
// and true azimuth (0..360), degrees.
struct BodySeen {
  std::string name;
  double hc_deg = 0;
  double zn_deg = 0;
};

// Of `candidates` (body names; those `almanac` does not know, and `left_out`,
// are passed over), the ones whose computed altitude at `at` on the sphere
// lies within `window_deg` of `altitude_deg` at `utc` (UT1 - UTC `dut1_s`),
// the nearest in altitude first, at most `most`. Hc and Zn from the
// almanac's place by altitude_azimuth (fix/model/sphere.hpp).
std::vector<BodySeen> bodies_at_altitude(const Almanac& almanac, const std::vector<std::string>& candidates,
                                         const UtcTime& utc, double dut1_s, const Position& at, double altitude_deg,
                                         double window_deg, std::size_t most, const std::string& left_out = {});

// The doubts of `sight` reduced at its DR as `at_dr` (reduce_at_dr), each a
// sentence for the navigator (UTF-8): "JUPITER is 25°14' below the horizon
// at your DR: wrong body or time?" for an Hc below
// lowest_seen_altitude_deg, "the intercept of 1101.2 nm is over 300 nm: is
// the body right?" for one over largest_likely_intercept_nm, and after
// either, when some of `candidates` fit the Ho, "was it ALTAIR (Zn 147°)?"
// (up to other_bodies_offered). Empty for a sight that raises none.
std::vector<std::string> sight_doubts(const LoggedSight& sight, const SightAtDr& at_dr, const Almanac& almanac,
                                      const std::vector<std::string>& candidates);

// The doubts of each of `sights` reduced at its own DR, one warning a
// doubtful sight: "SightLog.csv line 7: " (the log's file name, as the
// log's problems are named) and its doubts one after the other.
// A sight the almanac refuses raises none here (the fix names it).
std::vector<std::string> logged_sight_doubts(const std::vector<LoggedSight>& sights, const Almanac& almanac,
                                             const std::vector<std::string>& candidates, const std::string& log_name);

}  // namespace orbfix
