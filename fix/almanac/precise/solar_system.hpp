// Apparent geocentric places of the Sun, the Moon and the navigational
// planets: the body's geometric position from full series, corrected for
// light time, light deflection by the Sun (planets) and aberration, in the
// Celestial Intermediate Reference System of date.
#pragma once

#include <erfa.h>

#include <array>
#include <optional>
#include <string_view>

#include "fix/almanac/precise/time_scales.hpp"

namespace orbfix::precise {

enum class SolarSystemBody { sun, moon, venus, mars, jupiter, saturn };

// The body named "SUN", "MOON", "VENUS", "MARS", "JUPITER" or "SATURN"
// (upper case); nothing for any other name.
std::optional<SolarSystemBody> solar_system_body(std::string_view name);

// Heliocentric positions from libnova's VSOP87 series (L, B, R on the mean
// ecliptic and equinox of J2000), turned to the GCRS as the places below
// are, AU: a planet's (Venus, Mars, Jupiter or Saturn; any other body is
// taken for Saturn) and the Earth's. TT for TDB.
std::array<double, 3> planet_heliocentric(SolarSystemBody body, double jd_tt);
std::array<double, 3> earth_heliocentric(double jd_tt);
// The Moon's geocentric position from libnova's ELP-2000/82B series, its
// terms under `smallest_term` left out (radians; km for the distance),
// turned to the GCRS as the places below are, AU. The segments are fitted
// to the series with the terms down to lunar_terms_fitted (within 0.02" of
// the whole series over 1900-2100, a fifth of its time); without the
// segments a place takes them down to lunar_terms_direct, in half the time
// again: the Moon within 0.075" of the series the segments are fitted to
// (20,000 moments of 1900-2100) and 0.1" of the whole series, far below the
// almanac's accuracy (PyEphem's own error, 0.03', is most of what it is
// measured against).
inline constexpr double lunar_terms_fitted = 1e-9;
inline constexpr double lunar_terms_direct = 5e-9;
std::array<double, 3> moon_geocentric(double jd_tt, double smallest_term = lunar_terms_fitted);

// The Earth's barycentric position and velocity and its heliocentric
// position at the two-part Julian date TT (tt1 + tt2) (AU, AU a day), as
// eraApci takes them:
// from the precomputed segments (ephemeris_segments.hpp) when they are
// there, else from eraEpv00.
struct EarthPlace {
  double barycentric_pv[2][3];
  double heliocentric[3];
};
EarthPlace earth_place(double tt1, double tt2);

// A body's apparent direction as a unit vector in CIRS (x toward the CIO,
// z toward the celestial intermediate pole), its CIRS right ascension
// 0..2pi and declination -pi/2..pi/2 (radians), its geocentric distance at
// the time the light left it (km). For a planet also its phase angle (the
// angle Sun - planet - Earth at the emission, radians 0..pi) and the unit
// vector in CIRS, square to `direction`, that points on the sky from the
// planet's centre toward the Sun (along the position angle of the bright
// limb); both 0 for the Sun and the Moon.
struct ApparentPlace {
  std::array<double, 3> direction{};
  double ra_cirs = 0;
  double dec = 0;
  double distance_km = 0;
  double phase_angle = 0;
  std::array<double, 3> toward_sun{};
};

// CIRS right ascension 0..2pi and declination -pi/2..pi/2 (radians) of a
// unit direction.
void ra_dec_of(const std::array<double, 3>& direction, double& ra, double& dec);

// The place at the moment `t`, whose astrometry parameters (eraApci13 at
// TT = t) are `astrom`, so that the bodies of one moment share them. Pipeline (after the IERS Conventions 2010
// and the Explanatory Supplement to the Astronomical Almanac, 3rd ed.,
// ch. 7): eraApci13(TT) gives the Earth's barycentric position and
// velocity and the GCRS->CIRS matrix; the body's barycentric position is
// taken at t - tau with tau = |P(t - tau) - E(t)| / c, iterated until tau
// changes by under 0.1 us (on the series from the light time of short
// models, eraMoon98 and eraPlan94, and carried over the last change with
// their velocities: one series evaluation a place); the positions from the precomputed Chebyshev
// segments of the series below when they are there (within 1e-11 AU of
// them, ephemeris_segments.hpp), else from the series: the Sun from eraEpv00 (the Earth's barycentric
// minus heliocentric position), the Moon as the Earth plus the geocentric
// ELP-2000/82B series of libnova (terms under 1e-9 left out: 0.02"; under
// 5e-9 without the segments: 0.1"), a
// planet as the Sun plus libnova's heliocentric VSOP87 series. Both
// series are on the mean ecliptic and equinox of J2000: they are turned to
// the mean equator with eps0 = 84381.406" and to the GCRS with ERFA's
// frame bias. Then light
// deflection by the Sun (eraLd, planets only), aberration (eraAb) and the
// rotation to CIRS. The series take TT for TDB (they differ by under 2 ms).
ApparentPlace apparent_place(SolarSystemBody body, const TimeScales& t, const eraASTROM& astrom);

}  // namespace orbfix::precise
