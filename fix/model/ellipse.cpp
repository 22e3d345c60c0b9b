#include "fix/model/ellipse.hpp"

#include <cmath>
#include <numbers>

#include "common/angles.hpp"

namespace orbfix {

std::optional<Ellipse> error_ellipse(const Covariance& c, double k) {
  if (!std::isfinite(c.nn) || !std::isfinite(c.ne) || !std::isfinite(c.ee)) return std::nullopt;
  const double mean = (c.nn + c.ee) / 2.0;
  const double half_diff = (c.nn - c.ee) / 2.0;
  const double root = std::hypot(half_diff, c.ne);
  const double major = mean + root;
  double minor = mean - root;
  if (major <= 0.0 || minor < -1e-12 * major) return std::nullopt;
  if (minor < 0.0) minor = 0.0;
  Ellipse e;
  e.major_nm = k * std::sqrt(major);
  e.minor_nm = k * std::sqrt(minor);
  double direction = 0.5 * orb::atan2d(2.0 * c.ne, c.nn - c.ee);
  if (direction < 0.0) direction += 180.0;
  if (direction >= 180.0) direction -= 180.0;
  e.major_deg = direction;
  return e;
}

std::vector<NorthEast> ellipse_outline(const Ellipse& e, int points, bool closed) {
  const double axis = e.major_deg * orb::degree;
  std::vector<NorthEast> out;
  for (int k = 0; k < points + (closed ? 1 : 0); ++k) {
    const double t = 2.0 * std::numbers::pi * (k % points) / points;
    const double along = e.major_nm * std::cos(t);
    const double across = e.minor_nm * std::sin(t);
    out.push_back({along * std::cos(axis) - across * std::sin(axis), along * std::sin(axis) + across * std::cos(axis)});
  }
  return out;
}

}  // namespace orbfix
