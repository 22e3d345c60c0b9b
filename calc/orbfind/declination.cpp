/*
 * Turns a sight into whole degrees of declination in three steps: the sine from altitude, latitude
 * and bearing, the angle from that sine, and the truncation. Trigonometry on the sight runs in
 * double, while results are stored single.
 */
#include "calc/orbfind/declination.hpp"

#include <cmath>

#include "common/notation.hpp"

namespace orbfind {

FinderConstants finder_constants() {
  const float pi = orb::pi_single;
  return FinderConstants{pi, double(pi) / 180.0};
}

float declination_sine(float altitude, float latitude, float bearing, double deg_to_rad) {
  const double ho = double(altitude) * deg_to_rad;
  const double l = double(latitude) * deg_to_rad;
  const double z = double(bearing) * deg_to_rad;
  return static_cast<float>(std::sin(ho) * std::sin(l) + std::cos(ho) * std::cos(l) * std::cos(z));
}

float declination_from_sine(float sine, double deg_to_rad) {
  return static_cast<float>(double(orb::asin_via_atan(sine)) / deg_to_rad);
}

// Truncating -0.5 gives -0; adding +0 turns it into +0 and leaves other values unchanged.
float declination_degrees(float declination) { return std::trunc(declination) + 0.0f; }

}  // namespace orbfind
