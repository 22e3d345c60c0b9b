#include "fix/model/rhumb_run.hpp"

#include <GeographicLib/Rhumb.hpp>
#include <cmath>

#include "common/angles.hpp"

namespace orbfix {

namespace {

constexpr double metres_per_nm = 1852.0;
constexpr double highest_latitude = 89.99;

double west_of(double lon_east) { return lon_east == 0.0 ? 0.0 : -lon_east; }

}  // namespace

Position rhumb_direct_wgs84(const Position& from, double course_deg, double distance_nm) {
  double lat = 0, lon_east = 0;
  GeographicLib::Rhumb::WGS84().Direct(from.lat_n, -from.lon_w, course_deg, distance_nm * metres_per_nm, lat, lon_east);
  if (!std::isfinite(lat) || !std::isfinite(lon_east) || std::fabs(lat) > highest_latitude) {
    return rhumb_direct_sphere(from, course_deg, distance_nm);
  }
  return Position{lat, west_of(lon_east)};
}

CourseDistance rhumb_inverse_wgs84(const Position& a, const Position& b) {
  double s12 = 0, azi12 = 0;
  GeographicLib::Rhumb::WGS84().Inverse(a.lat_n, -a.lon_w, b.lat_n, -b.lon_w, s12, azi12);
  CourseDistance out;
  out.distance_nm = s12 / metres_per_nm;
  if (out.distance_nm > 0) {
    out.course_deg = orb::to_360(azi12);
  }
  return out;
}

}  // namespace orbfix
