// The arithmetic of the dead-reckoning position.
#include "calc/orbtrack/dead_reckoning.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "common/no_result.hpp"

namespace {

using orbtrack::Track;

Track computed(float lat, float lo, float course, float dist, std::string_view* notice = nullptr) {
  Track t;
  t.set_constants();
  t.lat1 = lat;
  t.lo1 = lo;
  t.course = course;
  t.dist = dist;
  t.convert_entries();
  const std::string_view n = t.compute_position();
  if (notice) *notice = n;
  return t;
}

TEST(DeadReckoning, ConstantsFromTheSinglePrecisionPi) {
  Track t;
  t.set_constants();
  EXPECT_EQ(t.pi, 3.14159274f);
  EXPECT_EQ(t.deg_to_rad, double(3.14159274f) / 180.0);
  EXPECT_EQ(t.rad_to_deg, 180.0 / double(3.14159274f));
  EXPECT_EQ(double(t.ecc), double(0.0824834f));
}

TEST(DeadReckoning, WorkedPositions) {
  struct Case {
    const char* name;
    float lat, lo, course, dist;
    double lat2, lo2;
    bool parallel;
  } cases[] = {
      {"course 30 for 100 miles", 40.0f, 70.0f, 30.0f, 100.0f, 41.44338, 68.90469, false},
      {"due east 120 miles", 40.0f, 70.0f, 90.0f, 120.0f, 40.0, 67.38918, true},
      {"due west 120 miles", 40.0f, 70.0f, 270.0f, 120.0f, 40.0, 72.61082, true},
      {"east of Greenwich, due east", 10.0f, -10.0f, 90.0f, 120.0f, 10.0, 347.96915, true},
      // A course 300 from 179 deg 30 min west passes the 180th meridian:
      // 183.30 west is 176.70 east.
      {"across the 180th meridian westward", 40.0f, 179.30f, 300.0f, 200.0f, 41.66667, -176.69920, false},
      {"across the 180th meridian eastward", 40.0f, -179.30f, 60.0f, 200.0f, 41.66667, 176.69920, false},
  };
  for (const Case& c : cases) {
    std::string_view notice = "unset";
    const Track t = computed(c.lat, c.lo, c.course, c.dist, &notice);
    EXPECT_TRUE(notice.empty()) << c.name;
    EXPECT_NEAR(t.lat2, c.lat2, 0.00001) << c.name;
    EXPECT_NEAR(t.lo2, c.lo2, 0.00001) << c.name;
    EXPECT_EQ(t.cc == 0.0f, c.parallel) << c.name;
  }
}

TEST(DeadReckoning, DueEastOrWestWindow) {
  // |cos C| <= 0.0001 is due east or west: about 0.0057 degree either side.
  struct Case {
    float course;
    bool parallel;
  } cases[] = {{89.995f, true}, {90.0057f, true}, {89.99f, false}, {90.006f, false},
               {269.995f, true}, {270.006f, false}, {0.0f, false},   {180.0f, false}};
  for (const Case& c : cases) {
    const Track t = computed(40.0f, 70.0f, c.course, 100.0f);
    EXPECT_EQ(t.cc == 0.0f, c.parallel) << c.course;
  }
}

TEST(DeadReckoning, MeridionalFactorMatchesTheClosedForm) {
  Track t;
  t.set_constants();
  const double e = 0.0824834;
  for (float phi : {-60.0f, -10.0f, 0.0f, 30.0f, 41.44338f, 75.0f}) {
    const double p = double(phi) * std::numbers::pi / 180.0;
    const double es = e * std::sin(p);
    const double expected = std::tan(std::numbers::pi / 4 - p / 2) / std::pow((1 - es) / (1 + es), e / 2);
    EXPECT_NEAR(t.meridional_factor(phi), expected, 2e-6 * expected) << phi;
  }
}

TEST(DeadReckoning, RectToPolarQuadrants) {
  Track t;
  t.set_constants();
  struct Case {
    float x, y;
    double degrees;
  } cases[] = {{1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {1, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(t.rect_to_polar({c.x, c.y}), c.degrees, 0.00002) << c.x << "," << c.y;
  }
  // Round trip of polar_to_rect through the whole circle, any sign.
  for (float a : {10.0f, 100.0f, 200.0f, 350.0f, -10.0f, -200.0f, 725.0f}) {
    const double expected = std::fmod(std::fmod(double(a), 360.0) + 360.0, 360.0);
    EXPECT_NEAR(t.rect_to_polar(t.polar_to_rect(1.0f, a)), expected, 0.0001) << a;
  }
}

TEST(DeadReckoning, WrapLongitude) {
  struct Case {
    float in, out;
  } cases[] = {{184.0f, -176.0f}, {-190.0f, 170.0f}, {180.0f, 180.0f}, {-180.0f, 180.0f},
               {540.0f, 180.0f},  {-11.0f, -11.0f},  {0.0f, 0.0f},     {725.5f, 5.5f},
               {-359.5f, 0.5f}};
  for (const Case& c : cases) EXPECT_EQ(orbtrack::wrap_longitude(c.in), c.out) << c.in;
}

TEST(DeadReckoning, NoPositionAtOrPastAPole) {
  struct Case {
    const char* name;
    float lat, lo, course, dist;
    std::string_view notice;
  } cases[] = {
      {"north past the pole", 80.0f, 10.0f, 0.0f, 900.0f, orbtrack::pole_notice},
      {"south onto the pole", -89.0f, 20.0f, 180.0f, 60.0f, orbtrack::pole_notice},
      // 89 deg 59 min south, half a mile on: the sine of the latitude rounds
      // to -1 and the meridional factor divides by zero.
      {"within a minute of the south pole", -89.59f, 0.0f, 180.0f, 0.5f, orbtrack::pole_notice},
      {"from the north pole", 90.0f, 0.0f, 180.0f, 60.0f, orbtrack::pole_notice},
      {"due east at the pole", 90.0f, 0.0f, 90.0f, 60.0f, orbtrack::pole_notice},
      {"departure beyond the pole", 95.0f, 0.0f, 0.0f, 10.0f, orbtrack::pole_notice},
      {"due east, vast distance near the pole", 89.5959f, 0.0f, 90.0f, 3e38f, orb::too_large_notice},
      {"due east, longitude beyond single precision", 0.0f, 3.4e38f, 270.0f, 3.4e38f,
       orb::too_large_notice},
      // West from the largest single by 1e30 degrees of longitude: beyond
      // it by less than half a unit of its last place, which a store alone
      // rounds back to the largest single.
      {"due west, a hair beyond a single", 0.0f, std::numeric_limits<float>::max(), 270.0f, 6e31f,
       orb::too_large_notice},
  };
  for (const Case& c : cases) {
    std::string_view notice;
    computed(c.lat, c.lo, c.course, c.dist, &notice);
    EXPECT_EQ(notice, c.notice) << c.name;
  }
  // Close to the pole but short of it there is a position.
  std::string_view notice = "unset";
  const Track t = computed(-89.0f, 20.0f, 180.0f, 59.0f, &notice);
  EXPECT_TRUE(notice.empty());
  EXPECT_NEAR(t.lat2, -89.98333, 0.00001);
}

}  // namespace
