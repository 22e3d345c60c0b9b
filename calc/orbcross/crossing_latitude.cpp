#include "calc/orbcross/crossing_latitude.hpp"

#include <cmath>

#include "common/degenerate_angles.hpp"
#include "common/notation.hpp"

namespace orbcross {

void Cross::set_constants() { deg_to_rad = deg_to_rad_literal; }

void Cross::convert_entries() {
  lat1 = orb::packed_to_decimal(lat1);
  lo1 = orb::packed_to_decimal(lo1);
  lat2 = orb::packed_to_decimal(lat2);
  lo2 = orb::packed_to_decimal(lo2);
  lo_x = orb::packed_to_decimal(lo_x);
}

std::string_view Cross::compute_latitude() {
  // The divisor sin(lo2 - lo1) is 0 (or only rounding) on a meridian; a
  // position at a pole puts the whole circle on one meridian too.
  if (orb::parallel_directions(double(lo2) - double(lo1)) || orb::at_pole(lat1) || orb::at_pole(lat2)) {
    return meridian_notice;
  }
  t1 = static_cast<float>(double(std::tan(r(lat2))) * double(std::sin(r(double(lo_x) - double(lo1)))));
  t2 = static_cast<float>(double(std::tan(r(lat1))) * double(std::sin(r(double(lo_x) - double(lo2)))));
  n = static_cast<float>(double(t1) - double(t2));
  q = static_cast<float>(double(n) / double(std::sin(r(double(lo2) - double(lo1)))));
  lat_x = static_cast<float>(double(std::atan(q)) * 1.0 / double(deg_to_rad));
  return {};
}

}  // namespace orbcross
