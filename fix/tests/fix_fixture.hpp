// Helpers of the fix tests: an almanac of fixed geographic positions with
// no corrections (Ho is Hs), sights built backwards from a known position,
// and an altitude formula of the tests' own.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/fix_result.hpp"
#include "fix/model/sight_log.hpp"

namespace orbfix::testing {

inline constexpr double rad = std::numbers::pi / 180.0;

// Hc by the cosine formula, sin Hc = sin lat sin dec + cos lat cos dec cos LHA.
inline double hc_cosine_formula(double lat_n, double lon_w, double gha, double dec) {
  const double lha = (gha - lon_w) * rad;
  return std::asin(std::sin(lat_n * rad) * std::sin(dec * rad) +
                   std::cos(lat_n * rad) * std::cos(dec * rad) * std::cos(lha)) /
         rad;
}

// Zn (0..360) by the tangent formula of the navigational triangle,
// tan Zn = -sin LHA / (tan dec cos lat - sin lat cos LHA).
inline double zn_tangent_formula(double lat_n, double lon_w, double gha, double dec) {
  const double lha = (gha - lon_w) * rad;
  const double z =
      std::atan2(-std::sin(lha), std::tan(dec * rad) * std::cos(lat_n * rad) - std::sin(lat_n * rad) * std::cos(lha));
  return std::fmod(z / rad + 360.0, 360.0);
}

// Bodies "A", "B", ... at fixed geographic positions; Ho = Hs.
class FixedAlmanac final : public Almanac {
 public:
  std::map<std::string, BodyPlace> places;
  [[nodiscard]] std::string_view name() const override { return "fixed"; }
  [[nodiscard]] std::optional<std::string> canonical_body(std::string_view n) const override {
    if (places.count(std::string(n)) != 0) return std::string(n);
    return std::nullopt;
  }
  [[nodiscard]] BodyPlace place(std::string_view body, const UtcTime&, double) const override {
    return places.at(std::string(body));
  }
  [[nodiscard]] ReducedSight reduce(const Observation& obs, double, double) const override {
    const BodyPlace& p = places.at(obs.body);
    return ReducedSight{p.gha_deg, p.dec_deg, obs.hs_deg};
  }
};

// Geographic positions 60 degrees away due north, east, south and west of
// (0, 0): each seen at 30 degrees from there.
inline FixedAlmanac compass_bodies() {
  FixedAlmanac a;
  a.places["N"] = BodyPlace{0, 60, 0, 0};
  a.places["E"] = BodyPlace{300, 0, 0, 0};
  a.places["S"] = BodyPlace{0, -60, 0, 0};
  a.places["W"] = BodyPlace{60, 0, 0, 0};
  return a;
}

inline UtcTime at(int hour, int minute, int second = 0) { return UtcTime{1991, 6, 15, hour, minute, double(second)}; }

inline LoggedSight logged(int line, const std::string& body, const UtcTime& t, double hs, double dr_lat, double dr_lon,
                          char limb = 0) {
  LoggedSight s;
  s.line = line;
  s.obs.utc = t;
  s.obs.body = body;
  s.obs.limb = limb;
  s.obs.eye_ft = 9;
  s.obs.hs_deg = hs;
  s.lat_n = dr_lat;
  s.lon_w = dr_lon;
  return s;
}

// The sextant altitude that `almanac` reduces to the altitude of the body
// seen from (lat_n, lon_w): the corrections inverted by bisection on Hs,
// the true altitude from the cosine formula with the almanac's own GHA and
// declination.
inline double hs_seen_from(const Almanac& almanac, Observation obs, double lat_n, double lon_w) {
  obs.hs_deg = 45;
  const ReducedSight place = almanac.reduce(obs, lat_n, lon_w);
  const double target = hc_cosine_formula(lat_n, lon_w, place.gha_deg, place.dec_deg);
  double lo = -5, hi = 95;
  for (int i = 0; i < 200; ++i) {
    obs.hs_deg = (lo + hi) / 2;
    const double ho = almanac.reduce(obs, lat_n, lon_w).ho_deg;
    (ho < target ? lo : hi) = obs.hs_deg;
  }
  return (lo + hi) / 2;
}

// Distance in nautical miles on the sphere, by the haversine.
inline double nm_between(double lat1, double lon1, double lat2, double lon2) {
  const double dlat = (lat2 - lat1) * rad, dlon = (lon2 - lon1) * rad;
  const double h =
      std::pow(std::sin(dlat / 2), 2) + std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::pow(std::sin(dlon / 2), 2);
  return 2 * std::asin(std::sqrt(h)) / rad * 60.0;
}

// True when (lat, lon) lies inside the fix's 95 % ellipse (a flat chart
// around the fix, the ellipse's semi-axes along and across its major axis).
inline bool inside_ellipse(const FixResult& fix, double lat, double lon) {
  const Ellipse& e = *fix.ellipse95;
  const double dn = (lat - fix.lat_n) * 60.0, de = -(lon - fix.lon_w) * 60.0 * std::cos(fix.lat_n * rad);
  const double t = e.major_deg * rad;
  const double u = dn * std::cos(t) + de * std::sin(t), v = -dn * std::sin(t) + de * std::cos(t);
  return std::pow(u / e.major_nm, 2) + std::pow(v / std::max(e.minor_nm, 1e-9), 2) <= 1.0;
}

// A sight of `body` at `t` seen from the true position, logged with the DR
// (dr_lat, dr_lon).
// A log of Vega, Altair and Deneb and, as "?", Arcturus, seen from 20 N
// 40 W at 05:00 to 05:06 (one every two minutes) and logged with the DR
// 20.1 N 40.1 W; `unknown_fields` fills the unknown line's sigma_min,
// bearing_deg and bearing_true ("40,," for a standard error of 40').
inline std::string log_with_unknown_arcturus(const Almanac& a, const std::string& unknown_fields) {
  std::string log = "utc,body,limb,eye_ft,hs,lat_n,lon_w,sigma_min,bearing_deg,bearing_true\n";
  int minute = 0;
  for (const char* star : {"VEGA", "ALTAIR", "DENEB", "ARCTURUS"}) {
    Observation o;
    o.body = star;
    o.utc = at(5, minute);
    o.eye_ft = 9;
    const bool unknown = std::string(star) == "ARCTURUS";
    char line[200];
    std::snprintf(line, sizeof line, "1991-06-15T05:%02d:00Z,%s,,9,%.9f,20.1,40.1,%s\n", minute, unknown ? "?" : star,
                  hs_seen_from(a, o, 20.0, 40.0), unknown ? unknown_fields.c_str() : ",,");
    log += line;
    minute += 2;
  }
  return log;
}

inline LoggedSight built(const Almanac& a, int line, const std::string& body, const UtcTime& t, double true_lat,
                         double true_lon, double dr_lat, double dr_lon, char limb = 0) {
  LoggedSight s = logged(line, body, t, 0, dr_lat, dr_lon, limb);
  s.obs.hs_deg = hs_seen_from(a, s.obs, true_lat, true_lon);
  return s;
}

// Up to `count` stars between 15 and 75 degrees high at (lat, lon) at `t`,
// at least 40 degrees apart in azimuth, one a minute from `t` on.
inline std::vector<LoggedSight> stars_seen(const Almanac& a, UtcTime t, double lat, double lon, double dr_lat,
                                           double dr_lon, std::size_t count) {
  static const char* const names[] = {"SIRIUS",  "VEGA",    "ARCTURUS",  "CAPELLA", "ALTAIR",    "RIGEL",   "SPICA",
                                      "ANTARES", "DENEB",   "ALDEBARAN", "REGULUS", "FOMALHAUT", "CANOPUS", "ACHERNAR",
                                      "POLLUX",  "PROCYON", "DUBHE",     "HAMAL",   "ALPHERATZ", "KOCHAB"};
  std::vector<LoggedSight> out;
  std::vector<double> azimuths;
  for (const char* n : names) {
    if (out.size() == count) break;
    Observation o;
    o.body = n;
    o.utc = t;
    const ReducedSight p = a.reduce(o, lat, lon);
    const double h = hc_cosine_formula(lat, lon, p.gha_deg, p.dec_deg);
    const double lha = (p.gha_deg - lon) * rad;
    const double zn = std::fmod(std::atan2(-std::sin(lha), std::tan(p.dec_deg * rad) * std::cos(lat * rad) -
                                                               std::sin(lat * rad) * std::cos(lha)) /
                                        rad +
                                    360.0,
                                360.0);
    if (h < 15 || h > 75) continue;
    bool apart = true;
    for (double z : azimuths) apart = apart && std::fabs(std::remainder(z - zn, 360.0)) > 40;
    if (!apart) continue;
    azimuths.push_back(zn);
    out.push_back(built(a, static_cast<int>(out.size()) + 2, n, t, lat, lon, dr_lat, dr_lon));
    t = add_seconds(t, 60);
  }
  return out;
}

}  // namespace orbfix::testing
