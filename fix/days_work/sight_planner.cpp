/*
 * Works out which bodies stand high enough to observe, predicts a sextant reading for each, and
 * searches for the three and the four whose lines of position fix the ship most tightly. The plan
 * takes its places in one almanac call, turns them into altitudes and azimuths for the observer,
 * filters and sorts them, and only then hands the usable ones to the search. Search and ellipse
 * share one measure, the determinant of the normal matrix of the azimuths: the larger it is, the
 * smaller the ellipse. The next twilight is found separately, from a track of the Sun.
 */
#include "fix/days_work/sight_planner.hpp"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/angles.hpp"
#include "fix/almanac/precise/corrections.hpp"
#include "fix/almanac/precise/star_table.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/days_work/planet_magnitude.hpp"
#include "fix/days_work/sun_events.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/model/ellipse.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix {

namespace {

constexpr double equal_area_ratio = 1.01;
constexpr double twilight_search_hours = 48;

// The determinant equals the sum, over pairs of sights, of the squared sine of the angle between
// their azimuths, so it is zero when the lines are all parallel. Azimuths 0, 120 and 240 give cc =
// ss = 1.5, cs = 0 and a determinant of 2.25.
struct Normal {
  double cc = 0, cs = 0, ss = 0;
  [[nodiscard]] double det() const { return cc * ss - cs * cs; }
};

Normal normal_of(const std::vector<double>& zn) {
  Normal n;
  for (const double z : zn) {
    const double c = orb::cosd(z), s = orb::sind(z);
    n.cc += c * c;
    n.cs += c * s;
    n.ss += s * s;
  }
  return n;
}

// A determinant below this (per sight squared) is lines that do not cut.
constexpr double no_cut_det = 1e-9;

// The body seen from the observer on the ellipsoid: a body with a
// parallax (the Moon, the Sun, a planet) from its place at its distance,
// a star on the sphere. Hs brings down the lower limb of a body with a
// semi-diameter (the Sun and the Moon; a planet's disc is too small to
// matter), seen through the refraction, above the dipped sea horizon.
PlannedBody planned(std::string name, const BodyPlace& p, double lat_n, double lon_w, double mag, double eye_ft) {
  const AltitudeAzimuth aa = altitude_azimuth(Position{lat_n, lon_w}, p.gha_deg, p.dec_deg);
  double hc = aa.hc_deg, sd = 0;
  if (p.hp_deg > 0) {
    // The sine of the horizontal parallax is the Earth's radius over the distance, so dividing
    // gives the distance back. The test above keeps the divisor from being zero.
    const double distance_km = precise::parallax_earth_radius_km / orb::sind(p.hp_deg);
    const std::array<double, 3> body_km = precise::earth_fixed_km(p.gha_deg, p.dec_deg, distance_km);
    const precise::ObserverPosition observer = precise::observer_on_wgs84(lat_n, lon_w, 0.0);
    hc = precise::topocentric_altitude(body_km, observer);
    if (name == "SUN" || name == "MOON") {
      // The disc as the observer sees it: nearer by the observer's height
      // toward the body, larger (the Moon's augmentation).
      sd = std::asin(orb::sind(p.sd_deg) * distance_km / precise::distance_seen_km(body_km, observer)) / orb::degree;
    }
  }
  // The order matters: the semi-diameter comes off first, so that refraction is taken for the limb
  // actually observed, and the dip, in minutes, is added last because it belongs to the horizon
  // and not to the body's light.
  const double hs = precise::apparent_from_airless(hc - sd) + precise::dip_min(eye_ft) / 60.0;
  return {std::move(name), hc, aa.zn_deg, mag, hs};
}

// Calls `visit` with every `count`-subset of 0..n-1 in increasing order.
template <typename Visit>
void each_subset(std::size_t n, std::size_t count, Visit visit) {
  if (count > n || count == 0) return;
  std::vector<std::size_t> idx(count);
  std::iota(idx.begin(), idx.end(), 0);
  while (true) {
    visit(idx);
    // Find the rightmost index that can still grow, raise it and restart those after it as a
    // consecutive run. For n = 4 and count = 3 the visits are 012, 013, 023, 123; then every index
    // is at its limit and the loop ends.
    std::size_t i = count;
    while (i > 0 && idx[i - 1] == n - count + i - 1) --i;
    if (i == 0) return;
    ++idx[i - 1];
    for (std::size_t j = i; j < count; ++j) idx[j] = idx[j - 1] + 1;
  }
}

}  // namespace

// At 90 degrees this gives -12.73 + 2.34 + 0.26 = -10.13. The absolute value makes waxing and
// waning phases equal.
double moon_magnitude(double alpha_deg) {
  const double a = std::fabs(alpha_deg);
  return -12.73 + 0.026 * a + 4e-9 * a * a * a * a;
}

std::optional<Ellipse> ellipse95(const std::vector<double>& zn) {
  const Normal n = normal_of(zn);
  const double det = n.det();
  // The determinant grows as the square of the number of sights, so the limit is scaled the same
  // way. `zn` must not be empty; `choose` checks that before calling.
  if (det < no_cut_det * static_cast<double>(zn.size() * zn.size())) return std::nullopt;
  // This is the inverse of the 2 by 2 normal matrix, north first. For azimuths 0, 120 and 240 both
  // variances are 1.5 / 2.25 = 0.667, so the ellipse is a circle of radius 0.816 * 2.448 = 2.0 nm.
  return error_ellipse(Covariance{n.ss / det, -n.cs / det, n.cc / det}, ellipse95_factor);
}

