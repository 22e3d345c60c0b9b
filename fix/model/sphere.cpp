#include "fix/model/sphere.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/angles.hpp"

namespace orbfix {

namespace {

constexpr double max_lat = 89.99;

constexpr double minutes_per_radian = 10800.0 / std::numbers::pi;

// Meridional part, radians: ln tan(pi/4 + lat/2).
double meridional(double lat_deg) { return meridional_parts(lat_deg) / minutes_per_radian; }

// North, east and up components of the unit vector toward the point at
// Greenwich hour angle (or longitude west) `gha_deg`, declination (or
// latitude) `dec_deg`, seen from `p`.
struct Enu {
  double north, east, up;
};
Enu enu(const Position& p, double gha_deg, double dec_deg) {
  const double lha = (gha_deg - p.lon_w) * orb::degree;
  const double phi = p.lat_n * orb::degree;
  const double dec = dec_deg * orb::degree;
  return {std::cos(phi) * std::sin(dec) - std::sin(phi) * std::cos(dec) * std::cos(lha), -std::cos(dec) * std::sin(lha),
          std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(lha)};
}

double azimuth_of(const Enu& v) {
  return (v.north == 0.0 && v.east == 0.0) ? 0.0 : orb::to_360(orb::atan2d(v.east, v.north));
}

}  // namespace

double meridional_parts(double lat_n) {
  const double lat = std::clamp(lat_n, -max_lat, max_lat);
  return minutes_per_radian * std::log(std::tan(std::numbers::pi / 4.0 + lat * orb::degree / 2.0));
}

double latitude_of_parts(double parts) {
  return (2.0 * std::atan(std::exp(parts / minutes_per_radian)) - std::numbers::pi / 2.0) / orb::degree;
}

AltitudeAzimuth altitude_azimuth(const Position& p, double gha_deg, double dec_deg) {
  const Enu v = enu(p, gha_deg, dec_deg);
  AltitudeAzimuth out;
  out.hc_deg = orb::atan2d(v.up, std::hypot(v.north, v.east));
  out.zn_deg = azimuth_of(v);
  return out;
}

Position great_circle_direct(const Position& from, double course_deg, double distance_nm) {
  const double f1 = from.lat_n * orb::degree;
  const double d = distance_nm / 60.0 * orb::degree;
  const double b = course_deg * orb::degree;
  const double s2 = std::sin(f1) * std::cos(d) + std::cos(f1) * std::sin(d) * std::cos(b);
  const double f2 = std::asin(std::clamp(s2, -1.0, 1.0));
  const double dl = std::atan2(std::sin(b) * std::sin(d) * std::cos(f1), std::cos(d) - std::sin(f1) * s2);
  return {f2 / orb::degree, orb::to_180(from.lon_w - dl / orb::degree)};
}

CourseDistance great_circle_inverse(const Position& a, const Position& b) {
  const Enu v = enu(a, b.lon_w, b.lat_n);
  CourseDistance out;
  out.distance_nm = orb::atan2d(std::hypot(v.north, v.east), v.up) * 60.0;
  out.course_deg = azimuth_of(v);
  return out;
}

Position rhumb_direct_sphere(const Position& from, double course_deg, double distance_nm) {
  const double c = course_deg * orb::degree;
  const double d_lat = distance_nm * std::cos(c) / 60.0;  // degrees
  const double lat2 = std::clamp(from.lat_n + d_lat, -max_lat, max_lat);
  const double lat1 = std::clamp(from.lat_n, -max_lat, max_lat);
  const double d_merid = meridional(lat2) - meridional(lat1);
  // Departure over the meridional difference; on an east-west course the
  // cosine of the latitude.
  const double q = std::fabs(d_merid) > 1e-12 ? (lat2 - lat1) * orb::degree / d_merid : orb::cosd(lat1);
  const double d_lon_east = q > 1e-12 ? distance_nm * std::sin(c) / 60.0 / q : 0.0;  // degrees
  return Position{lat2, orb::to_180(from.lon_w - d_lon_east)};
}

}  // namespace orbfix
