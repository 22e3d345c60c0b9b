#include "fix/almanac/precise/precise_almanac.hpp"

#include <erfa.h>
#include <erfam.h>

#include <cctype>
#include <cmath>
#include <utility>

#include "fix/almanac/precise/celestial_pole.hpp"
#include "fix/almanac/precise/centre_of_light.hpp"
#include "fix/almanac/precise/corrections.hpp"
#include "fix/almanac/precise/solar_system.hpp"
#include "fix/almanac/precise/star_places.hpp"
#include "fix/almanac/precise/star_table.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/ground/almanac.hpp"

namespace orbfix::precise {

namespace {

constexpr double minutes_per_degree = 60.0;
constexpr double km_per_au = ERFA_DAU / 1000.0;

double degrees_0_360(double radians) { return eraAnp(radians) / ERFA_DD2R; }

double body_radius_km(SolarSystemBody body) {
  switch (body) {
    case SolarSystemBody::venus: return venus_radius_km;
    case SolarSystemBody::mars: return mars_radius_km;
    case SolarSystemBody::jupiter: return jupiter_radius_km;
    default: return saturn_radius_km;
  }
}

// Semi-diameter of the observed limb: + for the lower, - for the upper.
double limb_sign(char limb) {
  if (limb == 'L') return 1.0;
  if (limb == 'U') return -1.0;
  return 0.0;
}

}  // namespace

std::optional<std::string> PreciseAlmanac::canonical_body(std::string_view name) const {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  // A name already in the canonical spelling, as the log and a fix give it.
  if (solar_system_body(name)) return std::string(name);
  if (const CatalogueStar* star = find_catalogue_star(name); star != nullptr && star->name == name) {
    return std::string(name);
  }
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (solar_system_body(upper)) return upper;
  if (const CatalogueStar* star = find_catalogue_star(upper)) return std::string(star->name);
  return std::nullopt;
}

std::vector<std::string> catalogue_body_names() {
  std::vector<std::string> out(solar_system_bodies.begin(), solar_system_bodies.end());
  for (const CatalogueStar& star : star_catalogue) out.emplace_back(star.name);
  return out;
}

std::vector<std::string> PreciseAlmanac::bodies() const { return catalogue_body_names(); }

std::optional<std::string> PreciseAlmanac::own_time_refusal(const UtcTime& utc, double) const {
  return precise::calendar_refusal(utc);
}

std::string PreciseAlmanac::known_body(std::string_view name) const {
  auto canonical = canonical_body(name);
  if (!canonical) throw AlmanacRefusal(almanac_body_refusal(name));
  return std::move(*canonical);
}

PreciseAlmanac::Moment PreciseAlmanac::moment(const UtcTime& utc, double dut1_s) {
  // The last moment of this thread again (the bodies a search weighs at
  // one sight's time, the stars of one page's line): computed once.
  thread_local struct {
    bool valid = false;
    UtcTime utc;
    double dut1_s = 0;
    Moment m;
  } last;
  if (last.valid && last.dut1_s == dut1_s && last.utc.year == utc.year && last.utc.month == utc.month &&
      last.utc.day == utc.day && last.utc.hour == utc.hour && last.utc.minute == utc.minute &&
      last.utc.second == utc.second) {
    return last.m;
  }
  last.valid = false;
  Moment m;
  m.t = time_scales(utc, dut1_s);
  m.era = eraEra00(m.t.ut1a, m.t.ut1b);
  // As eraApci13, with the IAU 2000B nutation in place of 2000A and the
  // Earth and the pole from the segments when they are there.
  CelestialPole pole = celestial_pole(m.t.tt1, m.t.tt2);
  EarthPlace earth = earth_place(m.t.tt1, m.t.tt2);
  eraApci(m.t.tt1, m.t.tt2, earth.barycentric_pv, earth.heliocentric, pole.x, pole.y, pole.s, &m.astrom);
  m.eo = eraEors(pole.npb, pole.s);
  last = {true, utc, dut1_s, m};
  return m;
}

std::size_t PreciseAlmanac::CacheKeyHash::operator()(const CacheKey& k) const noexcept {
  // FNV-1a over the key's fields.
  std::size_t h = 1469598103934665603ULL;
  const auto mix = [&h](std::size_t v) { h = (h ^ v) * 1099511628211ULL; };
  mix(k.body);
  mix(static_cast<std::size_t>(k.year));
  mix(static_cast<std::size_t>(k.month) << 24 | static_cast<std::size_t>(k.day) << 16 |
      static_cast<std::size_t>(k.hour) << 8 | k.minute);
  mix(std::hash<double>{}(k.second));
  mix(std::hash<double>{}(k.dut1_s));
  return h;
}

PreciseAlmanac::Computed PreciseAlmanac::compute(std::string_view body, const UtcTime& utc, double dut1_s) const {
  const auto fits_byte = [](int v) { return v >= 0 && v <= 255; };
  if (!fits_byte(utc.month) || !fits_byte(utc.day) || !fits_byte(utc.hour) || !fits_byte(utc.minute)) {
    return compute_at(body, moment(utc, dut1_s));
  }
  CacheKey key{utc.second,
               dut1_s,
               utc.year,
               static_cast<std::uint8_t>(utc.month),
               static_cast<std::uint8_t>(utc.day),
               static_cast<std::uint8_t>(utc.hour),
               static_cast<std::uint8_t>(utc.minute),
               0};
  {
    const std::lock_guard<std::mutex> lock(cache_mutex_);
    const auto number =
        body_numbers_.try_emplace(std::string(body), static_cast<std::uint16_t>(body_numbers_.size())).first;
    key.body = number->second;
    const auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
  }
  const Computed c = compute_at(body, moment(utc, dut1_s));
  const std::lock_guard<std::mutex> lock(cache_mutex_);
  if (cache_.size() >= cache_size) cache_.clear();
  cache_.emplace(key, c);
  return c;
}

PreciseAlmanac::Computed PreciseAlmanac::compute_at(std::string_view body, const Moment& m) {
  Computed c;
  if (const auto solar = solar_system_body(body)) {
    const ApparentPlace p = apparent_place(*solar, m.t, m.astrom);
    c.distance_km = p.distance_km;
    c.place.gha_deg = degrees_0_360(m.era - p.ra_cirs);
    c.place.dec_deg = p.dec / ERFA_DD2R;
    c.place.hp_deg = horizontal_parallax(p.distance_km);
    switch (*solar) {
      case SolarSystemBody::sun: c.place.sd_deg = sun_semi_diameter(p.distance_km / km_per_au); break;
      case SolarSystemBody::moon: c.place.sd_deg = moon_semi_diameter(c.place.hp_deg); break;
      default: c.place.sd_deg = semi_diameter(body_radius_km(*solar), p.distance_km); break;
    }
    c.disc = c.place;
    if (*solar == SolarSystemBody::venus || *solar == SolarSystemBody::mars) {
      const double offset = lambert_photocentre_ratio(p.phase_angle) * c.place.sd_deg * ERFA_DD2R;
      double ra = 0, dec = 0;
      ra_dec_of(offset_direction(p.direction, p.toward_sun, offset), ra, dec);
      c.place.gha_deg = degrees_0_360(m.era - ra);
      c.place.dec_deg = dec / ERFA_DD2R;
      c.phase_offset_min = offset / ERFA_DD2R * minutes_per_degree;
    }
  } else if (const CatalogueStar* star = find_catalogue_star(body)) {
    const StarPlace p = star_place(*star, m.astrom);
    c.place.gha_deg = degrees_0_360(m.era - p.ra_cirs);
    c.place.dec_deg = p.dec / ERFA_DD2R;
    c.disc = c.place;
  } else {
    throw AlmanacRefusal(almanac_body_refusal(body));
  }
  return c;
}

PreciseAlmanac::MomentPlaces PreciseAlmanac::places_at(const std::vector<std::string>& bodies, const UtcTime& utc,
                                                       double dut1_s) const {
  std::vector<std::string> canonical;
  for (const std::string& b : bodies) canonical.push_back(known_body(b));
  const Moment m = moment(utc, dut1_s);
  MomentPlaces out;
  out.aries_gha_deg = degrees_0_360(m.era - m.eo);
  for (const std::string& name : canonical) out.places.push_back(compute_at(name, m).place);
  return out;
}

double PreciseAlmanac::aries_gha_deg(const UtcTime& utc, double dut1_s) const {
  return places_at({}, utc, dut1_s).aries_gha_deg;
}

BodyPlace PreciseAlmanac::place(std::string_view body, const UtcTime& utc, double dut1_s) const {
  return compute(known_body(body), utc, dut1_s).place;
}

BodyPlace PreciseAlmanac::disc_place(std::string_view body, const UtcTime& utc, double dut1_s) const {
  return compute(known_body(body), utc, dut1_s).disc;
}

double PreciseAlmanac::phase_offset_min(std::string_view body, const UtcTime& utc, double dut1_s) const {
  return compute(known_body(body), utc, dut1_s).phase_offset_min;
}

ReducedSight PreciseAlmanac::reduce(const Observation& obs, double lat_n, double lon_w) const {
  const std::string canonical = known_body(obs.body);
  const Computed c = compute(canonical, obs.utc, obs.dut1_s);
  return {c.place.gha_deg, c.place.dec_deg, corrections_of(canonical, c, obs, lat_n, lon_w).ho_deg};
}

AltitudeCorrections PreciseAlmanac::corrections(const Observation& obs, double lat_n, double lon_w) const {
  const std::string canonical = known_body(obs.body);
  return corrections_of(canonical, compute(canonical, obs.utc, obs.dut1_s), obs, lat_n, lon_w);
}

AltitudeCorrections PreciseAlmanac::corrections_of(const std::string& canonical, const Computed& c,
                                                   const Observation& obs, double lat_n, double lon_w) {
  AltitudeCorrections k;
  const SextantCorrections first =
      sextant_corrections(obs.horizon, obs.hs_deg, obs.ie_min, obs.personal_error_min, dip_min(obs.eye_ft));
  k.ie_min = first.ie_min;
  k.personal_min = first.personal_min;
  k.halving_min = first.halving_min;
  k.dip_min = first.dip_min;
  const double ha = first.apparent_deg;
  k.refraction_min = -refraction_min(ha, obs.temp_c, obs.pressure_hpa);
  const double airless = ha + k.refraction_min / minutes_per_degree;
  const auto solar = solar_system_body(canonical);
  if (!solar) {
    k.ho_deg = airless;
  } else if (*solar == SolarSystemBody::moon) {
    // The semi-diameter and the parallax seen from the observer on the
    // ellipsoid: the topocentric semi-diameter is the geocentric one and
    // its augmentation, the parallax the difference between the altitude on
    // the sphere and the topocentric one.
    const std::array<double, 3> moon_km = earth_fixed_km(c.place.gha_deg, c.place.dec_deg, c.distance_km);
    const ObserverPosition observer = observer_on_wgs84(lat_n, lon_w, 0.0);
    const double sd_topo =
        semi_diameter(moon_radius_ratio * parallax_earth_radius_km, distance_seen_km(moon_km, observer));
    const double hc_topo = topocentric_altitude(moon_km, observer);
    const double hc_sphere = altitude_on_sphere(lat_n, lon_w, c.place.gha_deg, c.place.dec_deg);
    k.sd_min = limb_sign(obs.limb) * c.place.sd_deg * minutes_per_degree;
    k.augmentation_min = limb_sign(obs.limb) * (sd_topo - c.place.sd_deg) * minutes_per_degree;
    k.parallax_min = (hc_sphere - hc_topo) * minutes_per_degree;
    k.ho_deg = airless + limb_sign(obs.limb) * sd_topo + (hc_sphere - hc_topo);
  } else {
    const double centre = *solar == SolarSystemBody::sun ? airless + limb_sign(obs.limb) * c.place.sd_deg : airless;
    if (*solar == SolarSystemBody::sun) k.sd_min = limb_sign(obs.limb) * c.place.sd_deg * minutes_per_degree;
    const double parallax = parallax_in_altitude(c.place.hp_deg, centre);
    k.parallax_min = parallax * minutes_per_degree;
    k.ho_deg = centre + parallax;
  }
  return k;
}

}  // namespace orbfix::precise