std::vector<std::size_t> best_set(const std::vector<PlannedBody>& bodies, std::size_t count) {
  const auto det_of = [&](const std::vector<std::size_t>& idx) {
    std::vector<double> zn;
    for (const std::size_t i : idx) zn.push_back(bodies[i].zn);
    return normal_of(zn).det();
  };
  // Two passes are needed: which sets count as equal depends on the largest determinant, known
  // only after every set has been tried.
  double largest = 0;
  each_subset(bodies.size(), count,
              [&](const std::vector<std::size_t>& idx) { largest = std::max(largest, det_of(idx)); });
  std::vector<std::size_t> best;
  if (largest < no_cut_det * static_cast<double>(count * count)) return best;
  // The area goes as 1/sqrt(det): within 1 % of the area is within 2 % of
  // the determinant.
  const double equal_det = largest / (equal_area_ratio * equal_area_ratio);
  double best_mag = 0;
  each_subset(bodies.size(), count, [&](const std::vector<std::size_t>& idx) {
    if (det_of(idx) < equal_det) return;
    double mag = 0;
    for (const std::size_t i : idx) mag += bodies[i].mag;
    // A sum of magnitudes can be positive, so the starting 0 in `best_mag` must not compete with
    // the first set; `best.empty()` sees to that. On an exact tie the earlier set stays.
    if (best.empty() || mag < best_mag) {
      best = idx;
      best_mag = mag;
    }
  });
  return best;
}

PlanData plan_sights(const precise::PreciseAlmanac& almanac, const UtcTime& utc, double lat_n, double lon_w,
                     double dut1_s, double eye_ft) {
  PlanData plan;
  plan.utc = utc;
  plan.lat_n = lat_n;
  plan.lon_w = lon_w;
  plan.eye_ft = eye_ft;
  const precise::TimeScales t = precise::time_scales(utc, dut1_s);
  std::vector<std::string> names(navigational_planets.begin(), navigational_planets.end());
  std::vector<double> magnitudes;
  for (const std::string& name : names) {
    magnitudes.push_back(planet_magnitude(*precise::solar_system_body(name), t.tt1 + t.tt2));
  }
  for (const precise::CatalogueStar& star : precise::star_catalogue) {
    names.emplace_back(star.name);
    magnitudes.push_back(star.magnitude);
  }
  // The Moon and the Sun go in after this count, so their places follow at the next two indices.
  // `magnitudes` has no entry for them, and the loop below must stop short of them.
  const std::size_t stars_and_planets = names.size();
  names.emplace_back("MOON");
  names.emplace_back("SUN");
  const auto at = almanac.places_at(names, utc, dut1_s);
  for (std::size_t i = 0; i < stars_and_planets; ++i) {
    plan.bodies.push_back(planned(names[i], at.places[i], lat_n, lon_w, magnitudes[i], eye_ft));
  }
  const BodyPlace& moon = at.places[stars_and_planets];
  const BodyPlace& sun = at.places[stars_and_planets + 1];
  const double cos_elongation =
      orb::sind(moon.dec_deg) * orb::sind(sun.dec_deg) +
      orb::cosd(moon.dec_deg) * orb::cosd(sun.dec_deg) * orb::cosd(moon.gha_deg - sun.gha_deg);
  // A full Moon stands 180 degrees from the Sun and gets phase angle 0; at an elongation of 90
  // degrees it gets 90.
  const double phase_angle = 180.0 - std::acos(std::clamp(cos_elongation, -1.0, 1.0)) / orb::degree;
  plan.moon = planned("MOON", moon, lat_n, lon_w, moon_magnitude(phase_angle), eye_ft);
  plan.moon_phase_angle_deg = phase_angle;
  plan.sun = planned("SUN", sun, lat_n, lon_w, -26.7, eye_ft);
  // The list receives a copy, so the altitude filter below can drop the Moon from it while
  // `plan.moon` stays filled.
  if (phase_angle <= moon_largest_phase_angle_deg) plan.bodies.push_back(plan.moon);
  std::erase_if(plan.bodies, [](const PlannedBody& b) { return b.hc <= lowest_planned_altitude_deg; });
  std::sort(plan.bodies.begin(), plan.bodies.end(),
            [](const PlannedBody& a, const PlannedBody& b) { return a.zn < b.zn; });

  // `best_set` returns indices into the vector it is given, so names and azimuths must be read
  // from `usable`, not from `plan.bodies`.
  std::vector<PlannedBody> usable;
  for (const PlannedBody& b : plan.bodies) {
    if (b.hc <= highest_fix_altitude_deg) usable.push_back(b);
  }
  const auto choose = [&](std::size_t count, std::vector<std::string>& chosen, Ellipse& ellipse) {
    std::vector<double> zn;
    for (const std::size_t i : best_set(usable, count)) {
      chosen.push_back(usable[i].name);
      zn.push_back(usable[i].zn);
    }
    if (!zn.empty()) ellipse = *ellipse95(zn);
  };
  choose(3, plan.best3, plan.ellipse3);
  choose(4, plan.best4, plan.ellipse4);
  return plan;
}

std::optional<TwilightMoment> next_sight_twilight(const Almanac& almanac, const UtcTime& now, double lat_n,
                                                  double lon_w, double dut1_s) {
  // The track starts at `now` and crossings come in time order, so the first one returned is the
  // next twilight, whether morning or evening.
  const SunTrack track = sun_track(almanac, now, static_cast<int>(twilight_search_hours), dut1_s);
  for (const SunCrossing& c : sun_crossings(track, lat_n, lon_w, sight_twilight_altitude_deg)) {
    if (c.hours > 0) return TwilightMoment{add_seconds(now, c.hours * 3600.0), c.rising};
  }
  return std::nullopt;
}

}  // namespace orbfix
