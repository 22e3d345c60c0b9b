#include "fix/almanac/precise/solar_system.hpp"

#include <erfa.h>
#include <erfam.h>
#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/saturn.h>
#include <libnova/venus.h>

#include <algorithm>
#include <cmath>

#include "fix/almanac/precise/ephemeris_segments.hpp"

namespace orbfix::precise {

namespace {

using Vec = std::array<double, 3>;

// Obliquity of the ecliptic at J2000 (IAU 2006), radians.
const double obliquity_j2000 = 84381.406 * ERFA_DAS2R;
constexpr double km_per_au = ERFA_DAU / 1000.0;
// Light time is iterated until it changes by less than this, days (0.1 us:
// 3 mm of the Earth's way; 1 ms would leave the Moon 0.02" out).
constexpr double light_time_tolerance_days = 1e-7 / ERFA_DAYSEC;
constexpr int light_time_passes = 6;
// On the series, a change of the light time under this (days, 0.1 s) is
// followed with the velocity rather than a new evaluation.
constexpr double light_time_carried_days = 0.1 / ERFA_DAYSEC;

// From the mean ecliptic and equinox of J2000 to the GCRS: the turn about
// x by the obliquity, then the frame bias (the transpose of eraBp06's rb).
Vec ecliptic_j2000_to_gcrs(const Vec& ecl) {
  static const auto bias = [] {
    double rb[3][3], rp[3][3], rbp[3][3];
    eraBp06(ERFA_DJ00, 0.0, rb, rp, rbp);
    return std::array<std::array<double, 3>, 3>{
        {{rb[0][0], rb[0][1], rb[0][2]}, {rb[1][0], rb[1][1], rb[1][2]}, {rb[2][0], rb[2][1], rb[2][2]}}};
  }();
  const double c = std::cos(obliquity_j2000), s = std::sin(obliquity_j2000);
  const Vec mean{ecl[0], c * ecl[1] - s * ecl[2], s * ecl[1] + c * ecl[2]};
  Vec out{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) out[i] += bias[j][i] * mean[j];
  }
  return out;
}

// eraEpv00 at one two-part Julian date TT, kept for the next call at the same date:
// the moment's set-up and its places ask for the same one.
struct Epv {
  double tt1 = 0, tt2 = 0;
  double heliocentric[2][3]{};
  double barycentric[2][3]{};
};
const Epv& epv_at(double tt1, double tt2) {
  thread_local Epv last{};
  if (last.tt1 != tt1 || last.tt2 != tt2) {
    eraEpv00(tt1, tt2, last.heliocentric, last.barycentric);
    last.tt1 = tt1;
    last.tt2 = tt2;
  }
  return last;
}

Vec helio_gcrs(const ln_helio_posn& h) {
  const double l = h.L * ERFA_DD2R, b = h.B * ERFA_DD2R;
  return ecliptic_j2000_to_gcrs({h.R * std::cos(b) * std::cos(l), h.R * std::cos(b) * std::sin(l), h.R * std::sin(b)});
}

}  // namespace

Vec planet_heliocentric(SolarSystemBody body, double jd_tt) {
  ln_helio_posn h{};
  switch (body) {
    case SolarSystemBody::venus: ln_get_venus_helio_coords(jd_tt, &h); break;
    case SolarSystemBody::mars: ln_get_mars_helio_coords(jd_tt, &h); break;
    case SolarSystemBody::jupiter: ln_get_jupiter_helio_coords(jd_tt, &h); break;
    default: ln_get_saturn_helio_coords(jd_tt, &h); break;
  }
  return helio_gcrs(h);
}

Vec earth_heliocentric(double jd_tt) {
  ln_helio_posn h{};
  ln_get_earth_helio_coords(jd_tt, &h);
  return helio_gcrs(h);
}

Vec moon_geocentric(double jd_tt, double smallest_term) {
  ln_rect_posn m{};
  ln_get_lunar_geo_posn(jd_tt, &m, smallest_term);
  return ecliptic_j2000_to_gcrs({m.X / km_per_au, m.Y / km_per_au, m.Z / km_per_au});
}

