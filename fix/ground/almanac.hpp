// The almanac a fix is computed with: the place of a body at a moment, and
// the reduction of one sextant observation to the observed altitude that a
// computed altitude on the sphere is compared with. Two almanacs stand
// behind this interface: "series", the sight program's own series and
// corrections, and "precise", full ephemerides with the full corrections.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fix/ground/horizon.hpp"
#include "fix/ground/observation_limits.hpp"
#include "fix/ground/utc_time.hpp"

namespace orbfix {

// One sextant observation as the sight log holds it.
struct Observation {
  UtcTime utc;
  std::string body;                                           // canonical name (see Almanac::canonical_body)
  char limb = 0;                                              // 'L' or 'U' for the Sun and the Moon, 0 for the others
  Horizon horizon = Horizon::sea;                             // the dip applies to the sea horizon only
  double eye_ft = eye_limit.fallback;                         // height of eye, feet, >= 0
  double hs_deg = 0;                                          // sextant altitude, degrees
  double ie_min = index_error_limit.fallback;                 // index error, minutes of arc (subtracted)
  double temp_c = temperature_limit.fallback;                 // air temperature, degrees Celsius
  double pressure_hpa = pressure_limit.fallback;              // air pressure, hectopascals
  double dut1_s = dut1_limit.fallback;                        // UT1 - UTC, seconds, within dut1_limit
  double personal_error_min = personal_error_limit.fallback;  // minutes of arc (subtracted as the index error)
};

// A body's place at a moment: Greenwich hour angle 0 <= gha < 360 and
// declination -90..90 (north positive), horizontal parallax and
// semi-diameter, all degrees (hp and sd are 0 for the stars).
struct BodyPlace {
  double gha_deg = 0;
  double dec_deg = 0;
  double hp_deg = 0;
  double sd_deg = 0;
};

// One observation reduced for an observer at a trial position: the place
// its line of position is drawn from and the observed altitude Ho, degrees,
// that Hc from (gha_deg, dec_deg) on the sphere at that position is
// compared with.
struct ReducedSight {
  double gha_deg = 0;
  double dec_deg = 0;
  double ho_deg = 0;
};

// The corrections that take one observation's Hs to its Ho, each in
// minutes of arc signed as it is applied to the altitude: the index error,
// the personal error, the halving of an artificial-horizon reading, the dip
// (nothing off the sea horizon), the refraction (for the observation's temperature and pressure
// unless `refraction_standard`), the semi-diameter signed by the limb
// (nothing for a star or a planet), the parallax in altitude and the Moon's
// augmentation of its semi-diameter (nothing where the almanac leaves them
// out), and Ho, degrees. `absent` names, for the navigator, each correction
// the almanac leaves out that a full reduction would make.
struct AltitudeCorrections {
  double ie_min = 0;
  double personal_min = 0;  // the personal error, signed as applied
  double halving_min = 0;   // an artificial horizon's halving, signed as applied
  double dip_min = 0;
  double refraction_min = 0;
  bool refraction_standard = false;
  std::optional<double> sd_min;
  std::optional<double> parallax_min;
  std::optional<double> augmentation_min;
  double ho_deg = 0;
  std::vector<std::string> absent;
};

// The years both almanacs compute for: the range in which the series and
// the Earth's ephemeris of the precise almanac hold.
inline constexpr int almanac_first_year = 1900;
inline constexpr int almanac_last_year = 2100;
// The one error an almanac reports: an input it will not compute with. The
// message is a sentence for the navigator (one of the refusals below); a
// command prints it and ends with status 2, the screen shows it and goes on.
class AlmanacRefusal : public std::invalid_argument {
 public:
  explicit AlmanacRefusal(const std::string& message) : std::invalid_argument(message) {}
};

// Why no almanac computes for this moment and UT1 - UTC: a year outside
// almanac_first_year..almanac_last_year, dut1_s outside dut1_limit;
// nothing when they are within.
inline std::optional<std::string> almanac_time_refusal(const UtcTime& utc, double dut1_s) {
  if (utc.year < almanac_first_year || utc.year > almanac_last_year) {
    return "the almanac covers the years " + std::to_string(almanac_first_year) + " to " +
           std::to_string(almanac_last_year) + " only; " + std::to_string(utc.year) + " is outside them";
  }
  if (!dut1_limit.holds(dut1_s)) {
    return "UT1 - UTC must be between " + limit_figure(dut1_limit.least) + " and " + limit_figure(dut1_limit.most) +
           " seconds";
  }
  return std::nullopt;
}

// The refusal of a body the almanac does not know.
inline std::string almanac_body_refusal(std::string_view body) {
  return "body \"" + std::string(body) + "\" is not in the catalogue";
}

// The Sun, the Moon and the four navigational planets, in the order and
// the spelling of both almanacs' catalogues.
inline constexpr std::array<std::string_view, 6> solar_system_bodies{"SUN",  "MOON",    "VENUS",
                                                                     "MARS", "JUPITER", "SATURN"};
// The four navigational planets, the last four of them.
inline constexpr std::span<const std::string_view, 4> navigational_planets = std::span(solar_system_bodies).last<4>();

// Whether `name` (the catalogue's spelling) is one of the four planets.
[[nodiscard]] inline bool is_navigational_planet(std::string_view name) {
  return std::find(navigational_planets.begin(), navigational_planets.end(), name) != navigational_planets.end();
}

class Almanac {
 public:
  virtual ~Almanac() = default;
  // "series" or "precise".
  [[nodiscard]] virtual std::string_view name() const = 0;
  // The almanac's own spelling of a body named in any case or by an
  // accepted alias ("sirius" -> "SIRIUS", "Alnair" -> "AL NA'IR"); nothing
  // for a body it does not know.
  [[nodiscard]] virtual std::optional<std::string> canonical_body(std::string_view name) const = 0;
  // Every body of the almanac's catalogue, canonical names: the Sun, the
  // Moon, the planets and the stars (none for an almanac without one).
  [[nodiscard]] virtual std::vector<std::string> bodies() const { return {}; }
  // The place of a known body (canonical name) at `utc`, with UT1 - UTC of
  // `dut1_s` seconds.
  [[nodiscard]] virtual BodyPlace place(std::string_view body, const UtcTime& utc, double dut1_s) const = 0;
  // The place of the centre of the body's disc where place() gives its
  // centre of light (a planet's crescent or gibbous phase), and the size of
  // the offset between them on the sky, minutes of arc >= 0 (toward the
  // Sun). An almanac that gives the disc's centre throughout keeps these:
  // place() itself and 0.
  [[nodiscard]] virtual BodyPlace disc_place(std::string_view body, const UtcTime& utc, double dut1_s) const {
    return place(body, utc, dut1_s);
  }
  [[nodiscard]] virtual double phase_offset_min(std::string_view /*body*/, const UtcTime& /*utc*/,
                                                double /*dut1_s*/) const {
    return 0.0;
  }
  // The Greenwich hour angle of Aries (the apparent sidereal time) at
  // `utc`, degrees 0..360; an almanac without it refuses.
  [[nodiscard]] virtual double aries_gha_deg(const UtcTime& /*utc*/, double /*dut1_s*/) const {
    throw AlmanacRefusal("this almanac gives no GHA of Aries");
  }
  // Why place() and reduce() will not compute for this moment and UT1 -
  // UTC (almanac_time_refusal, then what the almanac itself refuses), as a
  // sentence for the navigator; nothing when they will.
  [[nodiscard]] std::optional<std::string> time_refusal(const UtcTime& utc, double dut1_s) const {
    if (auto why = almanac_time_refusal(utc, dut1_s)) return why;
    return own_time_refusal(utc, dut1_s);
  }
  // The same for this body too (almanac_body_refusal for one it does not
  // know). place() and reduce() throw AlmanacRefusal with this text.
  [[nodiscard]] std::optional<std::string> refusal(std::string_view body, const UtcTime& utc, double dut1_s) const {
    if (!canonical_body(body)) return almanac_body_refusal(body);
    return time_refusal(utc, dut1_s);
  }
  // The observation reduced for an observer at latitude `lat_n` (degrees,
  // north positive, -90..90) and longitude `lon_w` (degrees, west
  // positive). The series almanac does not depend on the position beyond
  // the parallax in altitude; the precise one may (the Moon's topocentric
  // place), so a fix calls it again at each trial position.
  [[nodiscard]] virtual ReducedSight reduce(const Observation& obs, double lat_n, double lon_w) const = 0;
  // The corrections of reduce()'s Ho, one by one, for the same observer.
  // An almanac that does not itemise them gives reduce()'s Ho alone with
  // every correction named absent.
  [[nodiscard]] virtual AltitudeCorrections corrections(const Observation& obs, double lat_n, double lon_w) const {
    AltitudeCorrections c;
    c.ho_deg = reduce(obs, lat_n, lon_w).ho_deg;
    c.absent.emplace_back("the corrections are not itemised by this almanac");
    return c;
  }

 protected:
  // A moment within the years the almanac still will not compute for.
  [[nodiscard]] virtual std::optional<std::string> own_time_refusal(const UtcTime&, double) const {
    return std::nullopt;
  }
};

}  // namespace orbfix
