#include "fix/days_work/compass_check.hpp"

#include <cmath>
#include <cstdio>

#include "common/angles.hpp"
#include "fix/almanac/precise/corrections.hpp"
#include "fix/days_work/sun_events.hpp"
#include "fix/model/sight_doubts.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

// The Sun's mean horizontal parallax, degrees (8.794").
constexpr double sun_parallax_deg = 8.794 / 3600.0;
// The span searched each way from the moment given, hours.
constexpr int search_hours = 26;

// The crossing of `altitude_deg` nearest to `hours` (hours after the
// track's start) with the given sense, or with either when `rising` is
// empty.
std::optional<SunCrossing> nearest_crossing(const SunTrack& track, const Position& dr, double altitude_deg,
                                            double hours, std::optional<bool> rising) {
  std::optional<SunCrossing> best;
  for (const SunCrossing& c : sun_crossings(track, dr.lat_n, dr.lon_w, altitude_deg)) {
    if (rising && c.rising != *rising) continue;
    if (!best || std::fabs(c.hours - hours) < std::fabs(best->hours - hours)) best = c;
  }
  return best;
}

}  // namespace

CompassError compass_error(double zn_deg, double bearing_deg, std::optional<double> variation_deg) {
  CompassError out;
  out.error_deg = orb::angle_difference(zn_deg, bearing_deg);
  if (variation_deg) out.deviation_deg = orb::angle_difference(out.error_deg, *variation_deg);
  return out;
}

BodyBearing body_bearing(const Almanac& almanac, const std::string& body, const UtcTime& utc, const Position& dr,
                         double dut1_s) {
  const BodyPlace p = almanac.place(body, utc, dut1_s);
  const AltitudeAzimuth a = altitude_azimuth(dr, p.gha_deg, p.dec_deg);
  return {a.hc_deg, a.zn_deg};
}

std::optional<double> amplitude_deg(double lat_n, double dec_deg) {
  const double s = orb::sind(dec_deg) / orb::cosd(lat_n);
  if (!(std::fabs(s) <= 1.0)) return std::nullopt;
  return std::asin(s) / orb::degree;
}

double visible_horizon_altitude_deg(double eye_ft) {
  const double dip = precise::dip_min(eye_ft) / 60.0;
  const double refraction = precise::refraction_min(-dip, 10.0, 1010.0) / 60.0;
  return -dip - refraction + sun_parallax_deg;
}

std::optional<SunOnHorizon> sun_on_horizon(const Almanac& almanac, const UtcTime& utc, const Position& dr,
                                           double eye_ft, double dut1_s) {
  const UtcTime start = add_seconds(utc, -search_hours * 3600.0);
  const SunTrack track = sun_track(almanac, start, 2 * search_hours, dut1_s);
  const auto event = nearest_crossing(track, dr, 0.0, search_hours, std::nullopt);
  // The visible horizon's crossing of the same sense, nearest the celestial
  // one (or the moment, when the centre does not reach the celestial horizon).
  const auto visible =
      nearest_crossing(track, dr, visible_horizon_altitude_deg(eye_ft), event ? event->hours : search_hours,
                       event ? std::optional<bool>(event->rising) : std::nullopt);
  if (!event && !visible) return std::nullopt;
  const auto crossing = [&](const SunCrossing& c) {
    const UtcTime at = add_seconds(start, c.hours * 3600.0);
    return SunOnHorizon::Crossing{at, body_bearing(almanac, "SUN", at, dr, dut1_s).zn_deg};
  };
  SunOnHorizon out;
  out.rising = event ? event->rising : visible->rising;
  if (event) out.celestial = crossing(*event);
  if (visible) out.visible = crossing(*visible);
  const UtcTime at = out.celestial ? out.celestial->utc : out.visible->utc;
  out.dec_deg = almanac.place("SUN", at, dut1_s).dec_deg;
  // North of east rising (Zn below 090), north of west setting (above 270).
  const double zn = out.bearing_zn_deg();
  out.amplitude_deg = out.rising ? 90.0 - zn : zn - 270.0;
  return out;
}

bool below_the_horizon(double hc_deg) { return hc_deg < lowest_seen_altitude_deg; }

std::vector<std::string> compass_doubts(const std::string& body, std::optional<double> hc_deg, const CompassError& e) {
  std::vector<std::string> doubts;
  if (hc_deg && below_the_horizon(*hc_deg)) {
    doubts.push_back(body + " is " + arc_size_text(*hc_deg) +
                     " below the horizon at the DR: there is no compass error from it");
    return doubts;
  }
  if (std::fabs(e.error_deg) > largest_compass_error_deg) {
    doubts.push_back("an error of " + fixed_text(std::fabs(e.error_deg), 0) + std::string(utf8_degree) +
                     " is more than a compass has: is the time, the body or the bearing right?");
  }
  return doubts;
}

}  // namespace orbfix
