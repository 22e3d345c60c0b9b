#include "fix/command/sky_disc.hpp"

#include <algorithm>
#include <cmath>

#include "common/angles.hpp"

namespace orbfix {

DiscPoint disc_point(double hc_deg, double zn_deg) {
  const double r = (90.0 - hc_deg) / 90.0;
  return {r * orb::sind(zn_deg), r * orb::cosd(zn_deg)};
}

double bright_limb_direction(const PlannedBody& moon, const PlannedBody& sun) {
  const double h1 = moon.hc * orb::degree, h2 = sun.hc * orb::degree;
  const double dz = (sun.zn - moon.zn) * orb::degree;
  const double beta =
      std::atan2(std::sin(dz) * std::cos(h2), std::cos(h1) * std::sin(h2) - std::sin(h1) * std::cos(h2) * std::cos(dz));
  // At the Moon: up the vertical is toward the centre, increasing azimuth
  // clockwise round it.
  const double rho = (90.0 - moon.hc) * orb::degree;
  const double stretch = rho > 1e-9 ? rho / std::sin(rho) : 1.0;
  const double z = moon.zn * orb::degree;
  const double in_x = -std::sin(z), in_y = -std::cos(z);  // toward the zenith
  const double az_x = std::cos(z), az_y = -std::sin(z);   // toward increasing azimuth
  const double dx = std::cos(beta) * in_x + std::sin(beta) * stretch * az_x;
  const double dy = std::cos(beta) * in_y + std::sin(beta) * stretch * az_y;
  return std::atan2(dx, dy);
}

double illuminated_fraction(double i_deg) { return (1.0 + orb::cosd(i_deg)) / 2.0; }

bool named_in(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace orbfix
