// Apparent visual (V) magnitudes of the navigational planets, after
// A. Mallama and J. L. Hilton, "Computing apparent planetary magnitudes
// for The Astronomical Almanac", Astronomy and Computing 25 (2018) 10-24:
//   V = 5 log10(r d) + V(1,0) + phase terms in the phase angle a (degrees),
// Venus: -4.384 - 1.044e-3 a + 3.687e-4 a^2 - 2.814e-6 a^3 + 8.938e-9 a^4
//        (a < 163.7; beyond it 236.05828 - 2.81914 a + 8.39034e-3 a^2);
// Mars: -1.601 + 2.267e-2 a - 1.302e-4 a^2 (a <= 50, the whole range seen
//        from the Earth; the rotational and orbital terms are left out);
// Jupiter: -9.395 - 3.7e-4 a + 6.16e-4 a^2;
// Saturn, globe and rings: -8.914 - 1.825 sin B + 2.6e-2 a
//        - 0.378 sin B exp(-2.25 a), B the ring plane's tilt to the line
//        of sight (the Saturnicentric latitude of the Earth, |B| <= 27).
// r and d are the planet's distances from the Sun and the Earth (AU), from
// libnova's VSOP87 heliocentric positions of the planet and the Earth; the
// Saturn pole is the IAU's (Archinal et al., Celest. Mech. Dyn. Astron. 130,
// 22, 2018): RA 40.589 - 0.036 T, Dec 83.537 - 0.004 T degrees, T in
// Julian centuries from J2000. Good to a few hundredths of a magnitude.
#pragma once

#include "fix/almanac/precise/solar_system.hpp"

namespace orbfix {

// The magnitude of VENUS, MARS, JUPITER or SATURN at the Julian date
// `jd_tt` (Terrestrial Time). The Sun and the Moon are not planets: 0.
double planet_magnitude(precise::SolarSystemBody body, double jd_tt);

}  // namespace orbfix
