/*
 * Computes a planet's brightness from two heliocentric positions taken at the same moment. Their
 * difference gives the line from planet to Earth, which serves three times: for the distance, for
 * the phase angle and, for Saturn, for the tilt of the rings. Each planet then adds its own
 * polynomial to a shared distance term.
 */
#include "fix/days_work/planet_magnitude.hpp"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace orbfix {

namespace {

using Vec = std::array<double, 3>;
using precise::SolarSystemBody;

double norm(const Vec& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// |sin B|, B the Saturnicentric latitude of the Earth; `to_earth` from
// Saturn to the Earth on the J2000 equator.
double saturn_ring_tilt_sine(const Vec& to_earth, double jd_tt) {
  const double t = (jd_tt - ERFA_DJ00) / ERFA_DJC;
  const double ra = (40.589 - 0.036 * t) * ERFA_DD2R, dec = (83.537 - 0.004 * t) * ERFA_DD2R;
  const Vec pole{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
  // The absolute value makes the tilt count the same whether the Earth is north or south of the
  // ring plane.
  return std::fabs(dot(pole, to_earth) / norm(to_earth));
}

}  // namespace

double planet_magnitude(SolarSystemBody body, double jd_tt) {
  if (body == SolarSystemBody::sun || body == SolarSystemBody::moon) return 0.0;
  const Vec planet = precise::planet_heliocentric(body, jd_tt), earth = precise::earth_heliocentric(jd_tt);
  const Vec to_earth{earth[0] - planet[0], earth[1] - planet[1], earth[2] - planet[2]};
  const double r = norm(planet), d = norm(to_earth);
  // Negating `planet` gives the direction from the planet to the Sun, so this is the angle at the
  // planet between Sun and Earth. Rounding can push the cosine just past 1, where acos would
  // return NaN, hence the clamp.
  const double a = std::acos(std::clamp(-dot(planet, to_earth) / (r * d), -1.0, 1.0)) / ERFA_DD2R;
  const double distance_term = 5.0 * std::log10(r * d);
  switch (body) {
    case SolarSystemBody::venus:
      if (a < 163.7)
        return distance_term - 4.384 - 1.044e-3 * a + 3.687e-4 * a * a - 2.814e-6 * a * a * a +
               8.938e-9 * a * a * a * a;
      return distance_term + 236.05828 - 2.81914 * a + 8.39034e-3 * a * a;
    case SolarSystemBody::mars: return distance_term - 1.601 + 2.267e-2 * a - 1.302e-4 * a * a;
    case SolarSystemBody::jupiter: return distance_term - 9.395 - 3.7e-4 * a + 6.16e-4 * a * a;
    default: {
      const double sin_b = saturn_ring_tilt_sine(to_earth, jd_tt);
      return distance_term - 8.914 - 1.825 * sin_b + 2.6e-2 * a - 0.378 * sin_b * std::exp(-2.25 * a);
    }
  }
}

}  // namespace orbfix
