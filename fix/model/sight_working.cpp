#include "fix/model/sight_working.hpp"

#include <cmath>

#include "common/angles.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix {

SightWorking sight_working(const Observation& obs, double lat_n, double lon_w, const Almanac& almanac) {
  SightWorking w;
  w.obs = obs;
  w.lat_n = lat_n;
  w.lon_w = lon_w;
  const ReducedSight place = almanac.reduce(obs, lat_n, lon_w);
  w.corrections = almanac.corrections(obs, lat_n, lon_w);
  w.gha_deg = place.gha_deg;
  w.dec_deg = place.dec_deg;
  w.lha_deg = orb::to_360(place.gha_deg - lon_w);
  const AltitudeAzimuth hz = altitude_azimuth(Position{lat_n, lon_w}, place.gha_deg, place.dec_deg);
  w.hc_deg = hz.hc_deg;
  w.zn_deg = hz.zn_deg;
  w.intercept_nm = (w.corrections.ho_deg - w.hc_deg) * 60.0;
  return w;
}

}  // namespace orbfix
