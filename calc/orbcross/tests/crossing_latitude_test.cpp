// The arithmetic of the great-circle latitude at a given longitude.
#include "calc/orbcross/crossing_latitude.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using orbcross::Cross;

Cross computed(float lat1, float lo1, float lat2, float lo2, float lo_x, std::string_view* notice = nullptr) {
  Cross c;
  c.set_constants();
  c.lat1 = lat1;
  c.lo1 = lo1;
  c.lat2 = lat2;
  c.lo2 = lo2;
  c.lo_x = lo_x;
  c.convert_entries();
  const std::string_view n = c.compute_latitude();
  if (notice) *notice = n;
  return c;
}

TEST(CrossingLatitude, WorkedLatitudes) {
  struct Case {
    const char* name;
    float lat1, lo1, lat2, lo2, lo_x;
    double lat_x;
  } cases[] = {
      // tan latX = sqrt(2): the arc tangent of the root of two.
      {"halfway along 45 north", 45, 0, 45, 90, 45, 54.73562},
      {"40,70 to 50,5 at 20", 40, 70, 50, 5, 20, 51.27167},
      {"at the departure's longitude", 40, 70, 50, 5, 70, 40.0},
      {"at the destination's longitude", 40, 70, 50, 5, 5, 50.0},
      {"from the equator, at 30", 0, 0, 30, 90, 30, 16.10211},
      {"from the equator, at 60", 0, 0, 30, 90, 60, 26.56505},
      {"southern", -45, 0, -45, 90, 45, -54.73562},
      // Only differences of longitude enter: the same circle turned 100
      // degrees east gives the same latitude.
      {"shifted into east longitudes", 40, -30, 50, -95, -80, 51.27167},
  };
  for (const Case& c : cases) {
    std::string_view notice = "unset";
    const Cross x = computed(c.lat1, c.lo1, c.lat2, c.lo2, c.lo_x, &notice);
    EXPECT_TRUE(notice.empty()) << c.name;
    EXPECT_NEAR(x.lat_x, c.lat_x, 0.00002) << c.name;
  }
}

TEST(CrossingLatitude, SinglePrecisionDegreeFactor) {
  Cross c;
  c.set_constants();
  EXPECT_EQ(double(c.deg_to_rad), double(0.017453292f));
  EXPECT_EQ(c.r(90.0), static_cast<float>(90.0 * double(0.017453292f)));
}

TEST(CrossingLatitude, NoLatitudeOnAMeridian) {
  struct Case {
    const char* name;
    float lat1, lo1, lat2, lo2, lo_x;
  } cases[] = {
      {"equal longitudes", 40, 70, 50, 70, 20},
      {"longitudes 180 apart", 40, 70, 50, -110, 20},
      {"longitudes 360 apart", 40, 10, 50, -350, 20},
      {"departure at the north pole", 90, 0, 40, 70, 20},
      {"destination at the south pole", 10, 0, -90, 70, 20},
  };
  for (const Case& c : cases) {
    std::string_view notice;
    computed(c.lat1, c.lo1, c.lat2, c.lo2, c.lo_x, &notice);
    EXPECT_EQ(notice, orbcross::meridian_notice) << c.name;
  }
  // A small difference of longitude is a steep circle, not a meridian.
  std::string_view notice = "unset";
  const Cross x = computed(40, 70, 50, 70.01f, 80, &notice);
  EXPECT_TRUE(notice.empty());
  EXPECT_TRUE(std::isfinite(x.lat_x));
}

}  // namespace
