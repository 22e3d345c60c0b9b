// Fix records built by hand for the sheet's tests, from a known true
// position: each sight's body is placed where it stands at the given
// azimuth and altitude from the truth, and its line worked from the DR with
// the sight-reduction formulas (sin Hc = sin L sin d + cos L cos d cos LHA,
// the azimuth from the arc tangent), so every line passes through the
// truth. The arithmetic here is the test's own, not the sheet's.
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "fix/model/fix_result.hpp"

namespace orbfix::testing {

inline constexpr double rad = std::numbers::pi / 180;

struct LatLon {
  double lat_n;
  double lon_w;
};

// The point `arc_deg` from `p` on the great circle leaving it at `bearing`.
inline LatLon along_great_circle(LatLon p, double bearing, double arc_deg) {
  const double f = p.lat_n * rad, d = arc_deg * rad, b = bearing * rad;
  const double f2 = std::asin(std::sin(f) * std::cos(d) + std::cos(f) * std::sin(d) * std::cos(b));
  const double dl = std::atan2(std::sin(b) * std::sin(d) * std::cos(f), std::cos(d) - std::sin(f) * std::sin(f2));
  return {f2 / rad, p.lon_w - dl / rad};
}

// Computed altitude and true azimuth (degrees) of a body over `gp` seen
// from `p`.
inline std::pair<double, double> altitude_azimuth(LatLon p, LatLon gp) {
  const double lha = (gp.lon_w - p.lon_w) * rad;  // west longitudes: LHA = GHA - lon_w
  const double L = p.lat_n * rad, d = gp.lat_n * rad;
  const double hc = std::asin(std::sin(L) * std::sin(d) + std::cos(L) * std::cos(d) * std::cos(lha));
  const double z =
      std::atan2(-std::sin(lha) * std::cos(d), std::cos(L) * std::sin(d) - std::sin(L) * std::cos(d) * std::cos(lha));
  return {hc / rad, std::fmod(z / rad + 360, 360)};
}

// Plane sailing: the point `distance` nautical miles from `p` on `course`.
inline LatLon sail(LatLon p, double course, double distance) {
  const double lat = p.lat_n + distance * std::cos(course * rad) / 60;
  const double mid = (p.lat_n + lat) / 2 * rad;
  return {lat, p.lon_w - distance * std::sin(course * rad) / (60 * std::cos(mid))};
}

// A sight whose line, worked from `dr` carried by `run_nm` on
// `run_course`, passes through `truth`, where the body bears `zn_truth`
// at altitude `ho`.
inline SightResult sight_through(std::string body, int hour, int minute, LatLon truth, double zn_truth, double ho,
                                 LatLon dr, double run_course = 0, double run_nm = 0) {
  SightResult s;
  s.body = std::move(body);
  s.utc = UtcTime{1991, 6, 15, hour, minute, 0};
  s.hs_deg = ho;
  s.ho_deg = ho;
  s.dr_lat_n = dr.lat_n;
  s.dr_lon_w = dr.lon_w;
  const LatLon gp = along_great_circle(truth, zn_truth, 90 - ho);
  const LatLon ap = sail(dr, run_course, run_nm);
  const auto [hc, zn] = altitude_azimuth(ap, gp);
  s.ap_lat_n = ap.lat_n;
  s.ap_lon_w = ap.lon_w;
  s.ap_zn_deg = zn;
  s.ap_intercept_nm = (ho - hc) * 60;
  s.zn_deg = zn;
  s.intercept_nm = s.ap_intercept_nm;
  s.run_nm = run_nm;
  s.run_course_deg = run_course;
  s.advanced = run_nm > 0;
  return s;
}

// Three stars at 21:00 about a true position (33 deg 30' N 118 deg 24' W
// unless given), DR 4.2 nm off, and a fourth line a blunder left out.
inline FixResult three_star_fix(LatLon truth = {33.5, 118.4}) {
  FixResult f;
  f.almanac = "series";
  f.has_fix = true;
  f.fix_utc = UtcTime{1991, 6, 15, 21, 0, 0};
  f.lat_n = truth.lat_n;
  f.lon_w = truth.lon_w;
  f.ellipse95 = Ellipse{1.4, 0.6, 78};
  f.rms_nm = 0.3;
  f.from_dr_course_deg = 125;
  f.from_dr_distance_nm = 4.2;
  const LatLon dr = sail(truth, 305, 4.2);
  f.sights.push_back(sight_through("KOCHAB", 20, 52, truth, 20, 42, dr));
  f.sights.push_back(sight_through("AL NA'IR", 20, 56, truth, 140, 25, dr));
  f.sights.push_back(sight_through("ARCTURUS", 21, 0, truth, 262, 58, dr));
  f.sights.push_back(sight_through("SPICA", 21, 3, sail(truth, 200, 7), 200, 38, dr));
  f.sights[0].residual_nm = 0.2;
  f.sights[1].residual_nm = -0.3;
  f.sights[2].residual_nm = 0.1;
  f.sights[3].residual_nm = 7.0;
  f.sights[3].used = false;
  f.sights[3].blunder = true;
  f.warnings.push_back("SPICA at 21:03 (line 5) left out: 7.0 nm from the fix of the others");
  return f;
}

// The Sun in the morning advanced along 250 deg at 12 kn to the noon sight:
// a running fix at 12:00 about 33 deg 30' N 118 deg 24' W.
inline FixResult sun_running_fix() {
  FixResult f;
  f.almanac = "series";
  f.has_fix = true;
  f.running = true;
  f.course_deg = 250;
  f.speed_kn = 12;
  f.fix_utc = UtcTime{1991, 6, 15, 12, 0, 0};
  f.lat_n = 33.5;
  f.lon_w = 118.4;
  f.ellipse95 = Ellipse{2.1, 0.9, 160};
  f.from_dr_course_deg = 40;
  f.from_dr_distance_nm = 3.0;
  const LatLon truth{33.5, 118.4};
  const LatLon dr_noon{33.47, 118.43};
  const LatLon dr_morning = sail(dr_noon, 70, 24);  // two hours back along the course
  f.sights.push_back(sight_through("SUN", 10, 0, truth, 110, 50, dr_morning, 250, 24));
  f.sights.push_back(sight_through("SUN", 12, 0, truth, 180, 79, dr_noon));
  f.sights[0].limb = f.sights[1].limb = 'L';
  f.sights[0].residual_nm = 0.1;
  f.sights[1].residual_nm = -0.1;
  f.sights[0].sigma_nm = 1.4;
  return f;
}

// One sight: its line and no fix.
inline FixResult one_sight() {
  FixResult f;
  f.almanac = "series";
  f.fix_utc = UtcTime{1991, 6, 15, 19, 30, 0};
  f.sights.push_back(sight_through("SUN", 19, 30, {33.5, 118.4}, 285, 30, {33.55, 118.3}));
  f.warnings.push_back("One sight: a line of position, no fix");
  return f;
}

// The fix of three stars worked from a DR some 300 nm away.
inline FixResult far_dr_fix() {
  FixResult f = three_star_fix();
  f.sights.pop_back();
  const LatLon truth{33.5, 118.4};
  const LatLon far_dr = sail(truth, 315, 300);
  f.sights[0] = sight_through("KOCHAB", 20, 52, truth, 20, 42, far_dr);
  f.sights[1] = sight_through("AL NA'IR", 20, 56, truth, 140, 25, far_dr);
  f.sights[2] = sight_through("ARCTURUS", 21, 0, truth, 262, 58, far_dr);
  f.from_dr_course_deg = 135;
  f.from_dr_distance_nm = 300;
  return f;
}

// A fix allowing for a common error of +3.0': six stars round the horizon,
// the two-unknown fix (PLAIN FIX) 1.2 nm north of it.
inline FixResult common_error_fix() {
  FixResult f = three_star_fix();
  const LatLon truth{33.5, 118.4};
  const LatLon dr = sail(truth, 305, 4.2);
  f.sights.clear();
  const char* names[] = {"KOCHAB", "VEGA", "ALTAIR", "ANTARES", "ARCTURUS", "DENEBOLA"};
  const double zn[] = {15, 80, 130, 200, 250, 320};
  for (int i = 0; i < 6; ++i) {
    f.sights.push_back(sight_through(names[i], 20, 50 + 2 * i, truth, zn[i], 30 + 5 * i, dr));
    f.sights.back().residual_nm = 0.1 * (i % 3) - 0.1;
  }
  f.common_error = CommonError{3.0, 0.5, true, truth.lat_n, truth.lon_w};
  const LatLon plain = sail(truth, 0, 1.2);
  f.plain_fix = PlainFix{plain.lat_n, plain.lon_w};
  f.warnings.clear();
  return f;
}

}  // namespace orbfix::testing
