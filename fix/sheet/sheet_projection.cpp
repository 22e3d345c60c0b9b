#include "fix/sheet/sheet_projection.hpp"

#include <algorithm>
#include <cmath>

#include "common/angles.hpp"

namespace orbfix {
namespace {

constexpr double polar_limit_deg = 89.99;

}  // namespace

SheetProjection::SheetProjection(double centre_lat_n, double centre_lon_w)
    : lat0_(std::clamp(centre_lat_n, -polar_limit_deg, polar_limit_deg)),
      lon0_(orb::to_180(centre_lon_w)),
      cos_lat0_(orb::cosd(lat0_)),
      parts0_(meridional_parts(lat0_)) {}

SheetPoint SheetProjection::to_sheet(double lat_n, double lon_w) const {
  // West positive on the input: a position west of the centre has a
  // positive difference and lies to the left.
  const double dlon_minutes = orb::angle_difference(lon_w, lon0_) * 60.0;
  return {-dlon_minutes * cos_lat0_, (meridional_parts(lat_n) - parts0_) * cos_lat0_};
}

SheetPosition SheetProjection::to_position(SheetPoint p) const {
  const double lat = latitude_of_parts(parts0_ + p.y / cos_lat0_);
  const double lon = orb::to_180(lon0_ - p.x / cos_lat0_ / 60.0);
  return {lat, lon};
}

SheetPoint along(SheetPoint p, double direction_deg, double length) {
  const double a = direction_deg * orb::degree;
  return {p.x + length * std::sin(a), p.y + length * std::cos(a)};
}

double SheetProjection::scale_at(double lat_n) const {
  const double lat = std::clamp(lat_n, -polar_limit_deg, polar_limit_deg);
  return cos_lat0_ / orb::cosd(lat);
}

SheetPoint SheetProjection::offset(double lat_n, double lon_w, double direction_deg, double distance_nm) const {
  return along(to_sheet(lat_n, lon_w), direction_deg, scale_at(lat_n) * distance_nm);
}

}  // namespace orbfix
