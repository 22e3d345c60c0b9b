// Angles in degrees, in double: the radians in a degree, an angle reduced
// to one turn (0..360 for directions, -180..180 for longitudes and the
// difference of two angles), a line's direction reduced to a half-turn
// (0..180, and -90..90 for the difference of two lines), and the sine,
// cosine and arc tangent taken in degrees. Laid out after GeographicLib's
// Math (C. F. F. Karney, "Algorithms for geodesics", J. Geodesy 87, 2013):
// Math::degree, AngNormalize and AngDiff, sind, cosd and atan2d. The
// reductions go through fmod and remainder, which are exact, so they lose
// nothing, and never give -0;
// the trigonometric functions are the C library's on the angle times
// `degree`, without Math's exact quarter turns, so they give to the last
// bit what the plain expressions give.
//
// The single-precision arithmetic of the classic programs (sight/series/,
// the calculators) keeps its own pi on purpose and does not use these.
#pragma once

#include <cmath>
#include <numbers>

namespace orb {

// Radians in one degree, pi / 180 in double.
inline constexpr double degree = std::numbers::pi / 180.0;

// An angle in degrees, any value, reduced to 0 <= result < 360 (-90 gives
// 270, 450 gives 90, -0 and -1e-20 give 0; 360 gives 0).
[[nodiscard]] inline double to_360(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0.0) reduced += 360.0;
  // A tiny negative value rounds up to 360 when 360 is added.
  if (reduced >= 360.0) reduced = 0.0;
  return reduced + 0.0;  // -0 becomes +0
}

// An angle in degrees, any finite value, reduced to -180 < result <= 180
// (190 gives -170, -180 gives 180, -0 gives 0).
[[nodiscard]] inline double to_180(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced > 180.0) reduced -= 360.0;
  if (reduced <= -180.0) reduced += 360.0;
  return reduced + 0.0;  // -0 becomes +0
}

// The difference a - b of two angles in degrees, reduced to -180 < result
// <= 180: the shorter way round from b to a, positive when a lies ahead of
// b (for longitudes west positive, 179 W less 179 E gives -2). Each angle
// is brought within one turn before the subtraction, so no difference of
// two large values overflows.
[[nodiscard]] inline double angle_difference(double a, double b) {
  return to_180(std::fmod(a, 360.0) - std::fmod(b, 360.0));
}

// The direction of a line (a line of position, a segment drawn), which is
// the same line at z and at z + 180: an angle in degrees, any finite
// value, reduced to 0 <= result < 180 (180 and 360 give 0, -30 gives 150,
// -0 and -1e-20 give 0).
[[nodiscard]] inline double line_direction(double degrees) {
  double reduced = std::fmod(degrees, 180.0);
  if (reduced < 0.0) reduced += 180.0;
  // A tiny negative value rounds up to 180 when 180 is added.
  if (reduced >= 180.0) reduced = 0.0;
  return reduced + 0.0;  // -0 becomes +0
}

// The turn from the line at b to the line at a, degrees, -90..90: the
// shorter way, positive when a lies ahead of b (a line at 170 is 20 short
// of one at 10, so 170 from 10 gives -20); a line square to b gives 90 or
// -90.
[[nodiscard]] inline double line_direction_difference(double a, double b) {
  return std::remainder(a - b, 180.0) + 0.0;  // -0 becomes +0
}

// The sine and cosine of an angle in degrees.
[[nodiscard]] inline double sind(double degrees) { return std::sin(degrees * degree); }
[[nodiscard]] inline double cosd(double degrees) { return std::cos(degrees * degree); }

// The arc tangent of y / x in degrees, -180..180, in the quadrant of (x, y).
[[nodiscard]] inline double atan2d(double y, double x) { return std::atan2(y, x) / degree; }

}  // namespace orb
