// ORBCROSS's arithmetic: the latitude at which the great circle through two
// positions crosses a given meridian, with single-precision sines, tangents
// and arc tangent.
#pragma once

#include <string_view>

namespace orbcross {

// What the program shows in place of the latitude when the great circle is
// a meridian (the two longitudes are equal or 180 degrees apart, or one
// position is at a pole): it meets no other meridian.
inline constexpr std::string_view meridian_notice = "NO LATITUDE: THE GREAT CIRCLE IS A MERIDIAN";

// The degree factor: the single-precision literal 0.017453292. This program
// computes no pi.
inline constexpr float deg_to_rad_literal = 0.017453292f;

// The program-wide values, each held in single precision. Angles in
// degrees, north latitudes and west longitudes positive (only differences
// of longitudes enter, so any one convention for all three will do).
struct Cross {
  float deg_to_rad = 0;
  float lat1 = 0, lo1 = 0;  // departure: typed packed, then decimal degrees
  float lat2 = 0, lo2 = 0;  // destination, likewise
  float lo_x = 0;           // the intermediate longitude, likewise
  float t1 = 0, t2 = 0;     // tan lat2 sin(loX - lo1), tan lat1 sin(loX - lo2)
  float n = 0;              // t1 - t2
  float q = 0;              // tangent of the latitude sought
  float lat_x = 0;          // the latitude sought

  void set_constants();
  // The five entries from packed DD.mmss / DDD.mmss to decimal degrees.
  void convert_entries();
  // lat_x from the converted entries. Returns meridian_notice when the
  // great circle is a meridian, and empty when lat_x holds the latitude.
  [[nodiscard]] std::string_view compute_latitude();

  // x * deg_to_rad, formed in double and rounded to single precision for
  // the single-precision sine and tangent.
  [[nodiscard]] float r(double degrees) const {
    return static_cast<float>(degrees * double(deg_to_rad));
  }
};

}  // namespace orbcross
