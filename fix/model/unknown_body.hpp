// The unknown body: a sight logged with the body "?" (a star seen through
// a gap in the clouds whose name nobody knows) identified among the
// catalogue's stars, Polaris and the planets. Each is taken in turn for the
// observed body (bodies_fitting, fix/model/body_search.hpp): its Hs reduced
// as that body, its Ho against the body's computed altitude at the place,
// within 3 sigma of the sight at the fix of the other sights, or 3 sigma
// and 30' at the DR (the DR taken as within 30 nm); with a true bearing of
// the body, its azimuth within 5 degrees of it. As the identification of an
// unknown star by its altitude and azimuth (Bowditch, "The American
// Practical Navigator" (2002), ch. 19, "Identification of stars and
// planets"), by trial of every body rather than by the star finder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/fix_result.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix {

// The body a log line names for an unknown body.
inline constexpr std::string_view unknown_body_name = "?";
// The window of a bearing, degrees, and the DR's allowance, minutes of arc.
inline constexpr double bearing_window_deg = 5.0;
inline constexpr double dr_allowance_min = 30.0;

// The bodies an unknown body's sight fits, the best first (residual Ho -
// Hc minutes, Zn degrees true); `body` when exactly one fits; `text` says
// so for the navigator (UTF-8): "line 7: ARCTURUS, Zn 246.3°, the only
// body within 2.1' and 1.3°", "line 7: the unknown body fits ARCTURUS
// (+2.1', Zn 246.3°) and VEGA (...): pick one; not used", "line 7: no body
// of the catalogue fits the unknown body: not used". A compass bearing
// (not true) is not used for the identification, and the text says so.
struct Identification : BodyIdentified {
  std::string text;
};

// `sight` (body "?") identified at `at`: the fix of the other sights at
// the sight's time when `from_fix`, else its DR.
Identification identify_body(const Almanac& almanac, const LoggedSight& sight, const Position& at, bool from_fix);

// Each of `unknown` identified against `sights`: at the fix of `sights`
// at its time (compute_fix with `options`, the fix time the sight's) when
// they give one, else at its DR. A sight that one body fits joins `sights`
// as that body, in line order. The identifications in `unknown`'s order.
std::vector<Identification> identify_unknown(const Almanac& almanac, const std::vector<LoggedSight>& unknown,
                                             std::vector<LoggedSight>& sights, FixOptions options);

}  // namespace orbfix
