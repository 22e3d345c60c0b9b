// One sight reduced at its own DR: what the navigator plots from the
// assumed position, without any fix.
#pragma once

#include "fix/ground/almanac.hpp"
#include "fix/model/sight_log.hpp"

namespace orbfix {

// Degrees (GHA west, declination north, altitudes, azimuth true 0..360),
// the intercept in nautical miles, positive toward the body.
struct SightAtDr {
  double gha_deg = 0;
  double dec_deg = 0;
  double ho_deg = 0;  // the observed altitude as reduced at the DR
  double hc_deg = 0;  // computed at the DR
  double zn_deg = 0;
  double intercept_nm = 0;  // (Ho - Hc) x 60
};

// The sight reduced by `almanac` at its logged DR (lat_n, lon_w), Hc and Zn
// on the sphere (the Marcq St Hilaire method: the intercept from the
// assumed position toward the body's geographic position).
SightAtDr reduce_at_dr(const LoggedSight& sight, const Almanac& almanac);

}  // namespace orbfix
