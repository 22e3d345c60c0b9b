// The precise almanac: the Sun, the Moon, the four navigational planets
// and the 58 catalogue stars from full ephemerides reduced with ERFA, and
// the full altitude corrections (see solar_system.hpp, star_places.hpp,
// corrections.hpp for the methods). Places agree with an independent
// ephemeris to well under 0.1' over 1900..2100.
#pragma once

#include <erfa.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "fix/almanac/precise/time_scales.hpp"
#include "fix/ground/almanac.hpp"

namespace orbfix::precise {

// Every body the almanac places, in its spelling: the Sun, the Moon, the
// four navigational planets, then the catalogue's stars in its order.
// PreciseAlmanac::bodies() gives this list; so does this function without
// an almanac built (no segments mapped).
std::vector<std::string> catalogue_body_names();

class PreciseAlmanac : public Almanac {
 public:
  [[nodiscard]] std::string_view name() const override { return "precise"; }
  // "SUN", "MOON", "VENUS", "MARS", "JUPITER", "SATURN" and the stars in
  // the suite's spelling, from any case, with blanks around ignored and
  // the other spellings "RIGIL KENTAURUS", "ALNAIR", "ADARA" accepted.
  [[nodiscard]] std::optional<std::string> canonical_body(std::string_view name) const override;
  [[nodiscard]] std::vector<std::string> bodies() const override;
  // Throws AlmanacRefusal (fix/ground/almanac.hpp) for a body it does not know, a moment
  // outside 1900..2100 or |dut1_s| > 0.9. GHA = ERA(UT1) - RA(CIRS); HP
  // and SD from the geocentric distance (the Sun's SD 959.63"/r, the
  // Moon's 0.2725 HP, the planets' from their equatorial radii; 0 for the
  // stars).
  // Venus and Mars are placed at the centre of light of their illuminated
  // disc (a Lambert sphere, centre_of_light.hpp): the point a navigator
  // brings to the horizon, as the Nautical Almanac tabulates them.
  [[nodiscard]] BodyPlace place(std::string_view body, const UtcTime& utc, double dut1_s) const override;
  // GAST (ERA - EO), as places_at() gives it.
  [[nodiscard]] double aries_gha_deg(const UtcTime& utc, double dut1_s) const override;
  // The disc's centre of Venus and Mars, and the offset of the centre of
  // light from it (minutes of arc, >= 0, toward the Sun); for the other
  // bodies place() and 0. Throw AlmanacRefusal as place() does.
  [[nodiscard]] BodyPlace disc_place(std::string_view body, const UtcTime& utc, double dut1_s) const override;
  [[nodiscard]] double phase_offset_min(std::string_view body, const UtcTime& utc, double dut1_s) const override;
  // Ho = Hs - IE - dip - R(Ha) -/+ SD + PA, Ha = Hs - IE - dip, with the
  // observation's temperature and pressure (see corrections.hpp); stars
  // and planets are taken at their centres, the Sun and the Moon at the
  // limb given ('L' lower, 'U' upper, 0 the centre).
  // The Moon is reduced from the observer's place on the WGS84 ellipsoid:
  // its topocentric altitude above the horizon square to the ellipsoid
  // normal, hc_topo, is computed at (lat_n, lon_w), and its semi-diameter
  // from the topocentric distance (so augmented with altitude). The
  // returned place is the geocentric one and
  //   ho = (Ha - R -/+ SD_topo) + (hc_sphere - hc_topo),
  // where hc_sphere is the altitude on the sphere at (lat_n, lon_w) from
  // the returned GHA and declination: Ho - Hc on the sphere there equals
  // the observed minus the computed topocentric altitude exactly, the
  // oblateness included, and a fix that calls reduce again at each trial
  // position converges to the position where they agree.
  // Throws AlmanacRefusal as place() does.
  [[nodiscard]] ReducedSight reduce(const Observation& obs, double lat_n, double lon_w) const override;
  [[nodiscard]] AltitudeCorrections corrections(const Observation& obs, double lat_n, double lon_w) const override;

  // The places of several bodies at one moment (canonical names or
  // aliases, as place() takes them), and the GHA of Aries then (Greenwich
  // apparent sidereal time, ERA - EO, IAU 2006/2000B), degrees 0..360:
  // the moment's time scales, Earth rotation and astrometry parameters
  // (precession-nutation the costly part) are computed once
  // for all of them, as a page of the almanac wants at each hour. Throws
  // AlmanacRefusal as place() does. Bypasses the cache.
  struct MomentPlaces {
    double aries_gha_deg = 0;
    std::vector<BodyPlace> places;  // in the order of `bodies`
  };
  [[nodiscard]] MomentPlaces places_at(const std::vector<std::string>& bodies, const UtcTime& utc, double dut1_s) const;

 protected:
  // A date or time that does not exist (time_scales.hpp).
  [[nodiscard]] std::optional<std::string> own_time_refusal(const UtcTime& utc, double dut1_s) const override;

 private:
  struct Computed {
    BodyPlace place;  // the centre of light of Venus and Mars
    BodyPlace disc;   // the centre of the disc
    double phase_offset_min = 0;
    double distance_km = 0;  // geocentric; 0 for the stars
  };
  // What every body of one moment shares: its time scales, the Earth
  // rotation angle (radians), the astrometry parameters and the equation
  // of the origins (radians; IAU 2006 precession with IAU 2000B nutation,
  // eraApci). Throws AlmanacRefusal as time_scales().
  struct Moment {
    TimeScales t;
    double era = 0;
    eraASTROM astrom{};
    double eo = 0;
  };
  static Moment moment(const UtcTime& utc, double dut1_s);
  // The canonical name of a body, or AlmanacRefusal when it is not in the almanac.
  std::string known_body(std::string_view name) const;
  // The place of a known canonical body, from the cache when this moment
  // was computed lately (a fix reduces each sight at every trial position).
  Computed compute(std::string_view body, const UtcTime& utc, double dut1_s) const;
  // The place of a known canonical body at the moment.
  static Computed compute_at(std::string_view body, const Moment& m);
  // The corrections of an observation of the canonical body whose place is `c`.
  static AltitudeCorrections corrections_of(const std::string& canonical, const Computed& c, const Observation& obs,
                                            double lat_n, double lon_w);

  // Every place a fix reuses stays until the cache holds cache_size of
  // them (then it starts again empty): each sight's place is computed once
  // however many sights and trial positions the fix takes.
  // A place's key is small, as a long log holds one a sight: the body by
  // its number among the names met (body_numbers_), the moment by its
  // fields (a moment whose fields do not fit is not cached).
  struct CacheKey {
    double second = 0;
    double dut1_s = 0;
    std::int32_t year = 0;
    std::uint8_t month = 0, day = 0, hour = 0, minute = 0;
    std::uint16_t body = 0;
    bool operator==(const CacheKey&) const = default;
  };
  struct CacheKeyHash {
    std::size_t operator()(const CacheKey& k) const noexcept;
  };
  static constexpr std::size_t cache_size = 1 << 17;
  mutable std::mutex cache_mutex_;
  mutable std::unordered_map<CacheKey, Computed, CacheKeyHash> cache_;
  mutable std::unordered_map<std::string, std::uint16_t> body_numbers_;
};

}  // namespace orbfix::precise
