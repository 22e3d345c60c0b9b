// The Mercator projection of a plotting sheet: a sheet centred on one
// point, north up, east to the right, whose scale is true at the centre's
// latitude. Positions on the sheet are in nautical miles of that latitude
// (x east, y north of the centre), the unit a navigator's dividers take
// off the latitude scale beside the centre; the SVG and the screen plot
// each turn them into their own units.
//
// Meridional parts on the sphere (Bowditch, The American Practical
// Navigator, "Meridional parts"): M(lat) = (10800 / pi) ln tan(45 deg +
// lat / 2), minutes of longitude from the equator to the parallel. A
// minute of longitude is cos(lat0) nautical miles at the centre latitude
// lat0, so x = dlon' cos(lat0) and y = (M(lat) - M(lat0)) cos(lat0).
#pragma once

#include "fix/model/sphere.hpp"  // meridional_parts, latitude_of_parts

namespace orbfix {

struct SheetPoint {
  double x = 0;  // nautical miles east of the sheet's centre
  double y = 0;  // nautical miles north of the sheet's centre
};

// The point `length` sheet units from `p` in the true direction
// `direction_deg` (0 up the sheet, 90 to the right).
SheetPoint along(SheetPoint p, double direction_deg, double length);

struct SheetPosition {
  double lat_n = 0;  // degrees, north positive
  double lon_w = 0;  // degrees, west positive
};

class SheetProjection {
 public:
  // Centre latitude degrees north -89.99..89.99, longitude degrees west
  // positive (any value).
  SheetProjection(double centre_lat_n, double centre_lon_w);

  [[nodiscard]] double centre_lat_n() const { return lat0_; }
  [[nodiscard]] double centre_lon_w() const { return lon0_; }

  // The sheet point of a position (degrees, west positive). Longitudes are
  // taken the short way from the centre's, across the 180th meridian too.
  [[nodiscard]] SheetPoint to_sheet(double lat_n, double lon_w) const;
  // The position of a sheet point, longitude in -180..180.
  [[nodiscard]] SheetPosition to_position(SheetPoint p) const;

  // Sheet units per nautical mile at a latitude: sec(lat) cos(lat0), the
  // growth of the Mercator scale away from the centre's parallel.
  [[nodiscard]] double scale_at(double lat_n) const;

  // The sheet point `distance_nm` from a position in the true direction
  // `direction_deg`, laid off with the local scale as a navigator does
  // with dividers on the sheet (a rhumb line, short distances).
  [[nodiscard]] SheetPoint offset(double lat_n, double lon_w, double direction_deg, double distance_nm) const;

  // Sheet nautical miles per minute of longitude: cos(lat0).
  [[nodiscard]] double units_per_minute_of_longitude() const { return cos_lat0_; }

 private:
  double lat0_;
  double lon0_;
  double cos_lat0_;
  double parts0_;
};

}  // namespace orbfix
