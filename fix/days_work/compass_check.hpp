// The compass checked against a body: the true azimuth of a body at a
// moment from a DR, the compass error and the deviation; and the Sun's
// amplitude at its rising or setting.
//
// Azimuth: Zn on the sphere from the body's GHA and declination (see
// fix/model/sphere.hpp). Compass error E = Zn - compass bearing, taken in
// -180 < E <= 180, positive east (true = compass + error); deviation =
// error - variation (variation east positive), the magnetic compass's
// rule "error = variation + deviation" (Bowditch, "The American Practical
// Navigator", Pub. No. 9, the chapter on the magnetic compass).
//
// Amplitude: the angle from the prime vertical to the body on the
// horizon, sin A = sin dec / cos lat (Bowditch, Pub. No. 9, "Azimuths
// and Amplitudes"), positive toward the north. On the celestial
// horizon (the Sun's centre at a geocentric altitude of 0) the azimuth is
// 090 - A rising and 270 + A setting. On the visible horizon the centre
// stands at an apparent altitude of -dip, so at a geocentric altitude of
// -dip - R + HP cos h, R the refraction there (Bennett, see
// fix/almanac/precise/corrections.hpp) and the parallax in altitude that of the
// Sun's 8.8". The moments are found on the Sun's hourly track (see
// fix/days_work/sun_events.hpp), to 0.5 s. Angles in degrees.
#pragma once

#include <optional>

#include "fix/ground/almanac.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix {

// The compass error E (degrees, positive east) of a compass bearing
// against the true azimuth `zn`, and the deviation when the variation is
// known (both degrees, east positive).
struct CompassError {
  double error_deg = 0;
  std::optional<double> deviation_deg;
};
CompassError compass_error(double zn_deg, double bearing_deg, std::optional<double> variation_deg);

// A compass error larger than this, degrees, is more than a ship's compass
// has: a wrong time, body or bearing.
inline constexpr double largest_compass_error_deg = 10.0;

// What casts doubt on a compass error `e` by a body (canonical name) whose
// computed altitude is `hc_deg` (nothing for the amplitude's Sun, on the
// horizon by its definition): a body below lowest_seen_altitude_deg
// (fix/model/sight_doubts.hpp), whose bearing nobody took ("SUN is 30°00'
// below the horizon at the DR: there is no compass error from it"), or an
// error over largest_compass_error_deg ("an error of 52° is more than a
// compass has: is the time, the body or the bearing right?"). UTF-8 text.
std::vector<std::string> compass_doubts(const std::string& body, std::optional<double> hc_deg, const CompassError& e);
// Whether the body was too low for its bearing to give a compass error.
bool below_the_horizon(double hc_deg);

// A body's altitude and true azimuth at `utc` from `dr`, from its place in
// the almanac (`body` a canonical name).
struct BodyBearing {
  double hc_deg = 0;
  double zn_deg = 0;
};
BodyBearing body_bearing(const Almanac& almanac, const std::string& body, const UtcTime& utc, const Position& dr,
                         double dut1_s);

// The amplitude, degrees, of a body of declination `dec_deg` on the
// celestial horizon at latitude `lat_n` (|lat| < 90; nothing when the
// body neither rises nor sets there, |sin dec / cos lat| > 1).
std::optional<double> amplitude_deg(double lat_n, double dec_deg);

// The Sun at its rising or setting nearest to a moment, for the
// observer at `dr` with the eye `eye_ft` feet above the sea. Near the polar
// circles the centre may reach one horizon and not the other that day: on
// the celestial horizon only (the midnight Sun dipping under it, not under
// the visible one), or on the visible horizon only (the winter Sun rising
// into sight from below the celestial one, the lower the higher the eye).
struct SunOnHorizon {
  struct Crossing {
    UtcTime utc;
    double zn_deg = 0;
  };
  bool rising = false;
  std::optional<Crossing> celestial;  // centre on the celestial horizon
  std::optional<Crossing> visible;    // centre on the visible horizon
  double amplitude_deg = 0;           // positive north of east or west, on the
                                      // celestial horizon or else the visible one
  double dec_deg = 0;                 // the Sun's declination then
  // The azimuth the compass bearing is taken against: the centre on the
  // celestial horizon, or on the visible one when it does not reach that.
  [[nodiscard]] double bearing_zn_deg() const { return celestial ? celestial->zn_deg : visible->zn_deg; }
};
// Nothing when the Sun's centre crosses neither horizon within a day of
// `utc` (the polar day or night).
std::optional<SunOnHorizon> sun_on_horizon(const Almanac& almanac, const UtcTime& utc, const Position& dr,
                                           double eye_ft, double dut1_s);

// The Sun's centre's geocentric altitude, degrees, when it is seen on the
// visible horizon from an eye `eye_ft` feet high at 10 C and 1010 hPa.
double visible_horizon_altitude_deg(double eye_ft);

}  // namespace orbfix
