// The Moon on the daily page: its rising and setting at a latitude on the
// Greenwich meridian, its meridian passage there, its age and its
// illuminated fraction.
//
// Rising and setting: the upper limb on the sea horizon of an eye at sea
// level with the standard refraction of 34', i.e. the geocentric altitude
// of the centre h0 = HP - SD - 34' = 0.7275 HP - 34' (J. Meeus,
// "Astronomical Algorithms", 2nd ed., 1998, ch. 15, p. 102), found as the
// Sun's events are (fix/days_work/sun_events.hpp) on the Moon's hourly places, HP
// taken at 12h. A Moon that stays up or down all day is "above" or
// "below"; one that only sets (or only rises) that day has no rising (or
// setting): "none", as the Moon rises some 50 minutes later each day.
//
// Meridian passage: the moment the Moon's GHA passes 0 (360) within the
// day, by linear interpolation between the hours; some days have none.
//
// Age: the time since the last new moon, the moment the Moon's apparent
// ecliptic longitude equals the Sun's (longitudes from RA and Dec with the
// mean obliquity, Meeus ch. 13 and 22), found by Newton's method on the
// elongation in longitude at the mean synodic rate 12.1908 deg/day.
// Illuminated fraction: k = (1 + cos i) / 2, the phase angle i from the
// geocentric elongation psi, cos psi = sin d0 sin d + cos d0 cos d
// cos(a0 - a), tan i = R sin psi / (D - R cos psi), R and D the distances
// of the Sun and the Moon (Meeus ch. 48, eq. 48.2-48.4), from their
// semi-diameter and horizontal parallax.
#pragma once

#include <optional>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/days_work/sun_events.hpp"
#include "fix/ground/almanac.hpp"

namespace orbfix {

// The geocentric altitude of the Moon's centre at its rising and setting,
// degrees, for a horizontal parallax `hp_deg`.
double moonrise_altitude_deg(double hp_deg);

// The Moon's rising and setting at latitude `lat_n` on the Greenwich
// meridian on the day that starts `day_hours` after the track's start, the
// track reaching an hour before and after the day (sun_events_of_day).
SunEvents moon_events(const SunTrack& moon, double lat_n, double day_hours);

// Hours after the start of the day that begins `day_hours` into the track
// of the Moon's meridian passage at Greenwich on that day, or nothing.
std::optional<double> moon_meridian_passage(const SunTrack& moon, double day_hours = 0);
// The same for any body's track of hourly places: from midnight
// (`day_hours` 0), the first time in the day's 24 hours its GHA runs past
// 360; from an hour before the day, the passage whose minute rounds into
// the day (as sun_events_of_day takes events, so never 24:00).
std::optional<double> meridian_passage(const SunTrack& track, double day_hours = 0);

struct MoonPhase {
  std::optional<double> age_days;  // since the last new moon, 0 <= age < 30; nothing when that
                                   // new moon was before the almanac's first year
  double illuminated = 0;          // fraction of the disc lit, 0..1
};
// At the moment `utc`.
MoonPhase moon_phase(const precise::PreciseAlmanac& almanac, const UtcTime& utc, double dut1_s);

}  // namespace orbfix