namespace {

Vec minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec plus(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
double norm(const Vec& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
Vec unit(const Vec& a) {
  const double n = norm(a);
  return {a[0] / n, a[1] / n, a[2] / n};
}

// The body's barycentric position at TT (tt1 + tt2), AU, and the Sun's.
struct Emission {
  Vec body{};
  Vec sun{};
};

SegmentBody segment_of(SolarSystemBody body) {
  switch (body) {
    case SolarSystemBody::venus: return SegmentBody::venus;
    case SolarSystemBody::mars: return SegmentBody::mars;
    case SolarSystemBody::jupiter: return SegmentBody::jupiter;
    default: return SegmentBody::saturn;
  }
}

// From the precomputed segments at TT (tt1 + tt2).
Emission segments_emission(const EphemerisSegments& segments, SolarSystemBody body, double tt1, double tt2) {
  Emission e;
  e.sun = segments.position(SegmentBody::sun, tt1, tt2);
  switch (body) {
    case SolarSystemBody::sun: e.body = e.sun; break;
    case SolarSystemBody::moon:
      e.body = plus(segments.position(SegmentBody::earth, tt1, tt2), segments.position(SegmentBody::moon, tt1, tt2));
      break;
    default: e.body = plus(e.sun, segments.position(segment_of(body), tt1, tt2)); break;
  }
  return e;
}

// From the series at TT (tt1 + tt2) - tau, with the Sun and (for the Moon)
// the Earth carried back from their state at TT by their velocity: over
// the light time (under 1.5 h) their paths bend by under 1 cm. One series
// evaluation a pass.
Emission series_emission(SolarSystemBody body, double tt1, double tt2, double tau) {
  const Epv& now = epv_at(tt1, tt2);
  Emission e;
  for (std::size_t i = 0; i < 3; ++i) {
    const double sun = now.barycentric[0][i] - now.heliocentric[0][i];
    const double sun_rate = now.barycentric[1][i] - now.heliocentric[1][i];
    e.sun[i] = sun - tau * sun_rate;
  }
  switch (body) {
    case SolarSystemBody::sun: e.body = e.sun; break;
    case SolarSystemBody::moon: {
      const Vec earth{now.barycentric[0][0] - tau * now.barycentric[1][0],
                      now.barycentric[0][1] - tau * now.barycentric[1][1],
                      now.barycentric[0][2] - tau * now.barycentric[1][2]};
      e.body = plus(earth, moon_geocentric(tt1 + tt2 - tau, lunar_terms_direct));
      break;
    }
    default: e.body = plus(e.sun, planet_heliocentric(body, tt1 + tt2 - tau)); break;
  }
  return e;
}

// The light time (days) and the body's and the Sun's barycentric
// velocities (AU a day) from short models: the Moon from eraMoon98, the
// planets from eraPlan94 (heliocentric, against the Earth's heliocentric
// place from eraEpv00), the Sun from eraEpv00. The light time is within
// 0.1 s of the true one and the velocities within 1e-4 of theirs, so that
// the series' light-time iteration settles after one evaluation: the place
// from it is carried over the last change of the light time (under 0.1 s)
// by the velocity, a step of under 3 km wrong by under 0.3 m.
struct ShortModel {
  double tau = 0;
  Vec body_rate{};
  Vec sun_rate{};
};
ShortModel short_model(SolarSystemBody body, double tt1, double tt2) {
  const Epv& now = epv_at(tt1, tt2);
  ShortModel m;
  Vec from_earth{};
  double pv[2][3];
  for (std::size_t i = 0; i < 3; ++i) m.sun_rate[i] = now.barycentric[1][i] - now.heliocentric[1][i];
  switch (body) {
    case SolarSystemBody::sun:
      for (std::size_t i = 0; i < 3; ++i) from_earth[i] = -now.heliocentric[0][i];
      m.body_rate = m.sun_rate;
      break;
    case SolarSystemBody::moon:
      eraMoon98(tt1, tt2, pv);
      for (std::size_t i = 0; i < 3; ++i) {
        from_earth[i] = pv[0][i];
        m.body_rate[i] = now.barycentric[1][i] + pv[1][i];
      }
      break;
    default: {
      const int planet = body == SolarSystemBody::venus     ? 2
                         : body == SolarSystemBody::mars    ? 4
                         : body == SolarSystemBody::jupiter ? 5
                                                            : 6;
      // At TT, then at TT less the light time that gives.
      eraPlan94(tt1, tt2, planet, pv);
      for (std::size_t i = 0; i < 3; ++i) from_earth[i] = pv[0][i] - now.heliocentric[0][i];
      eraPlan94(tt1, tt2 - norm(from_earth) / ERFA_DC, planet, pv);
      for (std::size_t i = 0; i < 3; ++i) {
        from_earth[i] = pv[0][i] - now.heliocentric[0][i];
        m.body_rate[i] = m.sun_rate[i] + pv[1][i];
      }
      break;
    }
  }
  m.tau = norm(from_earth) / ERFA_DC;
  return m;
}

}  // namespace

EarthPlace earth_place(double tt1, double tt2) {
  EarthPlace e{};
  if (const EphemerisSegments* segments = EphemerisSegments::installed()) {
    const PositionRate earth = segments->at(SegmentBody::earth, tt1, tt2);
    const Vec sun = segments->position(SegmentBody::sun, tt1, tt2);
    for (std::size_t i = 0; i < 3; ++i) {
      e.barycentric_pv[0][i] = earth.position[i];
      e.barycentric_pv[1][i] = earth.rate[i];
      e.heliocentric[i] = earth.position[i] - sun[i];
    }
    return e;
  }
  const Epv& now = epv_at(tt1, tt2);
  for (std::size_t i = 0; i < 3; ++i) {
    e.heliocentric[i] = now.heliocentric[0][i];
    e.barycentric_pv[0][i] = now.barycentric[0][i];
    e.barycentric_pv[1][i] = now.barycentric[1][i];
  }
  return e;
}

std::optional<SolarSystemBody> solar_system_body(std::string_view name) {
  if (name == "SUN") return SolarSystemBody::sun;
  if (name == "MOON") return SolarSystemBody::moon;
  if (name == "VENUS") return SolarSystemBody::venus;
  if (name == "MARS") return SolarSystemBody::mars;
  if (name == "JUPITER") return SolarSystemBody::jupiter;
  if (name == "SATURN") return SolarSystemBody::saturn;
  return std::nullopt;
}

ApparentPlace apparent_place(SolarSystemBody body, const TimeScales& t, const eraASTROM& parameters) {
  eraASTROM astrom = parameters;  // ERFA takes its parts by non-const pointer
  const Vec earth{astrom.eb[0], astrom.eb[1], astrom.eb[2]};

  // Light time, days: on the segments iterated from the undelayed place;
  // on the series from the short models' light time, then carried by their
  // velocities over the last change (each series evaluation is costly).
  double tau = 0;
  Emission e;
  if (const EphemerisSegments* segments = EphemerisSegments::installed()) {
    e = segments_emission(*segments, body, t.tt1, t.tt2);
    for (int pass = 0; pass < light_time_passes; ++pass) {
      const double next = norm(minus(e.body, earth)) / ERFA_DC;
      const bool settled = std::fabs(next - tau) < light_time_tolerance_days;
      tau = next;
      if (settled && pass > 0) break;
      e = segments_emission(*segments, body, t.tt1, t.tt2 - tau);
    }
  } else {
    const ShortModel model = short_model(body, t.tt1, t.tt2);
    tau = model.tau;
    e = series_emission(body, t.tt1, t.tt2, tau);
    for (int pass = 0; pass < light_time_passes; ++pass) {
      const double next = norm(minus(e.body, earth)) / ERFA_DC;
      const double change = tau - next;
      tau = next;
      if (std::fabs(change) < light_time_carried_days) {
        for (std::size_t i = 0; i < 3; ++i) {
          e.body[i] += change * model.body_rate[i];
          e.sun[i] += change * model.sun_rate[i];
        }
        break;
      }
      e = series_emission(body, t.tt1, t.tt2, tau);
    }
  }
  const Vec geocentric = minus(e.body, earth);
  double p[3]{0, 0, 0};
  const Vec u = unit(geocentric);
  for (std::size_t i = 0; i < 3; ++i) p[i] = u[i];

  double deflected[3]{p[0], p[1], p[2]};
  if (body != SolarSystemBody::sun && body != SolarSystemBody::moon) {
    const Vec q = unit(minus(e.body, e.sun));
    double qv[3]{q[0], q[1], q[2]};
    const double em2 = astrom.em * astrom.em;
    eraLd(1.0, p, qv, astrom.eh, astrom.em, 1e-6 / (em2 > 1.0 ? em2 : 1.0), deflected);
  }
  double aberrated[3];
  eraAb(deflected, astrom.v, astrom.em, astrom.bm1, aberrated);
  double cirs[3];
  eraRxp(astrom.bpn, aberrated, cirs);

  ApparentPlace place;
  place.direction = {cirs[0], cirs[1], cirs[2]};
  ra_dec_of(place.direction, place.ra_cirs, place.dec);
  place.distance_km = norm(geocentric) * km_per_au;
  if (body != SolarSystemBody::sun && body != SolarSystemBody::moon) {
    // The phase angle between the planet's vectors to the Earth and to the
    // Sun; the way to the Sun on the sky is the planet-Sun vector less its
    // part along the line of sight, turned to CIRS with the direction (the
    // aberration's change to it, 1e-4 of a 0.4' offset, is left out).
    const Vec helio = minus(e.body, e.sun);
    double along = 0;
    for (std::size_t i = 0; i < 3; ++i) along += helio[i] * u[i];
    place.phase_angle = std::acos(std::clamp(along / norm(helio), -1.0, 1.0));
    const Vec to_sun = unit({-helio[0] + along * u[0], -helio[1] + along * u[1], -helio[2] + along * u[2]});
    double gcrs[3]{to_sun[0], to_sun[1], to_sun[2]}, turned[3];
    eraRxp(astrom.bpn, gcrs, turned);
    place.toward_sun = {turned[0], turned[1], turned[2]};
  }
  return place;
}

void ra_dec_of(const std::array<double, 3>& direction, double& ra, double& dec) {
  ra = eraAnp(std::atan2(direction[1], direction[0]));
  dec = std::atan2(direction[2], std::hypot(direction[0], direction[1]));
}

}  // namespace orbfix::precise
