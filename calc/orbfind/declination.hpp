// The declination of a star from its observed altitude, the latitude and its
// true bearing, in the star finder's single precision.
#pragma once

namespace orbfind {

// pi as four times the single-precision arc tangent of 1, and pi / 180 kept
// in double.
struct FinderConstants {
  float pi;
  double deg_to_rad;
};
FinderConstants finder_constants();

// The sine of the declination, stored single: sin Ho sin L + cos Ho cos L cos Z,
// each sine and cosine in double of the single angle times deg_to_rad.
// Altitude Ho and latitude L in degrees (north positive), bearing Z in
// degrees from north.
float declination_sine(float altitude, float latitude, float bearing, double deg_to_rad);

// The declination in degrees, single, from its sine: the single-precision
// arc sine atan(s / sqrt(1 - s*s)) divided by deg_to_rad. A sine at or beyond
// +-1 (rounding can carry it there) gives +-90.
float declination_from_sine(float sine, double deg_to_rad);

// The whole degrees of a declination, truncated toward zero; a value that
// truncates to zero from below gives 0, not -0.
float declination_degrees(float declination);

}  // namespace orbfind
