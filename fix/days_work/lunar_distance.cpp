#include "fix/days_work/lunar_distance.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "common/angles.hpp"
#include "fix/almanac/precise/corrections.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

using Vec = std::array<double, 3>;
constexpr double minutes_per_degree = 60.0;
// A star's distance for the vectors, km: far enough that the observer's
// offset turns it by under 1e-8".
constexpr double star_distance_km = 1e18;

Vec scaled(const Vec& v, double k) { return {v[0] * k, v[1] * k, v[2] * k}; }
Vec plus(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double norm(const Vec& v) { return std::sqrt(dot(v, v)); }
Vec cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// The angle between two directions, degrees, by the arc tangent (exact
// near 0 and 180).
double angle_between(const Vec& a, const Vec& b) { return orb::atan2d(norm(cross(a, b)), dot(a, b)); }

// A body's geocentric position, km, Earth-fixed (x to Greenwich, GHA west).
Vec position_of(const BodyPlace& p) {
  const double d = p.hp_deg > 0 ? precise::parallax_earth_radius_km / orb::sind(p.hp_deg) : star_distance_km;
  const double g = p.gha_deg * orb::degree, dec = p.dec_deg * orb::degree;
  return {d * std::cos(dec) * std::cos(g), -d * std::cos(dec) * std::sin(g), d * std::sin(dec)};
}

// The observer's horizon: east, north and up (the WGS84 normal).
struct Horizon3 {
  Vec origin, east, north, up;
};
Horizon3 horizon_at(double lat_n, double lon_w) {
  const precise::ObserverPosition o = precise::observer_on_wgs84(lat_n, lon_w, 0.0);
  const double lon_e = -lon_w * orb::degree;
  Horizon3 h{o.position_km, {-std::sin(lon_e), std::cos(lon_e), 0.0}, {}, o.zenith};
  h.north = cross(h.up, h.east);
  return h;
}

struct AltAz {
  double alt_deg = 0, az_deg = 0;
};
AltAz alt_az(const Horizon3& h, const Vec& direction) {
  const double e = dot(direction, h.east), n = dot(direction, h.north), u = dot(direction, h.up);
  return {orb::atan2d(u, std::hypot(e, n)), orb::atan2d(e, n)};
}
Vec direction_of(const Horizon3& h, double alt_deg, double az_deg) {
  const double c = orb::cosd(alt_deg);
  return plus(plus(scaled(h.east, c * orb::sind(az_deg)), scaled(h.north, c * orb::cosd(az_deg))),
              scaled(h.up, orb::sind(alt_deg)));
}

double refraction_deg(double ha, const LunarObservation& o) {
  return precise::refraction_min(ha, o.temp_c, o.pressure_hpa) / minutes_per_degree;
}
// The apparent altitude whose refraction brings it down to `airless`.
double apparent_of(double airless, const LunarObservation& o) {
  double ha = airless;
  for (int i = 0; i < 20; ++i) ha = airless + refraction_deg(ha, o);
  return ha;
}
// Refraction's flattening of a disc: the rate dR/dh at the apparent
// altitude, dimensionless (>= 0).
double flattening_rate(double ha, const LunarObservation& o) {
  constexpr double step = 0.05;
  return (refraction_deg(ha - step, o) - refraction_deg(ha + step, o)) / (2 * step);
}

// Altitudes read to the minute may not close the triangle with the
// distance, read to a tenth, when the two bodies stand near one vertical
// (their difference over the distance) or near opposite ones (their sum
// with the distance over 180 degrees). The distance is the measurement the
// time comes from, the altitudes only set its corrections: each altitude
// moves by half the excess so that the triangle closes, and the distance
// is cleared whole rather than replaced by the altitudes' difference.
void fit_altitudes_to_distance(double distance_deg, double& moon_deg, double& body_deg) {
  double& higher = moon_deg > body_deg ? moon_deg : body_deg;
  double& lower = moon_deg > body_deg ? body_deg : moon_deg;
  const double same_vertical = (higher - lower) - distance_deg;
  if (same_vertical > 0) {
    higher -= same_vertical / 2;
    lower += same_vertical / 2;
  }
  const double opposite = distance_deg - (180.0 - higher - lower);
  if (opposite > 0) {
    higher -= opposite / 2;
    lower -= opposite / 2;
  }
}

double almanac_distance(const Almanac& a, const LunarObservation& o, const UtcTime& t) {
  return angle_between(position_of(a.place("MOON", t, o.dut1_s)), position_of(a.place(o.body, t, o.dut1_s)));
}

// The clearing at the moment `t` (the places and computed altitudes of
// then); `why` says why there is none.
std::optional<LunarClearing> clearing_at(const Almanac& a, const LunarObservation& o, const UtcTime& t,
                                         std::string& why) {
  LunarClearing c;
  const BodyPlace mp = a.place("MOON", t, o.dut1_s), bp = a.place(o.body, t, o.dut1_s);
  const Horizon3 h = horizon_at(o.lat_n, o.lon_w);
  const Vec moon = position_of(mp), body = position_of(bp);
  const Vec moon_topo = minus(moon, h.origin), body_topo = minus(body, h.origin);
  const AltAz moon_seen = alt_az(h, moon_topo), body_seen = alt_az(h, body_topo);
  const bool sun = o.body == "SUN";
  const double moon_sd =
      std::asin(precise::moon_radius_ratio * precise::parallax_earth_radius_km / norm(moon_topo)) / orb::degree;
  const double body_sd = sun ? bp.sd_deg : 0.0;
  const double dip = precise::dip_min(o.eye_ft) / minutes_per_degree, ie = o.ie_min / minutes_per_degree;
  c.altitudes_observed = o.moon_hs_deg.has_value();
  if (c.altitudes_observed) {
    c.moon_apparent_deg = *o.moon_hs_deg - ie - dip + (o.moon_hs_upper ? -moon_sd : moon_sd);
    c.body_apparent_deg = *o.body_hs_deg - ie - dip + (o.body_hs_upper ? -body_sd : body_sd);
  } else {
    c.moon_apparent_deg = apparent_of(moon_seen.alt_deg, o);
    c.body_apparent_deg = apparent_of(body_seen.alt_deg, o);
  }
  for (const auto& [name, alt] : {std::pair{std::string("the Moon"), c.moon_apparent_deg},
                                  std::pair{o.body == "SUN" ? std::string("the Sun") : o.body, c.body_apparent_deg}}) {
    if (alt < lunar_lowest_altitude_deg) {
      why = name + " is at " + altitude_text(alt) + ", under " + fixed_text(lunar_lowest_altitude_deg, 0) +
            "\xC2\xB0: its refraction is too uncertain for a lunar";
      return std::nullopt;
    }
  }
  const double hm = c.moon_apparent_deg * orb::degree, hb = c.body_apparent_deg * orb::degree;
  const double fm = flattening_rate(c.moon_apparent_deg, o), fb = flattening_rate(c.body_apparent_deg, o);
  const double side = o.far_limb ? -1.0 : 1.0;
  const double measured = o.distance_deg - ie;
  double d = measured + side * moon_sd + body_sd;
  for (int i = 0; i < 4; ++i) {
    const double sd = orb::sind(d), cd = orb::cosd(d);
    const double qm = std::clamp((std::sin(hb) - std::sin(hm) * cd) / (std::cos(hm) * sd), -1.0, 1.0);
    const double qb = std::clamp((std::sin(hm) - std::sin(hb) * cd) / (std::cos(hb) * sd), -1.0, 1.0);
    c.moon_flattening_min = -side * moon_sd * fm * qm * qm * minutes_per_degree;
    c.body_flattening_min = -body_sd * fb * qb * qb * minutes_per_degree;
    d = measured + side * moon_sd + body_sd + (c.moon_flattening_min + c.body_flattening_min) / minutes_per_degree;
  }
  c.ie_min = -o.ie_min;
  c.moon_sd_min = side * mp.sd_deg * minutes_per_degree;
  c.moon_augmentation_min = side * (moon_sd - mp.sd_deg) * minutes_per_degree;
  c.body_sd_min = body_sd * minutes_per_degree;
  c.apparent_distance_deg = d;
  // The difference of azimuth the apparent distance and altitudes give,
  // on the side the computed azimuths have it.
  fit_altitudes_to_distance(d, c.moon_apparent_deg, c.body_apparent_deg);
  const double da = zenith_angle_deg(d, c.moon_apparent_deg, c.body_apparent_deg) *
                    (orb::angle_difference(body_seen.az_deg, moon_seen.az_deg) < 0 ? -1 : 1);
  c.moon_refraction_min = refraction_deg(c.moon_apparent_deg, o) * minutes_per_degree;
  c.body_refraction_min = refraction_deg(c.body_apparent_deg, o) * minutes_per_degree;
  const double moon_airless = c.moon_apparent_deg - c.moon_refraction_min / minutes_per_degree;
  const double body_airless = c.body_apparent_deg - c.body_refraction_min / minutes_per_degree;
  const Vec moon_geo = plus(h.origin, scaled(direction_of(h, moon_airless, moon_seen.az_deg), norm(moon_topo)));
  const Vec body_geo = plus(h.origin, scaled(direction_of(h, body_airless, moon_seen.az_deg + da), norm(body_topo)));
  c.moon_parallax_min = (alt_az(h, moon_geo).alt_deg - moon_airless) * minutes_per_degree;
  c.body_parallax_min = (alt_az(h, body_geo).alt_deg - body_airless) * minutes_per_degree;
  c.cleared_distance_deg = angle_between(moon_geo, body_geo);
  return c;
}

}  // namespace

