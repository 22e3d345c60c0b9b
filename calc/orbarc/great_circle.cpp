#include "calc/orbarc/great_circle.hpp"

#include <cmath>

#include "common/degenerate_angles.hpp"
#include "common/notation.hpp"

namespace orbarc {

void Arc::set_constants() {
  pi = orb::pi_single;
  deg_to_rad = double(pi) / 180.0;
}

void Arc::convert_entries() {
  lat1 = orb::packed_to_decimal(lat1);
  lo1 = orb::packed_to_decimal(lo1);
  lat2 = orb::packed_to_decimal(lat2);
  lo2 = orb::packed_to_decimal(lo2);
}

void Arc::compute_distance() {
  cos_d = static_cast<float>(std::cos(r(lat2)) * std::cos(r(lo2) - r(lo1)) * std::cos(r(lat1)) +
                             std::sin(r(lat1)) * std::sin(r(lat2)));
  d = orb::acos_single(cos_d, half_pi_literal);
  d_deg = static_cast<float>(double(d) * 1.0 / deg_to_rad);
  dist = static_cast<float>(60.0 * double(d_deg));
}

void Arc::compute_course() {
  t = static_cast<float>(std::cos(r(d_deg)) * std::sin(r(lat1)));
  t = static_cast<float>(double(t) * -1.0);
  n = static_cast<float>(double(t) + std::sin(r(lat2)));
  cos_c = static_cast<float>(double(n) / (std::cos(r(lat1)) * std::sin(r(d_deg))));
  // On a meridian the cosine comes out at +-1 or, by rounding, just beyond;
  // the arc cosine takes that as 0 or pi (due north, due south).
  c = orb::acos_single(cos_c, half_pi_literal);
  c_deg = static_cast<float>(double(c) * 1.0 / deg_to_rad);
  // West along the shorter arc of longitude, or on the same meridian.
  if (std::sin(r(lo2) - r(lo1)) >= 0) {
    course = static_cast<float>(double(c_deg) * -1.0 + 360.0);
  } else {
    course = c_deg;
  }
}

std::string_view Arc::compute_course_and_distance() {
  compute_distance();
  // The course formula divides by sin D, which is 0 at both ends of the
  // range of D.
  if (cos_d >= 1.0f) return same_point_notice;
  if (cos_d <= -1.0f) return antipodal_notice;
  // At a pole every direction is the same one (south, or north).
  if (orb::at_pole(lat1)) return pole_notice;
  compute_course();
  return {};
}

}  // namespace orbarc
