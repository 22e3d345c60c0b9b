// Angles reduced to one turn, the difference of two angles and the
// trigonometric functions in degrees.
#include "common/angles.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(To360, ReducesToZeroUpTo360) {
  struct Case {
    double degrees;
    double expected;
  } cases[] = {{0.0, 0.0},    {90.0, 90.0}, {360.0, 0.0},  {450.0, 90.0}, {-90.0, 270.0},
               {-360.0, 0.0}, {720.5, 0.5}, {-1e-20, 0.0}, {-0.0, 0.0},   {359.5, 359.5}};
  for (const Case& c : cases) {
    const double r = orb::to_360(c.degrees);
    EXPECT_EQ(r, c.expected) << c.degrees;
    EXPECT_FALSE(std::signbit(r)) << c.degrees;
  }
}

TEST(To180, ReducedToHalfOpenRange) {
  struct Case {
    double in, out;
  } cases[] = {{190.0, -170.0}, {-180.0, 180.0}, {180.0, 180.0}, {540.0, 180.0},
               {-190.0, 170.0}, {-0.0, 0.0},     {359.5, -0.5}};
  for (const Case& c : cases) EXPECT_EQ(orb::to_180(c.in), c.out) << c.in;
  EXPECT_FALSE(std::signbit(orb::to_180(-0.0)));
}

// A line's direction: z and z + 180 are one line, held as 0 <= z < 180;
// the turn between two lines the shorter way, -90..90.
TEST(LineDirection, FoldedOntoAHalfTurn) {
  const double under_180 = std::nextafter(180.0, 0.0);
  struct Case {
    double in, out;
  } cases[] = {{0.0, 0.0},   {180.0, 0.0},   {360.0, 0.0},   {-30.0, 150.0},         {-180.0, 0.0},
               {-0.0, 0.0},  {-1e-20, 0.0},  {179.5, 179.5}, {under_180, under_180}, {-179.5, 0.5},
               {90.0, 90.0}, {540.25, 0.25}, {359.5, 179.5}};
  for (const Case& c : cases) {
    const double r = orb::line_direction(c.in);
    EXPECT_EQ(r, c.out) << c.in;
    EXPECT_FALSE(std::signbit(r)) << c.in;
  }
  struct Turn {
    double a, b, turn;
  } turns[] = {{170.0, 10.0, -20.0}, {10.0, 170.0, 20.0}, {350.0, 10.0, -20.0}, {200.0, 10.0, 10.0},
               {45.0, 45.0, 0.0},    {225.0, 45.0, 0.0},  {100.0, 10.0, 90.0},  {-0.0, 0.0, 0.0}};
  for (const Turn& t : turns) {
    const double r = orb::line_direction_difference(t.a, t.b);
    EXPECT_EQ(r, t.turn) << t.a << " from " << t.b;
    EXPECT_FALSE(t.turn == 0 && std::signbit(r)) << t.a << " from " << t.b << " gives -0";
  }
}

TEST(AngleDifference, ShorterWayRoundWithoutOverflow) {
  EXPECT_EQ(orb::angle_difference(179.0, -179.0), -2.0);  // 179 W to 179 E: 2 degrees to the west
  EXPECT_EQ(orb::angle_difference(-179.0, 179.0), 2.0);
  EXPECT_EQ(orb::angle_difference(70.0, 5.0), 65.0);
  // Their plain difference would be infinite: 1.7e308 is 152 degrees past a
  // whole number of turns (exact decimal arithmetic), so the difference is
  // 304, that is -56.
  EXPECT_EQ(orb::angle_difference(1.7e308, -1.7e308), -56.0);
}

}  // namespace
