// The current arithmetic against worked figures and against an independent
// computation: rhumb lines from the isometric latitude atanh(sin(lat)) and
// the distance sqrt(dlat^2 + (q * dlo)^2) with q = dlat / dpsi; the course
// to steer by bisection on the cross-track speed; the course made good as a
// sum of complex numbers.
#include "calc/drift/current.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double dms(double d, double m = 0.0, double s = 0.0) { return d + m / 60.0 + s / 3600.0; }

TEST(MeridionalParts, SphereTable) {
  struct Case {
    double latitude;
    double parts;
  } cases[] = {{0.0, 0.0}, {30.0, 1888.3754238567}, {60.0, 4527.3677574130},
               {-45.0, -3029.9392026316}, {80.0, 8375.1970039993}};
  for (const Case& c : cases) EXPECT_NEAR(drift::meridional_parts(c.latitude), c.parts, 1e-8) << c.latitude;
}

TEST(LongitudeDifference, ShorterWayRoundEastPositive) {
  struct Case {
    double lon1, lon2, expected;
    const char* name;
  } cases[] = {
      {70.0, 60.0, 10.0, "west to a smaller west longitude is east"},
      {60.0, 70.0, -10.0, "and back is west"},
      {179.0, -179.0, -2.0, "179 W to 179 E, west across the 180th"},
      {-179.0, 179.0, 2.0, "179 E to 179 W, east across the 180th"},
      {0.0, 180.0, 180.0, "half way round is +180"},
      {180.0, 0.0, 180.0, "either way, never -180"},
      {10.0, 10.0 + 360.0, 0.0, "a whole turn is no difference"},
      {-10.0, 15.0, -25.0, "10 E to 15 W"},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(drift::angle_difference(c.lon1, c.lon2), c.expected) << c.name;
}

struct SetDriftCase {
  const char* name;
  double dr_lat, dr_lon, fix_lat, fix_lon, hours;
  double set, drift, distance;
};

TEST(SetAndDrift, WorkedAndIndependentFigures) {
  const SetDriftCase cases[] = {
      {"six miles north in two hours", 40.0, 70.0, dms(40, 6), 70.0, 2.0, 0.0, 3.0, 6.0},
      {"west across the 180th", 10.0, dms(179, 30), dms(10, 20), -dms(179, 40), 3.5,
       292.115911, 15.178130, 53.123454},
      {"east across the 180th, south", -dms(20, 10), -dms(179, 50), -dms(19, 40), dms(179, 35),
       dms(6, 20), 47.645371, 7.030904, 44.529056},
      {"south and east", -dms(33, 50), -dms(151, 15), -dms(34, 5), -151.0, 4.25,
       219.673763, 4.585486, 19.488315},
      {"north-easterly, seconds in every entry", dms(45, 12, 30), dms(8, 40, 15), dms(45, 30, 45),
       dms(8, 5, 5), dms(7, 45, 30), 53.551176, 3.959420, 30.718499},
      {"east along the equator", 0.0, 10.0, 0.0, 9.0, 12.0, 90.0, 5.0, 60.0},
      {"west along a parallel", 60.0, 10.0, 60.0, 11.0, 1.0, 270.0, 30.0, 30.0},
      {"south across the equator", 0.5, 20.0, -0.5, 20.0, 5.0, 180.0, 12.0, 60.0},
      {"up to the north pole", dms(89, 30), 40.0, 90.0, 0.0, 1.0, 0.0, 30.0, 30.0},
      {"down from the south pole", -90.0, 0.0, -dms(89, 45), 120.0, 3.0, 0.0, 5.0, 15.0},
      {"away from the north pole", 90.0, 0.0, dms(89, 30), -150.0, 2.0, 180.0, 15.0, 30.0},
      {"the same position", 40.0, 70.0, 40.0, 70.0, 2.0, 0.0, 0.0, 0.0},
      {"the same position named a turn apart", 10.0, 179.0, 10.0, -181.0, 1.0, 0.0, 0.0, 0.0},
  };
  for (const SetDriftCase& c : cases) {
    const drift::SetAndDrift r = drift::set_and_drift(c.dr_lat, c.dr_lon, c.fix_lat, c.fix_lon, c.hours);
    EXPECT_NEAR(r.set, c.set, 1e-6) << c.name;
    EXPECT_NEAR(r.drift, c.drift, 1e-6) << c.name;
    EXPECT_NEAR(r.distance, c.distance, 1e-6) << c.name;
  }
}

TEST(SetAndDrift, PolesAndParallelsStayFinite) {
  // A converted 90 deg lies a hundredth of a second beyond the pole; it is
  // taken as the pole itself. Both DR and fix at one pole: no current.
  const double beyond_pole = 90.0 + 0.01 / 3600.0;
  const drift::SetAndDrift at_pole = drift::set_and_drift(beyond_pole, 10.0, beyond_pole, 100.0, 1.0);
  EXPECT_EQ(at_pole.set, 0.0);
  EXPECT_EQ(at_pole.drift, 0.0);
  const drift::SetAndDrift to_pole = drift::set_and_drift(dms(89, 59), 10.0, beyond_pole, 10.0, 1.0);
  EXPECT_EQ(to_pole.set, 0.0);
  EXPECT_NEAR(to_pole.distance, 1.0, 1e-6);
  // Latitudes a hair apart run along the parallel: 60 minutes of longitude
  // west on the 60th parallel is 30 miles, the set 270.
  const drift::SetAndDrift hair = drift::set_and_drift(60.0, 10.0, 60.0 + 1e-10, 11.0, 1.0);
  EXPECT_NEAR(hair.set, 270.0, 1e-9);
  EXPECT_NEAR(hair.distance, 30.0, 1e-6);
  // Latitudes just far enough apart for the general formula still give the
  // departure along the parallel; the difference of meridional parts loses
  // digits to cancellation there, but stays far inside the printed
  // hundredth of a mile.
  const drift::SetAndDrift near_parallel = drift::set_and_drift(60.0, 10.0, 60.0 + 1e-8, 11.0, 1.0);
  // The fix lies 1e-8 deg north: dpsi = 1e-8 * 60 * sec 60 = 1.2e-6 minutes
  // against 60 minutes west, so the set is 270 + atan(1.2e-6 / 60).
  const double expected_set = 270.0 + std::atan(1.2e-6 / 60.0) * 180.0 / 3.14159265358979;
  EXPECT_NEAR(near_parallel.set, expected_set, 1e-9);
  EXPECT_NEAR(near_parallel.distance, 30.0, 1e-3);
}

struct SteerCase {
  const char* name;
  double course, speed, set, drift;
  drift::Steering::Outcome outcome;
  double steer, made_good;
};

TEST(CourseToSteer, WorkedAndIndependentFigures) {
  using Outcome = drift::Steering::Outcome;
  const SteerCase cases[] = {
      {"090 at 10 knots, current 000 at 2", 90.0, 10.0, 0.0, 2.0, Outcome::steer, 101.536959, 9.797959},
      {"current on the port bow", 45.0, 8.0, 315.0, 3.0, Outcome::steer, 67.024313, 7.416198},
      {"nearly as strong as the boat", 200.0, 5.0, 110.0, 4.9, Outcome::steer, 278.521659, 0.994987},
      {"steered across north", 350.0, 6.0, 80.0, 2.5, Outcome::steer, 325.375682, 5.454356},
      {"current from dead ahead", 10.0, 12.0, 190.0, 1.5, Outcome::steer, 10.0, 10.5},
      {"seconds in the course and set", dms(123, 20, 15), 9.5, dms(33, 10), 1.75, Outcome::steer,
       133.952560, 9.332208},
      {"no current", 270.0, 7.0, 45.0, 0.0, Outcome::steer, 270.0, 7.0},
      {"cross-current stronger than the boat", 90.0, 5.0, 0.0, 6.0, Outcome::too_strong, 0.0, 0.0},
      {"head current stronger than the boat", 90.0, 3.0, 270.0, 4.0, Outcome::no_progress, 0.0, 0.0},
      {"head current as strong as the boat", 90.0, 3.0, 270.0, 3.0, Outcome::no_progress, 0.0, 0.0},
      {"held, but pushed back", 90.0, 5.0, 225.0, 6.0, Outcome::no_progress, 0.0, 0.0},
      {"cross-current exactly the boat's speed", 90.0, 5.0, 0.0, 5.0, Outcome::no_progress, 0.0, 0.0},
  };
  for (const SteerCase& c : cases) {
    const drift::Steering r = drift::course_to_steer(c.course, c.speed, c.set, c.drift);
    EXPECT_EQ(r.outcome, c.outcome) << c.name;
    if (c.outcome != Outcome::steer) continue;
    EXPECT_NEAR(r.course, c.steer, 1e-6) << c.name;
    EXPECT_NEAR(r.speed_made_good, c.made_good, 1e-6) << c.name;
  }
}

TEST(MadeGood, WorkedAndIndependentFigures) {
  struct Case {
    const char* name;
    double course, speed, set, drift;
    double made_good_course, made_good_speed;
  } cases[] = {
      {"000 at 6, current 090 at 2", 0.0, 6.0, 90.0, 2.0, 18.434949, 6.324555},
      {"seconds in the course and set", dms(225, 30), 7.5, dms(312, 45), 2.25, 241.957280, 7.932954},
      {"carried across north", 350.0, 5.0, 60.0, 3.0, 15.070870, 6.652864},
      {"no current", 180.0, 3.0, 170.0, 0.0, 180.0, 3.0},
      {"current dead astern", 30.0, 4.0, 30.0, 1.5, 30.0, 5.5},
      // The current cancels the boat exactly: no way, course 0.
      {"stopped dead", 270.0, 4.0, 90.0, 4.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const drift::MadeGood r = drift::made_good(c.course, c.speed, c.set, c.drift);
    EXPECT_NEAR(r.course, c.made_good_course, 1e-6) << c.name;
    EXPECT_NEAR(r.speed, c.made_good_speed, 1e-6) << c.name;
  }
}

}  // namespace
