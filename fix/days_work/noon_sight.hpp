// The noon sight: the time of local apparent noon for a ship on its run,
// the latitude from the Sun's meridian altitude, and the noon position from
// a series of Sun altitudes around noon.
//
// Local apparent noon (LAN) is the moment the Sun's local hour angle
// LHA = GHA - lon_w is zero for the ship at that moment: Newton's method on
// LHA(t), the ship carried along its run, starting from 12h local mean time
// (UTC 12h + lon_w / 15 h), the rate dLHA/dt taken over one minute (about
// 15 degrees an hour less the ship's own rate in longitude), until the step
// is under 0.1 s.
//
// The meridian altitude: Ho from Hs with every correction (index error,
// dip 0.97' sqrt(ft), Bennett's refraction at the apparent altitude, the
// semi-diameter by the limb, the parallax HP cos h: fix/precise/
// corrections.hpp); the zenith distance z = 90 - Ho; latitude = dec + z
// when the Sun bears south (the DR north of the declination), dec - z when
// it bears north (Bowditch, "The American Practical Navigator", Pub. No. 9,
// "Latitude by meridian altitude").
//
// The series: the noon position (latitude and longitude at LAN) fitted to
// every shot by Gauss-Newton on the Sun's computed altitude from the ship
// carried along its run (fix/model/altitude_fit.hpp), not a curve through
// the shots; LAN is computed again at the fitted longitude and the fit
// repeated at the new LAN. The standard errors are those of the fit's
// covariance, scaled by sigma0 when the shots scatter more than their
// a-priori sigma. A shot is named, and the worst named left out (from five
// shots on), by the series' outlier rule (fix/model/data_snooping.hpp): its
// residual from the fit without it beyond 3 of that residual's standard
// errors, with sigma the a-priori one or the other shots' scatter,
// whichever is larger. When the
// shots do not bracket LAN there is no longitude: the latitude is that of
// the highest shot reduced as a meridian altitude.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/altitude_fit.hpp"
#include "fix/model/sight_log.hpp"

namespace orbfix {

// The moment of LAN nearest `near` for the ship that is at `dr` at
// `dr_time` on its run.
UtcTime local_apparent_noon(const Almanac& almanac, const UtcTime& near, const Position& dr, const UtcTime& dr_time,
                            const ShipRun& run, double dut1_s);

// The first estimate of LAN on the UTC day of `date`: 12h local mean time
// at longitude `lon_w`.
UtcTime mean_noon(const UtcTime& date, double lon_w);

// A Sun sight reduced as a meridian altitude (degrees; the corrections in
// minutes of arc, signed as applied to the altitude).
struct MeridianWorking {
  double hs = 0, ie_min = 0, dip_min = 0, refraction_min = 0, sd_min = 0, parallax_min = 0, ho = 0;
  // The personal error and an artificial horizon's halving (minutes,
  // signed as applied; 0 for a sea-horizon sight without one).
  double personal_min = 0, halving_min = 0;
  double dec = 0;
  double zenith_distance = 0;
  bool sun_south = true;  // the Sun bore south of the observer
  double lat_n = 0;
};
// `obs` a Sun sight; `dr_lat_n` says on which side of the Sun the ship is.
MeridianWorking meridian_working(const Almanac& almanac, const Observation& obs, double dr_lat_n);

struct NoonShot {
  int line = 0;
  double residual_min = 0;  // Ho - Hc at the noon position
  bool used = true;
};

struct NoonResult {
  UtcTime lan_utc;
  Position dr_at_lan;                  // the DR carried to LAN
  double hc_lan = 0;                   // the Sun's computed altitude at LAN from that DR, degrees
  std::optional<double> lat_n, lon_w;  // from the shots
  std::optional<double> sigma_lat_nm, sigma_lon_nm;
  std::optional<double> hs_max;             // the highest shot's Hs
  std::optional<MeridianWorking> meridian;  // the highest shot as a meridian altitude
  int meridian_line = 0;
  std::vector<NoonShot> shots;
  std::vector<std::string> warnings;
};

// LAN for the ship at `dr` at `dr_time`, nearest `near`, and with `shots`
// (Sun sights, any number, those within an hour of LAN taken) the noon
// position.
NoonResult noon_sight(const Almanac& almanac, const UtcTime& near, const Position& dr, const UtcTime& dr_time,
                      const ShipRun& run, const std::vector<LoggedSight>& shots, double dut1_s);

// The noon that a navigator asks for: with `date_and_dr`, that day's LAN
// for the ship at the DR at 12h local mean time; without, the LAN nearest
// the latest Sun sight of `logged` for the ship at its DR at its time
// (nothing when there is no Sun sight). The log's Sun sights within an hour
// of it are fitted.
struct NoonDay {
  UtcTime date;
  Position dr;
};
std::optional<NoonResult> noon_of_day(const Almanac& almanac, const std::optional<NoonDay>& date_and_dr,
                                      const ShipRun& run, const std::vector<LoggedSight>& logged, double dut1_s);

// The Sun sights of the log within an hour of the LAN nearest `lan`.
std::vector<LoggedSight> sights_near_noon(const std::vector<LoggedSight>& log, const UtcTime& lan);

}  // namespace orbfix
