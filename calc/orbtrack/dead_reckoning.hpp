// ORBTRACK's arithmetic: the position reached from a departure by one
// course and distance, by Mercator sailing on the spheroid, or by parallel
// sailing when the course is due east or west.
#pragma once

#include <string_view>

namespace orbtrack {

// What the program shows in place of a position when the track starts at,
// reaches or passes a pole.
inline constexpr std::string_view pole_notice = "NO POSITION: THE TRACK REACHES A POLE";

// A point as x, y from `polar_to_rect`.
struct Rect {
  float x;
  float y;
};

// The program-wide values. Every value is held in single precision except
// the degree factors; each step rounds its result to single precision.
// Angles in degrees, north latitudes and west longitudes positive; distances
// in nautical miles.
struct Track {
  float ecc = 0;            // eccentricity of the spheroid
  float pi = 0;             // four times the single-precision arc tangent of 1
  double deg_to_rad = 0;    // pi / 180
  double rad_to_deg = 0;    // 180 / pi
  float lat1 = 0, lo1 = 0;  // departure: typed packed, then decimal degrees
  float course = 0;         // course in degrees, as typed
  float dist = 0;           // distance in nautical miles
  float cc = 0;             // cosine of the course, 0 near due east or west
  float lat2 = 0, lo2 = 0;  // the position reached, decimal degrees
  float d_lo = 0;           // change of longitude, degrees, east positive
  float t = 0;              // parallel sailing: lo2 before it is brought into 0..360

  // ecc, pi and the degree factors.
  void set_constants();
  // lat1 and lo1 from packed DD.mmss / DDD.mmss to decimal degrees.
  void convert_entries();
  // lat2 and lo2 from the departure, course and distance. Returns the
  // notice to show instead when there is no position: pole_notice, or
  // orb::too_large_notice when the figures overflow single precision.
  // Empty when lat2 and lo2 hold the position.
  [[nodiscard]] std::string_view compute_position();
  // The branch taken by compute_position: Mercator sailing unless the
  // course cosine snapped to 0. Parallel sailing returns false, with no
  // position, when a step runs past the range of a single.
  void mercator_sailing();
  [[nodiscard]] bool parallel_sailing();

  // x * deg_to_rad, in double.
  [[nodiscard]] double r(float degrees) const { return double(degrees) * deg_to_rad; }
  // The reciprocal of the quantity whose natural logarithm is the
  // meridional part of latitude phi (degrees) in radians:
  // tan(45 - phi/2) / ((1 - e sin phi) / (1 + e sin phi))^(e/2).
  // Infinite (or NaN) within a few hundredths of a degree of the south
  // pole, where sin phi rounds to -1.
  [[nodiscard]] float meridional_factor(float phi) const;
  // x = rho cos(angle), y = rho sin(angle); angle in degrees.
  [[nodiscard]] Rect polar_to_rect(float rho, float angle) const;
  // The direction of (x, y) in degrees, 0 <= result < 360; y exactly 0
  // gives 0 whatever x is. x must not be 0.
  [[nodiscard]] float rect_to_polar(Rect p) const;
};

// A longitude in degrees brought into -180 < result <= 180 (west positive,
// east negative); 184 gives -176, -190 gives 170, -180 gives 180.
[[nodiscard]] float wrap_longitude(float longitude);

}  // namespace orbtrack