double zenith_angle_deg(double distance_deg, double h1_deg, double h2_deg) {
  const double h1 = h1_deg * orb::degree, h2 = h2_deg * orb::degree;
  const double cos_z = (orb::cosd(distance_deg) - std::sin(h1) * std::sin(h2)) / (std::cos(h1) * std::cos(h2));
  return std::acos(std::clamp(cos_z, -1.0, 1.0)) / orb::degree;
}

LunarResult clear_lunar(const Almanac& almanac, const LunarObservation& obs) {
  LunarResult out;
  if (obs.body == "MOON") {
    out.refusal = "a lunar distance is to a star, a planet or the Sun, not to the Moon itself";
    return out;
  }
  UtcTime t = obs.watch_time;
  std::string why;
  for (int pass = 0; pass < 12; ++pass) {
    std::optional<LunarClearing> c = clearing_at(almanac, obs, t, why);
    if (!c) {
      out.refusal = why;
      return out;
    }
    // Newton's method for the moment the almanac's distance is the cleared
    // one, the clearing held; then cleared again at that moment.
    UtcTime u = t;
    double rate = 0;  // degrees a second
    for (int i = 0; i < 30; ++i) {
      constexpr double h = 30.0;
      rate = (almanac_distance(almanac, obs, add_seconds(u, h)) - almanac_distance(almanac, obs, add_seconds(u, -h))) /
             (2 * h);
      if (std::fabs(rate) * 3600 * minutes_per_degree < lunar_slowest_rate_min_per_hour) {
        out.refusal = "the Moon's distance from " + obs.body + " changes by under " +
                      fixed_text(lunar_slowest_rate_min_per_hour, 0) + "' an hour now: no time comes of it";
        return out;
      }
      const double step =
          std::clamp(-(almanac_distance(almanac, obs, u) - c->cleared_distance_deg) / rate, -6 * 3600.0, 6 * 3600.0);
      u = add_seconds(u, step);
      if (std::fabs(step) < 0.01) break;
    }
    const double moved = seconds_between(t, u);
    t = u;
    if (std::fabs(moved) < 0.05 || pass == 11) {
      c = clearing_at(almanac, obs, t, why);
      if (!c) {
        out.refusal = why;
        return out;
      }
      c->utc_found = t;
      c->rate_min_per_hour = rate * 3600 * minutes_per_degree;
      c->almanac_distance_at_watch_deg = almanac_distance(almanac, obs, obs.watch_time);
      c->watch_error_s = seconds_between(t, obs.watch_time);
      if (std::fabs(c->watch_error_s) > 6 * 3600.0) {
        out.refusal = "the distance gives a time over 6 h from the watch's: check the distance, the limb and the body";
        return out;
      }
      out.clearing = c;
      return out;
    }
  }
  out.refusal = "the time did not settle";
  return out;
}

std::string lunar_verdict(const LunarClearing& c) {
  const UtcTime t = whole_second(c.utc_found);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", t.hour, t.minute, static_cast<int>(t.second));
  const double e = std::round(c.watch_error_s);
  const std::string error = e == 0 ? std::string("the watch is right")
                                   : "the watch is " + fixed_text(std::fabs(e), 0) + " s " + (e > 0 ? "fast" : "slow");
  return "the lunar gives " + std::string(clock) + " UTC: " + error;
}

}  // namespace orbfix
