// The Sun's place for the instant of the sight: apparent longitude and
// distance from a short series in its mean anomaly, equatorial rectangular
// coordinates, sidereal hour angle, declination and semi-diameter.
#include <cmath>

#include "sight/sight_dialogue.hpp"

namespace orbsight {

namespace {

// Series coefficients, single-precision literals.
const double centre_1 = double(1.919f);
const double centre_2 = double(0.02f);
const double centre_t = double(0.00472f);
const double centre_jupiter = double(0.00194f);
const double distance_1 = double(0.01675f);
const double distance_2 = double(0.00014f);
// Semi-diameter at 1 AU, in AU (0.26700 degrees).
const double sun_radius = double(0.00466f);

}  // namespace

void Sight::compute_sun() {
  compute_time_base();
  compute_sun_place();
}

void Sight::compute_sun_place() {
  const double t = century_number;
  const double m = sun_m;  // as computed, not reduced
  double c = centre_1 * sin_deg(m);
  c = centre_2 * sin_deg(2.0 * m) + c;
  c = c - centre_t * t * sin_deg(m);
  c = c - centre_jupiter * cos_deg(m - jupiter_m);

  normalize_360(sun_l);
  // Longitude, latitude and distance, until the conversion replaces them.
  sun_x = sun_l - nutation_term + c;
  sun_y = 0.0;
  sun_z = 1.00014 - distance_1 * cos_deg(m) - distance_2 * cos_deg(2.0 * m);

  limb_correction = std::atan(sun_radius / sun_z) * rad_to_deg * limb_sign;

  ecliptic_to_equatorial(sun_z, sun_y, sun_x);
  sun_x = equ_x;
  sun_y = equ_y;
  sun_z = equ_z;
  equatorial_to_sha_dec(sun_z, sun_y, sun_x);
}

}  // namespace orbsight
