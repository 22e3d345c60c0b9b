// Rhumb-line sailings to the printed digit.
#include "calc/orbloxo/rhumb.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/notation.hpp"
#include "common/print_template.hpp"

namespace {

const orbloxo::RhumbConstants k = orbloxo::rhumb_constants();

// The result line for two positions typed as packed angles.
std::string sail(double lat1, double lo1, double lat2, double lo2) {
  const orbloxo::RhumbLine r =
      orbloxo::rhumb_line(orb::packed_to_decimal(lat1), orb::packed_to_decimal(lo1), orb::packed_to_decimal(lat2),
                          orb::packed_to_decimal(lo2), k);
  return orb::format_template("COURSE = ###.#  DISTANCE = ####.#", {r.course, r.dist});
}

TEST(Rhumb, Constants) {
  EXPECT_EQ(k.pi, 3.1415927410125732);
  EXPECT_EQ(k.deg_to_rad, 3.1415927410125732 / 180.0);
  EXPECT_EQ(k.ecc, 0.081995945);
}

TEST(Rhumb, SailingsToThePrintedDigit) {
  struct Case {
    const char* name;
    double lat1, lo1, lat2, lo2;
    const char* line;
  } cases[] = {
      {"40,70 to 35,60", 40, 70, 35, 60, "COURSE = 122.1  DISTANCE =  564.1"},
      {"equator, destination west", 0, 0, 0, 10, "COURSE = 270.0  DISTANCE =  600.0"},
      {"parallel of 10 N, destination east", 10, 10, 10, 0, "COURSE =  90.0  DISTANCE =  590.9"},
      {"meridian, north", 0, 0, 10, 0, "COURSE = 360.0  DISTANCE =  600.0"},
      {"meridian, south", 0, 0, -10, 0, "COURSE = 180.0  DISTANCE =  600.0"},
      {"same point", 40, 70, 40, 70, "COURSE =   0.0  DISTANCE =    0.0"},
      {"across 180, eastward", 10, 170, 20, -170, "COURSE = 297.3  DISTANCE = 1310.2"},
      {"across 180, westward", 10, -170, 20, 170, "COURSE =  62.7  DISTANCE = 1310.2"},
      {"across 180 on the equator", 0, 179, 0, -179, "COURSE = 270.0  DISTANCE =  120.0"},
      {"packed minutes and seconds", 40.3015, 70.1530, 35.4545, 60.0015, "COURSE = 120.4  DISTANCE =  562.9"},
      {"Sydney to Los Angeles the short way", -33.5, -151.1, 34.03, 118.15, "COURSE =  51.6  DISTANCE = 6556.3"},
      {"from next to the north pole", 89.5959, 0, 0, 0, "COURSE = 180.0  DISTANCE = 5400.0"},
      {"from next to the south pole", -89.5959, 0, 0, 0, "COURSE = 360.0  DISTANCE = 5400.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(sail(c.lat1, c.lo1, c.lat2, c.lo2), c.line) << c.name;
}

TEST(Rhumb, LongitudeDifferenceTheShorterWay) {
  struct Case {
    double lo1, lo2, dlon;
  } cases[] = {
      {70, 60, 10},     {0, 10, -10},     {170, -170, -20}, {-170, 170, 20},
      {179, -179, -2},  {180, -180, 0},   {0, 180, 180},    {0, -180, 180},
      {720, 0, 0},
      // 1e308 is 296 past a whole number of turns: 296 + 296 = 592, or -128.
      {1e308, -1e308, -128},
  };
  for (const Case& c : cases) {
    const double d = orbloxo::angle_difference(c.lo1, c.lo2);
    EXPECT_NEAR(d, c.dlon, 1e-9) << c.lo1 << " to " << c.lo2;
    EXPECT_TRUE(d > -180.0 && d <= 180.0) << c.lo1 << " to " << c.lo2;
  }
}

TEST(Rhumb, LatitudesAtOrBeyondThePoles) {
  struct Case {
    double latitude;
    bool within;
  } cases[] = {
      {0, true},      {89.9999, true},   {-89.9999, true}, {-89.9999999, true},
      {90, false},    {-90, false},      {90.0000028, false}, {120, false}, {-1e300, false},
      // So near the north pole that pi's single accuracy turns the term's
      // cosine negative.
      {89.9999999, false},
  };
  for (const Case& c : cases) EXPECT_EQ(orbloxo::latitude_within_poles(c.latitude, k), c.within) << c.latitude;
}

}  // namespace
