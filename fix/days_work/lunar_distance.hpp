// The time from a lunar distance: the sextant's angle between the Moon's
// limb and a star, a planet or the Sun's limb cleared to the geocentric
// distance of their centres, and the UTC at which the almanac's
// geocentric distance equals it (Newton's method on the time), so the
// error of the watch the distance was timed by.
//
// Clearing, rigorously and in vectors rather than by the tables of the
// old methods (the distance's triangle with the zenith, as Borda's method
// sets it out: Bowditch, "The American Practical Navigator" (1802 and
// later editions), "Lunar observations"; W. M. Smart, "Textbook on
// Spherical Astronomy", ch. on refraction's effect on the figure of a
// disc): the distance less the index error; each limb taken to its centre
// by the semi-diameter along the arc, the Moon's topocentric (augmented)
// one, each shortened by refraction's flattening of the disc along the
// arc (SD (1 - (dR/dh) cos^2 q), q the angle at the body between the
// vertical and the arc); the apparent altitudes of both centres, observed
// (Hs less the index error and dip, the semi-diameter added for the lower
// limb of the Moon or the Sun, taken off for the upper) or computed at the DR and time (topocentric,
// WGS84, with Bennett's refraction); the difference of azimuth that the
// apparent distance and altitudes give; refraction taken off each
// altitude; each topocentric direction carried to the Earth's centre by
// the body's topocentric distance and the observer's place on the WGS84
// ellipsoid (the Moon's parallax in altitude and its small part across).
// The geocentric angle between the two is the cleared distance.
#pragma once

#include <optional>
#include <string>

#include "fix/ground/almanac.hpp"
#include "fix/ground/observation_limits.hpp"

namespace orbfix {

struct LunarObservation {
  UtcTime watch_time;  // the time the distance was taken, by the watch
  double lat_n = 0;    // the DR, degrees (west positive)
  double lon_w = 0;
  std::string body;                   // the star, planet or SUN, canonical
  double distance_deg = 0;            // the sextant's angle, degrees
  bool far_limb = false;              // measured from the Moon's far limb (else its near limb)
  std::optional<double> moon_hs_deg;  // the Moon's lower (or upper) limb, observed, with the body's
  std::optional<double> body_hs_deg;  // the star's or planet's centre, the Sun's lower (or upper) limb
  bool moon_hs_upper = false;         // the Moon's altitude is of its upper limb
  bool body_hs_upper = false;         // the Sun's altitude is of its upper limb
  double eye_ft = eye_limit.fallback;
  double ie_min = index_error_limit.fallback;  // minutes, on the arc positive (subtracted)
  double temp_c = temperature_limit.fallback;
  double pressure_hpa = pressure_limit.fallback;
  double dut1_s = dut1_limit.fallback;
};

// Each clearing term at the time found (angles degrees unless named
// minutes, signed as applied to the distance), the cleared and the
// almanac's distances, the UTC found and the watch's error (seconds,
// fast positive: watch - UTC).
struct LunarClearing {
  double ie_min = 0;
  double moon_sd_min = 0;            // geocentric semi-diameter, signed (+ near limb, - far)
  double moon_augmentation_min = 0;  // topocentric less geocentric, signed as the SD
  double moon_flattening_min = 0;    // refraction's shortening along the arc, signed
  double body_sd_min = 0;            // the Sun's, + (its near limb); 0 for a star or planet
  double body_flattening_min = 0;
  double apparent_distance_deg = 0;  // centre to centre, as seen
  bool altitudes_observed = false;
  double moon_apparent_deg = 0, body_apparent_deg = 0;      // apparent altitudes of the centres
  double moon_refraction_min = 0, body_refraction_min = 0;  // taken off, minutes (positive)
  double moon_parallax_min = 0, body_parallax_min = 0;      // geocentric less topocentric altitude
  double cleared_distance_deg = 0;
  double almanac_distance_at_watch_deg = 0;
  double rate_min_per_hour = 0;  // the geocentric distance's change, minutes of arc an hour
  UtcTime utc_found;
  double watch_error_s = 0;
};

struct LunarResult {
  std::optional<LunarClearing> clearing;
  std::string refusal;  // when none: why, for the navigator
};

// The Moon and the body must stand above this (computed or observed
// apparent altitude, degrees) and the distance's rate over this (minutes
// of arc an hour) for a time to come of it.
inline constexpr double lunar_lowest_altitude_deg = 5.0;
inline constexpr double lunar_slowest_rate_min_per_hour = 5.0;

LunarResult clear_lunar(const Almanac& almanac, const LunarObservation& obs);

// The angle at the zenith between two bodies (their difference of azimuth,
// degrees 0..180) at the altitudes `h1_deg` and `h2_deg`, `distance_deg`
// apart.
double zenith_angle_deg(double distance_deg, double h1_deg, double h2_deg);

// "the lunar gives 19:31:12 UTC: the watch is 42 s slow".
std::string lunar_verdict(const LunarClearing& c);

}  // namespace orbfix
