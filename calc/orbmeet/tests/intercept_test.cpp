// The intercept arithmetic: the triangle angle, the time equation and its
// degenerate forms, the course's quadrants.
#include "calc/orbmeet/intercept.hpp"

#include <gtest/gtest.h>

namespace {

using orbmeet::Solution;

// Computed before the tests run, so angles are converted with the program's own factor.
const orbmeet::MeetConstants k = orbmeet::meet_constants();

// The angle loses one turn at most: path 90 and bearing 300 give 390, so 30, while path -200 and
// bearing 360 give 740, which stays at 380.
TEST(Intercept, TriangleAngle) {
  EXPECT_EQ(k.pi, 3.14159274f);
  struct Case {
    float path, bearing, angle;
  } cases[] = {{360, 90, -90}, {90, 300, 390 - 360}, {45, 45, 180}, {270, 90, 0}, {0, 360, 180}, {-200, 360, 380}};
  for (const Case& c : cases) EXPECT_EQ(orbmeet::triangle_angle(c.path, c.bearing), c.angle) << c.path << "," << c.bearing;
}

// For the slower ship closing, a = -300, q = -400 and c = -100, so the roots are 1/3 and 1 hour
// and the earlier is expected. With equal speeds closing a = 0 and t = -100 / -200 = 0.5. A
// stopped own ship met head-on has the double root 1, where the discriminant is exactly zero.
TEST(Intercept, TimeEquation) {
  struct Case {
    const char* name;
    float d0, vo, vs, path, bearing;
    Solution solution;
    float t;  // hours, when there is an intercept
  } cases[] = {
      {"own ship faster", 10, 10, 20, 360, 90, Solution::intercept, 0.57735026f},
      {"equal speeds, closing: linear", 10, 10, 10, 270, 90, Solution::intercept, 0.5f},
      {"equal speeds, opening", 10, 10, 10, 90, 90, Solution::none, 0},
      {"equal speeds, crossing ahead", 10, 10, 10, 0, 90, Solution::none, 0},
      {"slower, negative discriminant", 10, 20, 5, 360, 90, Solution::none, 0},
      {"slower, both times negative", 10, 20, 10, 45, 45, Solution::none, 0},
      {"slower, closing: the earlier of two times", 10, 20, 10, 270, 90, Solution::intercept, 0.33333334f},
      {"own ship stopped, object coming on", 10, 10, 0, 270, 90, Solution::intercept, 1.0f},
      {"own ship stopped, object passing", 10, 10, 0, 360, 90, Solution::none, 0},
      {"zero distance", 0, 10, 20, 90, 90, Solution::at_own_position, 0},
      {"zero distance, equal speeds", 0, 10, 10, 90, 90, Solution::at_own_position, 0},
      {"distance squared past a single", 3e38f, 10, 20, 90, 90, Solution::too_large, 0},
      {"speed squared past a single", 10, 10, 3e20f, 90, 90, Solution::too_large, 0},
  };
  for (const Case& c : cases) {
    const float angle = orbmeet::triangle_angle(c.path, c.bearing);
    const orbmeet::InterceptTime r = orbmeet::intercept_time(c.d0, c.vo, c.vs, angle, k.deg_to_rad);
    EXPECT_EQ(r.solution, c.solution) << c.name;
    // In the other rows t is only a filler, so it is compared for an intercept alone.
    if (c.solution == Solution::intercept) {
      EXPECT_FLOAT_EQ(r.t, c.t) << c.name;
    }
  }
}

TEST(Intercept, TimeSplit) {
  struct Case {
    float t, h, m, s;
  } cases[] = {{1, 1, 0, 0}, {0.5f, 0, 30, 0}, {2.75f, 2, 45, 0}, {0.25f / 60, 0, 0, 15}};
  for (const Case& c : cases) {
    const orbmeet::TimeParts p = orbmeet::split_time(c.t);
    EXPECT_EQ(p.h, c.h) << c.t;
    EXPECT_EQ(p.m, c.m) << c.t;
    // Hours and minutes must come out exact; only the seconds may carry single-precision rounding,
    // as 0.25 / 60 hours does for 15 seconds.
    EXPECT_NEAR(p.s, c.s, 1e-3) << c.t;
  }
}

// The quotient east / north is 1 for both (1, 1) and (-1, -1), so the signs must tell 45 from 225.
// With north at 0 there is no quotient to take, hence the rows on the axes.
TEST(Intercept, CourseQuadrantsAndAxes) {
  struct Case {
    const char* name;
    float north, east;
    float course;
  } cases[] = {
      {"north-east", 1, 1, 45},        {"south-east", -1, 1, 135},   {"south-west", -1, -1, 225},
      {"north-west", 1, -1, 315},      {"due east, north exactly 0", 0, 20, 90},
      {"due west, north exactly 0", 0, -20, 270}, {"due north", 5, 0, 0},
      {"due south", -5, 0, 180},       {"own position", 0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(orbmeet::course_to(c.north, c.east, k.deg_to_rad), c.course, 1e-4) << c.name;
}

// The exact zero matters because course_to gives 90 or 270 on it; a tiny remainder from the cosine
// of 90 degrees would miss that case.
TEST(Intercept, MeetingPointOfTwoLegs) {
  // Object 10 due east, running 5.7735 due north.
  const orbmeet::MeetingPoint p = orbmeet::meeting_point(90, 10, 360, 5.7735f, k.deg_to_rad);
  EXPECT_NEAR(p.north, 5.7735, 1e-5);
  EXPECT_NEAR(p.east, 10.0, 1e-5);
  // Bearing 90 and path 90: both north components are exactly 0.
  EXPECT_EQ(orbmeet::meeting_point(90, 10, 90, 10, k.deg_to_rad).north, 0.0f);
}

}  // namespace
