// The sight planner: the stars and planets a navigator can take at a
// moment and a place, and the three and the four of them that give the
// smallest error ellipse.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/model/fix_result.hpp"

namespace orbfix {

// Bodies below this computed altitude, degrees, are not listed.
inline constexpr double lowest_planned_altitude_deg = 10.0;
// Bodies above this one are listed but left out of the best sets: near the
// zenith the line of position bends away from the straight line plotted.
inline constexpr double highest_fix_altitude_deg = 85.0;

// The Moon is planned when its phase angle (at the Moon, between the Sun
// and the Earth) is at most this, degrees: a crescent thinner than this
// gives no limb to bring down in twilight, and its magnitude (below) holds
// to it.
inline constexpr double moon_largest_phase_angle_deg = 150.0;

// The Sun's centre at the middle of the twilight for star sights, degrees:
// halfway between the civil (-6) and the nautical (-12) twilight, when
// the horizon is still sharp and the brighter stars are out.
inline constexpr double sight_twilight_altitude_deg = -9.0;

// The Moon's visual magnitude at its mean distance at phase angle
// `alpha_deg` (0 full .. 150 degrees): -12.73 + 0.026 a + 4e-9 a^4
// (C. W. Allen, Astrophysical Quantities, 3rd ed., Athlone 1973, p. 144).
double moon_magnitude(double alpha_deg);

struct PlannedBody {
  std::string name;
  double hc = 0;   // the centre's airless altitude seen from the observer, degrees
  double zn = 0;   // true azimuth 0..360, degrees
  double mag = 0;  // visual magnitude
  // The sextant's reading to preset, degrees: the lower limb for the Sun
  // and the Moon, with refraction (10 C, 1010 hPa) and the dip of the sea
  // horizon for the plan's height of eye.
  double hs = 0;
};

struct PlanData {
  UtcTime utc;
  double lat_n = 0, lon_w = 0;
  double eye_ft = 0;                      // the height of eye the Hs column is for
  std::vector<PlannedBody> bodies;        // by azimuth
  std::vector<std::string> best3, best4;  // empty when no such set cuts
  Ellipse ellipse3, ellipse4;             // 95 %, for equal, independent sights of 1' (1 nm)
  // The Sun and the Moon wherever they stand (the Moon's magnitude at its
  // phase), and the Moon's phase angle, degrees (0 full, 180 new): what
  // the star finder's disc draws of them.
  PlannedBody sun, moon;
  double moon_phase_angle_deg = 0;
  // "morning" or "evening" when the moment is the next twilight the
  // planner found (the Sun at sight_twilight_altitude_deg); empty for a
  // moment given.
  std::string twilight;
};

// The ellipse of a fix from sights at the azimuths `zn` (degrees): the
// covariance (A^T A)^-1 sigma^2, A's rows (cos Zn, sin Zn), its
// eigenvalues' square roots times k = 2.448 (the 95 % point of a
// two-dimensional normal: sqrt(-2 ln 0.05)), by error_ellipse. After the least-squares fix
// of the Nautical Almanac's "position from intercept and azimuth by
// calculation"; Kaplan, Navigation 42(4), 1995. Nothing when the lines do
// not cut (every azimuth the same or opposite).
std::optional<Ellipse> ellipse95(const std::vector<double>& zn);

// Of `bodies`, the `count` (3 or 4) whose fix has the smallest ellipse,
// by exhaustive search; its area is pi a b = pi k^2 / sqrt(det A^T A), and
// since the trace of A^T A is the number of sights the same set has the
// shortest major axis. Sets within 1 % of the smallest area count as equal,
// and of those the brightest (the least sum of magnitudes) is chosen.
// Indices into `bodies`; empty when fewer bodies than `count` or no set
// cuts.
std::vector<std::size_t> best_set(const std::vector<PlannedBody>& bodies, std::size_t count);

// Every catalogue star and navigational planet above 10 degrees at `utc`
// for an observer at lat_n (north positive) and lon_w (west positive), the
// Moon too when it is above 10 degrees and its phase angle at most
// moon_largest_phase_angle_deg (the phase angle taken as 180 degrees less
// its geocentric elongation from the Sun), and the best three and four of
// those up to 85 degrees; the places of the moment computed together. Zn
// on the sphere by altitude_azimuth (fix/model/sphere.hpp); Hc seen from
// the observer on the ellipsoid (the parallax of the Moon, the Sun and the
// planets taken off), and Hs for a height of eye `eye_ft`.
PlanData plan_sights(const precise::PreciseAlmanac& almanac, const UtcTime& utc, double lat_n, double lon_w,
                     double dut1_s = 0.0, double eye_ft = 0.0);

// The next twilight for sights after `now` at the place: the first moment
// within 48 hours that the Sun's centre passes sight_twilight_altitude_deg,
// rising (the morning's) or setting (the evening's). Nothing when it does
// not.
struct TwilightMoment {
  UtcTime utc;
  bool morning = false;
};
std::optional<TwilightMoment> next_sight_twilight(const Almanac& almanac, const UtcTime& now, double lat_n,
                                                  double lon_w, double dut1_s = 0.0);

}  // namespace orbfix
