// The great circle's direct and inverse problems: each undoes the other (the
// inverse taken from the north-east-up components, the direct by the
// spherical triangle), and the quarter turns come out where the sphere puts
// them.
#include "fix/model/sphere.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace orbfix {
namespace {

TEST(GreatCircle, TheDirectProblemReachesWhatTheInverseMeasures) {
  struct Case {
    Position from;
    double course_deg, distance_nm;
  } cases[] = {
      {{37.79, 122.47}, 302.9, 4479.7},  // across the North Pacific
      {{-33.9, -18.4}, 135.0, 1200.0},   // from the Cape of Good Hope, east longitude
      {{10.0, 179.5}, 80.0, 300.0},      // across the 180th meridian
      {{50.0, 5.0}, 0.0, 1800.0},        // up a meridian past nothing
      {{-5.0, 60.0}, 225.0, 7000.0},     // most of a hemisphere away
  };
  for (const Case& c : cases) {
    const Position to = great_circle_direct(c.from, c.course_deg, c.distance_nm);
    const CourseDistance back = great_circle_inverse(c.from, to);
    EXPECT_NEAR(back.distance_nm, c.distance_nm, 1e-7) << c.course_deg;
    EXPECT_NEAR(back.course_deg, c.course_deg, 1e-9) << c.course_deg;
    EXPECT_GT(to.lon_w, -180.0);
    EXPECT_LE(to.lon_w, 180.0);
  }
}

TEST(GreatCircle, QuarterTurnsOnTheEquatorAndTheMeridian) {
  // A quarter of the equator east of Greenwich is 90 E (west -90); 60
  // degrees up the meridian is 60 N; past the pole the meridian goes on
  // down the far side.
  const Position east = great_circle_direct({0, 0}, 90, 5400);
  EXPECT_NEAR(east.lat_n, 0, 1e-12);
  EXPECT_NEAR(east.lon_w, -90, 1e-12);
  const Position north = great_circle_direct({0, 30}, 0, 3600);
  EXPECT_NEAR(north.lat_n, 60, 1e-12);
  EXPECT_NEAR(north.lon_w, 30, 1e-12);
  const Position over = great_circle_direct({80, 30}, 0, 1200);
  EXPECT_NEAR(over.lat_n, 80, 1e-9);
  EXPECT_NEAR(over.lon_w, -150, 1e-9);
  const CourseDistance none = great_circle_inverse({20, 40}, {20, 40});
  EXPECT_EQ(none.distance_nm, 0);
  EXPECT_EQ(none.course_deg, 0);
}

}  // namespace
}  // namespace orbfix
