#include "fix/days_work/moon_day.hpp"

#include <algorithm>
#include <cmath>

#include "common/angles.hpp"
#include "fix/almanac/precise/corrections.hpp"

namespace orbfix {

namespace {

constexpr double standard_refraction_deg = 34.0 / 60.0;
constexpr double synodic_rate_deg_per_day = 360.0 / 29.530589;
constexpr double km_per_au = 149597870.7;

struct Equatorial {
  double ra = 0, dec = 0;  // degrees
};

// The ecliptic longitude, degrees, of right ascension `ra` and declination
// `dec` with the obliquity `eps` (Meeus eq. 13.1).
double ecliptic_longitude(const Equatorial& e, double eps) {
  return orb::to_360(
      orb::atan2d(orb::sind(e.ra) * orb::cosd(eps) + std::tan(e.dec * orb::degree) * orb::sind(eps), orb::cosd(e.ra)));
}

// The mean obliquity of the ecliptic, degrees (Meeus eq. 22.2, its first
// terms), T Julian centuries from J2000.
double mean_obliquity(const UtcTime& utc) {
  const double t = (julian_date_utc(utc) - 2451545.0) / 36525.0;
  return 23.439291 - 0.0130042 * t;
}

struct SunAndMoon {
  Equatorial sun, moon;
  BodyPlace sun_place, moon_place;
};

SunAndMoon sun_and_moon(const precise::PreciseAlmanac& almanac, const UtcTime& utc, double dut1_s) {
  const auto at = almanac.places_at({"SUN", "MOON"}, utc, dut1_s);
  SunAndMoon out;
  out.sun_place = at.places[0];
  out.moon_place = at.places[1];
  out.sun = {orb::to_360(at.aries_gha_deg - out.sun_place.gha_deg), out.sun_place.dec_deg};
  out.moon = {orb::to_360(at.aries_gha_deg - out.moon_place.gha_deg), out.moon_place.dec_deg};
  return out;
}

// The Moon's longitude less the Sun's, degrees 0..360.
double elongation_in_longitude(const SunAndMoon& s, const UtcTime& utc) {
  const double eps = mean_obliquity(utc);
  return orb::to_360(ecliptic_longitude(s.moon, eps) - ecliptic_longitude(s.sun, eps));
}

}  // namespace

double moonrise_altitude_deg(double hp_deg) {
  return (1.0 - precise::moon_radius_ratio) * hp_deg - standard_refraction_deg;
}

SunEvents moon_events(const SunTrack& moon, double lat_n, double day_hours) {
  const double hp = moon.hourly[static_cast<std::size_t>(std::lround(day_hours + 12.0))].hp_deg;
  return sun_events_of_day(moon, day_hours, lat_n, 0.0, moonrise_altitude_deg(hp));
}

std::optional<double> moon_meridian_passage(const SunTrack& moon, double day_hours) {
  return meridian_passage(moon, day_hours);
}

std::optional<double> meridian_passage(const SunTrack& track, double day_hours) {
  for (std::size_t i = 0; i + 1 < track.hourly.size(); ++i) {
    const double a = track.hourly[i].gha_deg;
    const double step = orb::to_360(track.hourly[i + 1].gha_deg - a);
    // The hour in which the GHA runs past 360.
    if (!(a + step >= 360.0 && step > 0)) continue;
    const double hours = static_cast<double>(i) + (360.0 - a) / step - day_hours;
    // A track from the day's midnight: the first passage in its 24 hours.
    // One that reaches before the day: the passage whose minute rounds
    // into the day.
    if (day_hours == 0) {
      if (i < 24) return hours;
      continue;
    }
    const long minute = std::lround(hours * 60.0);
    if (minute >= 0 && minute < 24 * 60) return hours;
  }
  return std::nullopt;
}

MoonPhase moon_phase(const precise::PreciseAlmanac& almanac, const UtcTime& utc, double dut1_s) {
  MoonPhase out;
  const SunAndMoon now = sun_and_moon(almanac, utc, dut1_s);
  // The last new moon: Newton's method on the elongation from the mean
  // rate's first guess.
  // A guess before the almanac's first moment is taken at that moment; a
  // new moon that is still before it leaves the age unknown.
  const UtcTime first{almanac_first_year, 1, 1, 0, 0, 0.0};
  const double most_back_days = seconds_between(first, utc) / 86400.0;
  double back_days = elongation_in_longitude(now, utc) / synodic_rate_deg_per_day;
  for (int i = 0; i < 8; ++i) {
    const double guess = std::min(back_days, most_back_days);
    const UtcTime t = add_seconds(utc, -guess * 86400.0);
    const double d = orb::to_180(elongation_in_longitude(sun_and_moon(almanac, t, dut1_s), t));
    back_days = guess + d / synodic_rate_deg_per_day;
    if (std::fabs(d) < 1e-4) break;
  }
  if (back_days >= 0 && back_days <= most_back_days) out.age_days = back_days;

  const double cos_psi = orb::sind(now.sun.dec) * orb::sind(now.moon.dec) +
                         orb::cosd(now.sun.dec) * orb::cosd(now.moon.dec) * orb::cosd(now.sun.ra - now.moon.ra);
  const double psi = std::acos(std::clamp(cos_psi, -1.0, 1.0));
  const double sun_km = precise::sun_sd_at_1au_as / (now.sun_place.sd_deg * 3600.0) * km_per_au;
  const double moon_km = precise::parallax_earth_radius_km / orb::sind(now.moon_place.hp_deg);
  const double i = std::atan2(sun_km * std::sin(psi), moon_km - sun_km * std::cos(psi));
  out.illuminated = (1.0 + std::cos(i)) / 2.0;
  return out;
}

}  // namespace orbfix
