// When the Sun's centre crosses a given altitude: sunrise and sunset, the
// beginning and end of civil and nautical twilight. The Sun's GHA and
// declination are taken at whole hours from the almanac and interpolated
// linearly between them (the printed almanac's own rule: over one hour the
// declination's second difference stays under 0.01' and the GHA's under
// 0.001'); the altitude is then the one on the sphere
// asin(sin lat sin dec + cos lat cos dec cos LHA), and its crossing is
// bracketed at 6-minute steps and found by bisection to 0.5 s.
#pragma once

#include <vector>

#include "fix/ground/almanac.hpp"

namespace orbfix {

// The altitudes of the Sun's centre, degrees, that mark the events:
// sunrise and sunset with 34' of standard refraction and 16' of
// semi-diameter, the civil and the nautical twilights.
inline constexpr double sunrise_altitude_deg = -50.0 / 60.0;
inline constexpr double civil_altitude_deg = -6.0;
inline constexpr double nautical_altitude_deg = -12.0;

// The Sun's place at `start` and at each whole hour after it. Where the
// track runs past the almanac's years (its places there carried on from
// the nearest hours), `first_hours`..`last_hours` is the part within them.
struct SunTrack {
  UtcTime start;
  std::vector<BodyPlace> hourly;  // hourly[i] at start + i hours
  double first_hours = -1e9;
  double last_hours = 1e9;
};

// The track over `hours` hours from `start` (hours + 1 places).
SunTrack sun_track(const Almanac& almanac, const UtcTime& start, int hours, double dut1_s);

// The Sun's centre's altitude, degrees, `hours` after the track's start
// (0 <= hours <= the track's span), for an observer at lat_n (north
// positive) and lon_w (west positive), degrees.
double sun_altitude(const SunTrack& track, double hours, double lat_n, double lon_w);

// One crossing of an altitude: hours after the track's start, and whether
// the Sun was rising through it.
struct SunCrossing {
  double hours = 0;
  bool rising = false;
};

// Every crossing of `altitude_deg` in the track's span, in time order.
std::vector<SunCrossing> sun_crossings(const SunTrack& track, double lat_n, double lon_w, double altitude_deg);

// An event of one day: a time, or the Sun above (or below) the altitude
// the whole day, or - when the Sun crosses the altitude only the other
// way that day - no such event.
struct SunEvent {
  // outside: the event falls outside the almanac's years.
  enum class Kind { time, above, below, none, outside };
  Kind kind = Kind::none;
  double hours = 0;  // after the track's start, when kind is time
};

// The first rising and the first setting crossing of `altitude_deg` in the
// track's span, or what the Sun did instead.
struct SunEvents {
  SunEvent rising, setting;
};
SunEvents sun_events(const SunTrack& track, double lat_n, double lon_w, double altitude_deg);

// The events of the day that starts `day_hours` after the track's start
// (the track reaching at least an hour before and after the day): each
// crossing belongs to the day whose minute it rounds to, so an event in the
// day's last half-minute is the next day's 00:00 (its own day shows the
// next event or none) and one in the half-minute before midnight is this
// day's 00:00. Hours are from the day's start, -0.5 min to 23:59.5.
SunEvents sun_events_of_day(const SunTrack& track, double day_hours, double lat_n, double lon_w, double altitude_deg);

}  // namespace orbfix
