// ORBARC's arithmetic: great-circle distance and initial course between two
// positions, every step held in single precision.
#pragma once

#include <string_view>

namespace orbarc {

// What the program shows in place of the figures when there is no single
// course.
inline constexpr std::string_view same_point_notice = "NO SINGLE COURSE: DEPARTURE AND DESTINATION COINCIDE";
inline constexpr std::string_view antipodal_notice = "NO SINGLE COURSE: DEPARTURE AND DESTINATION ARE ANTIPODAL";
inline constexpr std::string_view pole_notice = "NO SINGLE COURSE: THE DEPARTURE IS AT A POLE";

// pi/2 as the arc cosine takes it: the single-precision literal 1.570796.
inline constexpr float half_pi_literal = 1.570796f;

// The program-wide values. Angles in degrees (north latitudes and west
// longitudes positive) unless named as radians; the distance in nautical
// miles. Each step rounds its result to single precision.
struct Arc {
  float lat1 = 0, lo1 = 0;  // departure: typed packed, then decimal degrees
  float lat2 = 0, lo2 = 0;  // destination, likewise
  float pi = 0;             // four times the single-precision arc tangent of 1
  double deg_to_rad = 0;    // pi / 180
  float cos_d = 0;          // cosine of the angular distance
  float d = 0;              // angular distance, radians
  float d_deg = 0;          // angular distance, degrees
  float dist = 0;           // nautical miles
  float t = 0, n = 0;       // terms of the course formula
  float cos_c = 0;          // cosine of the course angle
  float c = 0;              // course angle 0..180, radians
  float c_deg = 0;          // the same in degrees
  float course = 0;         // initial course 0..360

  // pi and deg_to_rad.
  void set_constants();
  // The four entries from packed DD.mmss / DDD.mmss to decimal degrees.
  void convert_entries();
  // Distance, then initial course. Returns the notice to show in place of
  // the course when there is no single course: the two points coincide (to
  // the precision of the cosine of their distance), are antipodal, or the
  // departure is at a pole; dist holds the distance even then. Empty when
  // course holds the course.
  [[nodiscard]] std::string_view compute_course_and_distance();
  void compute_distance();
  void compute_course();

  // x * deg_to_rad, in double.
  [[nodiscard]] double r(float degrees) const { return double(degrees) * deg_to_rad; }
};

}  // namespace orbarc
