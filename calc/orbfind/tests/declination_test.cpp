// The declination from altitude, latitude and bearing.
#include "calc/orbfind/declination.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Declination, WholeDegreesOfWorkedSights) {
  const orbfind::FinderConstants k = orbfind::finder_constants();
  EXPECT_EQ(k.pi, 3.14159274f);
  // With altitude and latitude 0 the sine is just the cosine of the bearing, so 95.5 gives a
  // declination of -5.5. Expecting -5 there separates truncation from rounding down, which would
  // give -6.
  struct Case {
    const char* name;
    float altitude, latitude, bearing;
    float degrees;
  } cases[] = {
      {"horizon, due east from 45 N", 0, 45, 90, 0},
      {"horizon, equator, bearing 95.5: -5.5", 0, 0, 95.5f, -5},
      {"horizon, equator, bearing 105.7: -15.7", 0, 0, 105.7f, -15},
      {"horizon, equator, bearing 148.5: -58.5", 0, 0, 148.5f, -58},
      {"horizon, equator, bearing 66.5: 23.5", 0, 0, 66.5f, 23},
      {"altitude 75 due south from 45 30 20 S", 75, -45.505556f, 180, -60},
      {"sine exactly 1", 0, 0, 0, 90},
      {"sine exactly -1", 0, 0, 180, -90},
      {"zenith at the pole", 90, 90, 0, 90},
  };
  for (const Case& c : cases) {
    const float s = orbfind::declination_sine(c.altitude, c.latitude, c.bearing, k.deg_to_rad);
    const float d = orbfind::declination_degrees(orbfind::declination_from_sine(s, k.deg_to_rad));
    EXPECT_EQ(d, c.degrees) << c.name;
    // Due east from the horizon, single-precision pi makes the cosine of 90 degrees slightly
    // negative, so the truncation yields -0. That compares equal to 0, so only the sign bit can
    // show it.
    if (c.degrees == 0) {
      EXPECT_FALSE(std::signbit(d)) << c.name << ": negative zero";
    }
  }
}

TEST(Declination, SineBeyondOneGivesNinety) {
  const double deg_to_rad = orbfind::finder_constants().deg_to_rad;
  // Just past 1 the term 1 - s*s is negative and its root would be NaN, so the limit must be
  // handled apart from the formula.
  EXPECT_EQ(orbfind::declination_from_sine(1.0000001f, deg_to_rad), 90.0f);
  EXPECT_EQ(orbfind::declination_from_sine(-1.0f, deg_to_rad), -90.0f);
  EXPECT_NEAR(orbfind::declination_from_sine(0.5f, deg_to_rad), 30.0f, 1e-4);
}

}  // namespace
