// The intercept of another vessel (the object) on a flat sea, every step
// stored in single precision. Distances in nautical miles, speeds in
// knots, times in hours, angles in degrees from north.
#pragma once

namespace orbmeet {

struct MeetConstants {
  float pi;           // 4 x the single-precision arc tangent of 1
  double deg_to_rad;  // pi / 180
};
MeetConstants meet_constants();

// The angle at the object between its path and the line back to own ship:
// 180 - path + bearing, less 360 when above 360 (a value below 0 stands).
float triangle_angle(float path, float bearing);

enum class Solution {
  intercept,        // t > 0, the earliest time at which own ship can meet it
  none,             // no positive time: the object cannot be reached
  at_own_position,  // distance zero: t = 0, no course
  too_large,        // the arithmetic runs past the range of a single
};

// The time equation a t^2 - q t + c = 0, with a = vs^2 - vo^2, c = -d0^2
// and q = -(2 d0 vo cos angle), and its earliest positive root. Equal
// speeds make it linear: t = c / q, a time only while the object closes
// (not when its path lies within orb::degenerate_angle of square to the
// line of sight).
struct InterceptTime {
  float a = 0, c = 0, q = 0, root = 0;
  float t = 0;
  Solution solution = Solution::intercept;
};
InterceptTime intercept_time(float d0, float vo, float vs, float angle, double deg_to_rad);

// Whole hours, whole minutes and seconds of a time in hours.
struct TimeParts {
  float h, m, s;
};
TimeParts split_time(float t);

// The north and east components of the end of two legs (angle, length)
// laid end to end from own ship.
struct MeetingPoint {
  float north = 0, east = 0;
};
MeetingPoint meeting_point(float angle1, float length1, float angle2, float length2, double deg_to_rad);

// The course to a point (north, east), 0 to 360: the single-precision arc
// tangent of east / north put in its quadrant. A point due east or west
// (north exactly 0) gives 90 or 270, due south 180, the origin 0.
float course_to(float north, float east, double deg_to_rad);

}  // namespace orbmeet
