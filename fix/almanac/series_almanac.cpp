#include "fix/almanac/series_almanac.hpp"

#include <algorithm>

#include <array>
#include <cctype>
#include <cmath>

#include "common/notation.hpp"
#include "sight/series/altitude_azimuth.hpp"
#include "sight/series/altitude_corrections.hpp"
#include "sight/series/body_place.hpp"
#include "sight/series/moon_parallax.hpp"

namespace orbfix {

namespace {

// Letters only, upper case: "Al Na'ir", "ALNAIR" and "al-nair" meet.
std::string letters(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

// The time base at `utc` as the sight program computes it from its date
// and Greenwich-time entries, UT1 - UTC added to the time of day.
orbsight::TimeBase time_at(const UtcTime& utc, double dut1_s) {
  double gmt_hours =
      orb::dms_to_degrees(static_cast<float>(utc.hour), static_cast<float>(utc.minute), static_cast<float>(utc.second));
  if (dut1_s != 0.0) gmt_hours += dut1_s / 3600.0;
  return orbsight::time_base(static_cast<float>(utc.month), static_cast<float>(utc.day), static_cast<float>(utc.year),
                             gmt_hours);
}

// The body's place as its sight computes it; a canonical name is always
// found.
orbsight::SkyPlace place_of(std::string_view body, const orbsight::TimeBase& time, double limb_sign,
                            const orbsight::StarTable& stars) {
  return orbsight::body_place(body, time, limb_sign, stars).value_or(orbsight::SkyPlace{});
}

}  // namespace

SeriesAlmanac::SeriesAlmanac() {
  // In the order of the search it replaces: the solar system, the named
  // stars, the catalogue; emplace keeps the first of a name.
  for (std::string_view b : solar_system_bodies) by_letters_.emplace(std::string(b), std::string(b));
  for (const orbsight::NamedStar& star : orbsight::named_stars) {
    by_letters_.emplace(letters(star.name), std::string(star.name));
  }
  for (const orbsight::StarFields& star : star_table_) by_letters_.emplace(letters(star[0]), star[0]);
}

std::optional<std::string> SeriesAlmanac::canonical_body(std::string_view name) const {
  const std::string key = letters(name);
  if (key.empty()) return std::nullopt;
  const auto found = by_letters_.find(key);
  if (found == by_letters_.end()) return std::nullopt;
  return found->second;
}

std::string SeriesAlmanac::computed_body(std::string_view body, const UtcTime& utc, double dut1_s) const {
  if (const auto why = refusal(body, utc, dut1_s)) throw AlmanacRefusal(*why);
  return canonical_body(body).value_or(std::string(body));
}

double SeriesAlmanac::aries_gha_deg(const UtcTime& utc, double dut1_s) const {
  if (const auto why = time_refusal(utc, dut1_s)) throw AlmanacRefusal(*why);
  return time_at(utc, dut1_s).gha_aries;
}

std::vector<std::string> SeriesAlmanac::bodies() const {
  std::vector<std::string> out(solar_system_bodies.begin(), solar_system_bodies.end());
  for (const orbsight::NamedStar& star : orbsight::named_stars) out.emplace_back(star.name);
  for (const orbsight::StarFields& star : star_table_) {
    if (std::find(out.begin(), out.end(), star[0]) == out.end()) out.push_back(star[0]);
  }
  return out;
}

BodyPlace SeriesAlmanac::place(std::string_view name, const UtcTime& utc, double dut1_s) const {
  const std::string body = computed_body(name, utc, dut1_s);
  const orbsight::TimeBase time = time_at(utc, dut1_s);
  // With the lower limb the limb correction is the semi-diameter.
  const orbsight::SkyPlace s = place_of(body, time, 1, star_table_);
  BodyPlace p;
  p.gha_deg = orbsight::greenwich_hour_angle(time.gha_aries, s.sha);
  p.dec_deg = s.declination;
  if (body == "SUN") {
    p.sd_deg = s.limb_correction;
    // 8.794 seconds of arc at one astronomical unit; the sight program
    // leaves the Sun's parallax out of its corrections.
    const double au = std::sqrt(s.sun.x * s.sun.x + s.sun.y * s.sun.y + s.sun.z * s.sun.z);
    p.hp_deg = au > 0 ? 8.794 / 3600.0 / au : 0.0;
  } else if (body == "MOON") {
    p.sd_deg = s.limb_correction;
    p.hp_deg = s.horizontal_parallax;
  }
  return p;
}

ReducedSight SeriesAlmanac::reduce(const Observation& obs, double, double) const {
  ReducedSight out;
  out.ho_deg = reduction(obs, &out).ho_deg;
  return out;
}

AltitudeCorrections SeriesAlmanac::corrections(const Observation& obs, double, double) const {
  return reduction(obs, nullptr);
}

AltitudeCorrections SeriesAlmanac::reduction(const Observation& obs, ReducedSight* place) const {
  const std::string body = computed_body(obs.body, obs.utc, obs.dut1_s);
  const double limb_sign = obs.limb == 'L' ? 1.0 : obs.limb == 'U' ? -1.0 : 0.0;
  const orbsight::TimeBase time = time_at(obs.utc, obs.dut1_s);
  const orbsight::SkyPlace s = place_of(body, time, limb_sign, star_table_);
  // The reading to the altitude above the horizon the dip is taken from:
  // off the sea horizon there is no dip (a height of eye of nothing).
  const SextantCorrections first = sextant_corrections(obs.horizon, obs.hs_deg, obs.ie_min, obs.personal_error_min, 0);
  const double sextant = first.apparent_deg;
  const orbsight::AltitudeCorrection c =
      orbsight::corrected_altitude(sextant, obs.horizon == Horizon::sea ? obs.eye_ft : 0.0);
  double ho = c.observed_altitude;
  // The sight program's own terms: its refraction from the sextant altitude
  // for standard air, its dip, the limb correction as the semi-diameter and
  // the Moon's parallax (its only one).
  AltitudeCorrections k;
  k.ie_min = first.ie_min;
  k.personal_min = first.personal_min;
  k.halving_min = first.halving_min;
  k.dip_min = -c.dip_minutes;
  k.refraction_min = c.refraction_minutes;
  k.refraction_standard = true;
  k.absent.emplace_back("no temperature and pressure: refraction for standard air");
  if (body == "SUN" || body == "MOON") k.sd_min = s.limb_correction * 60.0;
  if (body == "MOON") {
    const double parallax = orbsight::moon_parallax_in_altitude(s.horizontal_parallax, ho);
    k.parallax_min = parallax * 60.0;
    ho += parallax;
    k.absent.emplace_back("no augmentation of the Moon's semi-diameter");
  } else if (body == "SUN") {
    k.absent.emplace_back("no Sun parallax");
  }
  // The sight program's intercept is Hc - limb correction - Ho: the limb
  // correction belongs to the observed side.
  k.ho_deg = ho + s.limb_correction;
  if (place != nullptr) *place = {orbsight::greenwich_hour_angle(time.gha_aries, s.sha), s.declination, k.ho_deg};
  return k;
}

}  // namespace orbfix
