#include "calc/orbmeet/intercept.hpp"

#include <cmath>
#include <limits>

#include "common/degenerate_angles.hpp"
#include "common/no_result.hpp"
#include "common/notation.hpp"

namespace orbmeet {

namespace {
float single(double x) { return static_cast<float>(x); }
}  // namespace

MeetConstants meet_constants() { return MeetConstants{orb::pi_single, double(orb::pi_single) / 180.0}; }

float triangle_angle(float path, float bearing) {
  float angle = single(180.0 - double(path) + double(bearing));
  if (angle > 360.0f) angle = single(double(angle) + -360.0);
  return angle;
}

InterceptTime intercept_time(float d0, float vo, float vs, float angle, double deg_to_rad) {
  InterceptTime r;
  // Each step is stored single; a step past the range of a single ends the
  // solution before it is stored.
  bool fits = true;
  auto store = [&fits](double x, float& to) {
    fits = fits && orb::store_single(x, to);
    return fits;
  };
  store(double(vs) * double(vs) - double(vo) * double(vo), r.a);
  store(-(double(d0) * double(d0)), r.c);
  store(2.0 * double(d0) * double(vo) * std::cos(double(angle) * deg_to_rad), r.q);
  store(double(r.q) * -1.0, r.q);
  if (!fits) {
    r.solution = Solution::too_large;
    return r;
  }
  if (r.c == 0.0f) {
    r.solution = Solution::at_own_position;
    return r;
  }
  if (r.a == 0.0f) {
    // Equal speeds: -q t + c = 0, a positive time only while closing. A
    // path square to the line of sight neither closes nor opens, though
    // pi's single accuracy leaves q a hair from 0.
    if (r.q < 0.0f && !orb::parallel_directions(double(angle) - 90.0)) {
      store(double(r.c) / double(r.q), r.t);
    } else {
      r.solution = Solution::none;
    }
  } else {
    const double discriminant = double(r.q) * double(r.q) - 4.0 * double(r.a) * double(r.c);
    if (discriminant < 0.0) {
      r.solution = Solution::none;
      return r;
    }
    float plus = 0, minus = 0, t1 = 0, t2 = 0;
    store(std::sqrt(discriminant), r.root);
    store(double(r.q) + double(r.root), plus);
    store(double(r.q) - double(r.root), minus);
    store(double(plus) / (double(r.a) * 2.0), t1);
    store(double(minus) / (double(r.a) * 2.0), t2);
    if (t1 > 0.0f && (t2 <= 0.0f || t1 <= t2)) {
      r.t = t1;
    } else if (t2 > 0.0f) {
      r.t = t2;
    } else {
      r.solution = Solution::none;
    }
  }
  if (!fits) r.solution = Solution::too_large;
  return r;
}

TimeParts split_time(float t) {
  const float h = std::trunc(t);
  const float f = single(double(t) - double(h));
  const float m = single(std::trunc(double(f) * 60.0));
  const float g = single(double(f) * 60.0 - double(m));
  return TimeParts{h, m, single(double(g) * 60.0)};
}

MeetingPoint meeting_point(float angle1, float length1, float angle2, float length2, double deg_to_rad) {
  MeetingPoint point;
  for (const auto& [g, l] : {std::pair{angle1, length1}, std::pair{angle2, length2}}) {
    const float w = single(180.0 - (double(g) + 90.0));
    const float dn = single(double(l) * std::sin(double(w) * deg_to_rad));
    const float de = single(double(l) * std::sin(double(g) * deg_to_rad));
    point.north = single(double(point.north) + double(dn));
    point.east = single(double(point.east) + double(de));
  }
  return point;
}

float course_to(float north, float east, double deg_to_rad) {
  if (north == 0.0f) {
    if (east > 0.0f) return 90.0f;
    if (east < 0.0f) return 270.0f;
    return 0.0f;
  }
  if (east == 0.0f) return north < 0.0f ? 180.0f : 0.0f;
  // A quotient past the range of a single has the arc tangent of the
  // largest single: +-90 degrees to single precision.
  const double quotient = double(east) / double(north);
  const float largest = std::numeric_limits<float>::max();
  const float argument = orb::fits_single(quotient) ? single(quotient) : (quotient > 0 ? largest : -largest);
  const float angle = std::atan(argument);
  const float course = single(double(angle) * 1.0 / deg_to_rad);
  if (north > 0.0f && east > 0.0f) return course;
  if (north < 0.0f && east > 0.0f) return single(180.0 - std::fabs(double(course)));
  if (north < 0.0f && east < 0.0f) return single(std::fabs(double(course)) + 180.0);
  return single(360.0 - std::fabs(double(course)));
}

}  // namespace orbmeet
