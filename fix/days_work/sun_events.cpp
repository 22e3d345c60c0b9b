/*
 * Finds when the Sun passes a given altitude, working from hourly places so that the almanac is
 * asked only while the track is built. Altitudes between the hours come from interpolation, a
 * stepwise scan looks for a change of side, and bisection narrows each one down. The two event
 * functions sort those crossings into a first rising and a first setting, or say why there is
 * none. One covers the whole track, the other a single day within it.
 */
#include "fix/days_work/sun_events.hpp"

#include <algorithm>
#include <cmath>

#include "common/angles.hpp"
#include "fix/almanac/precise/corrections.hpp"
#include "fix/model/date_and_moment.hpp"

namespace orbfix {

namespace {

constexpr double scan_step_hours = 0.1;
// A scan step of 360 s takes ten halvings to come under 0.5 s, and the midpoint returned is then
// within 0.25 s of the interpolated crossing.
constexpr double tolerance_hours = 0.5 / 3600.0;

// The Sun's GHA and declination `hours` after the track's start.
BodyPlace interpolated(const SunTrack& track, double hours) {
  const double last = static_cast<double>(track.hourly.size() - 1);
  hours = std::clamp(hours, 0.0, last);
  // Capping the index keeps a following hour to interpolate to, so the track needs at least two
  // places. With 49 places, hours = 48 gives i = 47 and f = 1, which is the last place itself.
  const auto i = std::min(static_cast<std::size_t>(hours), track.hourly.size() - 2);
  const double f = hours - static_cast<double>(i);
  const BodyPlace& a = track.hourly[i];
  const BodyPlace& b = track.hourly[i + 1];
  // GHA wraps at 360: from 350 to 5 the raw difference is -345, but the step must be 15.
  const double gha_step = orb::to_360(b.gha_deg - a.gha_deg);
  BodyPlace p;
  p.gha_deg = orb::to_360(a.gha_deg + f * gha_step);
  p.dec_deg = a.dec_deg + f * (b.dec_deg - a.dec_deg);
  return p;
}

}  // namespace

SunTrack sun_track(const Almanac& almanac, const UtcTime& start, int hours, double dut1_s) {
  // `first_hours` and `last_hours` keep their wide defaults here, so no event is reported as
  // outside until a caller narrows them.
  SunTrack track{start, {}};
  track.hourly.reserve(static_cast<std::size_t>(hours) + 1);
  for (int h = 0; h <= hours; ++h) track.hourly.push_back(almanac.place("SUN", add_seconds(start, h * 3600.0), dut1_s));
  return track;
}

double sun_altitude(const SunTrack& track, double hours, double lat_n, double lon_w) {
  const BodyPlace p = interpolated(track, hours);
  return precise::altitude_on_sphere(lat_n, lon_w, p.gha_deg, p.dec_deg);
}

std::vector<SunCrossing> sun_crossings(const SunTrack& track, double lat_n, double lon_w, double altitude_deg) {
  std::vector<SunCrossing> out;
  const double span = static_cast<double>(track.hourly.size() - 1);
  const auto above = [&](double h) { return sun_altitude(track, h, lat_n, lon_w) - altitude_deg; };
  const int steps = static_cast<int>(std::lround(span / scan_step_hours));
  double t0 = 0, f0 = above(0);
  for (int i = 1; i <= steps; ++i) {
    // Computing each time from `i` avoids accumulated rounding and ends exactly on the span.
    const double t1 = span * i / steps;
    const double f1 = above(t1);
    if ((f0 < 0) != (f1 < 0)) {
      double lo = t0, hi = t1;
      while (hi - lo > tolerance_hours) {
        const double mid = 0.5 * (lo + hi);
        // `lo` stays on the side where the step began and `hi` on the other, so the crossing
        // remains between them.
        if ((above(mid) < 0) == (f0 < 0))
          lo = mid;
        else
          hi = mid;
      }
      out.push_back({0.5 * (lo + hi), f0 < 0});
    }
    t0 = t1;
    f0 = f1;
  }
  return out;
}

SunEvents sun_events(const SunTrack& track, double lat_n, double lon_w, double altitude_deg) {
  const std::vector<SunCrossing> crossings = sun_crossings(track, lat_n, lon_w, altitude_deg);
  const auto first = [&](bool rising) -> SunEvent {
    for (const SunCrossing& c : crossings) {
      if (c.rising == rising) return {SunEvent::Kind::time, c.hours};
    }
    if (!crossings.empty()) return {SunEvent::Kind::none, 0};
    const bool up = sun_altitude(track, 0, lat_n, lon_w) > altitude_deg;
    return {up ? SunEvent::Kind::above : SunEvent::Kind::below, 0};
  };
  return {first(true), first(false)};
}

SunEvents sun_events_of_day(const SunTrack& track, double day_hours, double lat_n, double lon_w, double altitude_deg) {
  std::vector<SunCrossing> in_day;
  for (const SunCrossing& c : sun_crossings(track, lat_n, lon_w, altitude_deg)) {
    // A crossing 0.4 min before the day rounds to minute 0 and is kept; one at 1439.6 min rounds
    // to 1440 and is left to the next day.
    const long minute = std::lround((c.hours - day_hours) * 60.0);
    if (minute >= 0 && minute < 24 * 60) in_day.push_back(c);
  }
  const auto first = [&](bool rising) -> SunEvent {
    for (const SunCrossing& c : in_day) {
      if (c.rising != rising) continue;
      // The limits count from the track's start, so they are compared before `day_hours` is taken
      // off.
      if (c.hours < track.first_hours || c.hours > track.last_hours) return {SunEvent::Kind::outside, 0};
      return {SunEvent::Kind::time, c.hours - day_hours};
    }
    if (!in_day.empty()) return {SunEvent::Kind::none, 0};
    // No crossing all day: the Sun stays on one side from start to end.
    const bool up = sun_altitude(track, day_hours + 12.0, lat_n, lon_w) > altitude_deg;
    return {up ? SunEvent::Kind::above : SunEvent::Kind::below, 0};
  };
  return {first(true), first(false)};
}

}  // namespace orbfix
