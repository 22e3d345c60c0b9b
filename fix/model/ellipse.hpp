// The error ellipse of a fix from its covariance.
#pragma once

#include <optional>
#include <vector>

#include "fix/model/fix_result.hpp"

namespace orbfix {

// Two-dimensional 95 % factor: sqrt(chi-square, 2 degrees of freedom, 0.95)
// = sqrt(-2 ln 0.05) = 2.4477.
inline constexpr double ellipse95_factor = 2.448;

// The ellipse of `k` times the standard deviations along the principal axes
// of `c` (the eigenvalues of the symmetric 2 x 2 matrix in closed form,
// the major axis at 1/2 atan2(2 ne, nn - ee) from north toward east).
// Nothing for a matrix that is not positive semi-definite or not finite.
std::optional<Ellipse> error_ellipse(const Covariance& c, double k = ellipse95_factor);

// A point of an outline, nautical miles north and east of the centre.
struct NorthEast {
  double north = 0;
  double east = 0;
};

// `points` points round `e` about its centre, evenly spaced in the angle t
// of north = a cos t cos M - b sin t sin M, east = a cos t sin M + b sin t
// cos M (a, b the semi-axes, M major_deg), from the end of the major axis
// at M; when `closed`, the first point once more at the end (points + 1 in
// all), so that the outline can be drawn as a closed line.
std::vector<NorthEast> ellipse_outline(const Ellipse& e, int points, bool closed);

}  // namespace orbfix
