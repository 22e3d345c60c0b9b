// Directions reduced to 0..360 and the rule that 360.0 is shown as 0.0.
#include "common/direction.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/print_template.hpp"

namespace {

TEST(Direction, ReducesToZeroUpTo360) {
  struct Case {
    double degrees;
    double expected;
  } cases[] = {{0.0, 0.0},     {90.0, 90.0},    {360.0, 0.0},  {450.0, 90.0},
               {-90.0, 270.0}, {-360.0, 0.0},   {720.5, 0.5},  {-1e-20, 0.0},
               {-0.0, 0.0},    {359.5, 359.5}};
  for (const Case& c : cases) {
    const double r = orb::direction_0_360(c.degrees);
    EXPECT_EQ(r, c.expected) << c.degrees;
    EXPECT_FALSE(std::signbit(r)) << c.degrees;
  }
}

TEST(Direction, NeverPrintsAs360) {
  struct Case {
    double degrees;
    int places;
    const char* printed;
  } cases[] = {
      {359.96, 1, "0.0"},   {359.94, 1, "359.9"}, {-0.01, 1, "0.0"},   {-0.06, 1, "359.9"},
      {359.996, 2, "0.00"}, {359.994, 2, "359.99"}, {360.04, 1, "0.0"}, {101.537, 1, "101.5"},
      // 359.95 is held just below its digits, so the template shows 359.9
      // and the value is kept.
      {359.95, 1, "359.9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(orb::format_fixed(orb::display_direction(c.degrees, c.places), c.places), c.printed)
        << c.degrees;
  }
}

}  // namespace

namespace {

TEST(Angle180, ReducedToHalfOpenRange) {
  struct Case {
    double in, out;
  } cases[] = {{190.0, -170.0}, {-180.0, 180.0}, {180.0, 180.0}, {540.0, 180.0},
               {-190.0, 170.0}, {-0.0, 0.0},     {359.5, -0.5}};
  for (const Case& c : cases) EXPECT_EQ(orb::angle_180(c.in), c.out) << c.in;
  EXPECT_FALSE(std::signbit(orb::angle_180(-0.0)));
}

TEST(LongitudeDifference, ShorterWayRoundWithoutOverflow) {
  EXPECT_EQ(orb::longitude_difference(179.0, -179.0), -2.0);  // 179 W to 179 E: 2 degrees to the west
  EXPECT_EQ(orb::longitude_difference(-179.0, 179.0), 2.0);
  EXPECT_EQ(orb::longitude_difference(70.0, 5.0), 65.0);
  // Their plain difference would be infinite: 1.7e308 is 152 degrees past a
  // whole number of turns (exact decimal arithmetic), so the difference is
  // 304, that is -56.
  EXPECT_EQ(orb::longitude_difference(1.7e308, -1.7e308), -56.0);
}

}  // namespace
