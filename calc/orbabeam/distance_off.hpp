// ORBABEAM's arithmetic: the distance off an object from two bearings of it
// taken on one heading with a known run between them.
#pragma once

#include <string_view>

namespace orbabeam {

// What the program shows in place of the distances when the two bearings
// are equal or opposite: their lines never cross, or are one line.
inline constexpr std::string_view parallel_notice = "NO DISTANCE OFF: THE BEARINGS ARE EQUAL OR 180 DEGREES APART";

// The program-wide values, each held in single precision except the
// degree factor. Angles in plain decimal degrees, distances in nautical
// miles.
struct Abeam {
  float pi = 0;           // four times the single-precision arc tangent of 1
  double deg_to_rad = 0;  // pi / 180
  float h = 0;            // heading, raised by 360 when below the first bearing
  float b1 = 0, b2 = 0;   // first and second bearing of the object
  float run = 0;          // distance run between the bearings
  float a1 = 0;           // angle at the first position, H - B1
  float a2 = 0;           // angle at the second position, 180 - (H - B2)
  float a3 = 0;           // angle at the object, 180 - (A1 + A2)
  float d1 = 0, d2 = 0;   // distance off at the first and second bearing
  float g = 0;            // H - B2
  float k = 0;            // 90
  float w = 0;            // 180 - (g + K)
  float abeam = 0;        // distance off when abeam
  float togo = 0;         // distance still to run until abeam

  // pi and deg_to_rad.
  void set_constants();
  // The triangle and both distances off. Returns the notice to show
  // instead when there are no distances: parallel_notice, or
  // orb::too_large_notice when the distances overflow single precision.
  // Empty when d1 and d2 hold them.
  [[nodiscard]] std::string_view compute_distances();
  // abeam and togo from d2; call after compute_distances has succeeded.
  // Returns orb::too_large_notice when they overflow, else empty.
  [[nodiscard]] std::string_view compute_abeam();
  // Whether the object is already abaft the beam: the second distance off
  // exceeds the first. Equal distances count as not yet past.
  [[nodiscard]] bool past_beam() const { return d2 > d1; }

  // x * deg_to_rad, in double.
  [[nodiscard]] double r(float degrees) const { return double(degrees) * deg_to_rad; }
};

}  // namespace orbabeam
