// One sight's working as a navigator sets it out in the workbook: from Hs
// through each correction to Ho, the body's GHA and declination, the local
// hour angle at the DR, Hc and Zn, and the intercept toward or away. Taken
// from the almanac's own corrections and place and the sphere's altitude
// and azimuth, so it is the reduction the fix makes at the sight's DR: the
// intercept method (Marcq St Hilaire) as Bowditch, "The American Practical
// Navigator", ch. 20 (Sight Reduction), sets it out.
#pragma once

#include "fix/ground/almanac.hpp"

namespace orbfix {

// Angles in degrees (the corrections in `corrections` in minutes of arc,
// signed as applied); LHA = GHA - longitude west, 0..360; the intercept
// in nautical miles, positive toward the body.
struct SightWorking {
  Observation obs;
  double lat_n = 0;  // the DR the sight is reduced from
  double lon_w = 0;
  AltitudeCorrections corrections;
  double gha_deg = 0;
  double dec_deg = 0;
  double lha_deg = 0;
  double hc_deg = 0;
  double zn_deg = 0;
  double intercept_nm = 0;
};

// The working of `obs` reduced at the DR (`lat_n` north positive, `lon_w`
// west positive) with `almanac`.
SightWorking sight_working(const Observation& obs, double lat_n, double lon_w, const Almanac& almanac);

}  // namespace orbfix
