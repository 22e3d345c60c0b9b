// The arithmetic of great-circle distance and initial course.
#include "calc/orbarc/great_circle.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/notation.hpp"

namespace {

using orbarc::Arc;

// Runs the steps in the order a caller must keep: constants, then entries, then conversion, then
// the computation. The positions are in packed notation, so 40.0001 means 40 degrees and one
// second of arc. The notice is copied out only through a non-null pointer.
Arc computed(float lat1, float lo1, float lat2, float lo2, std::string_view* notice = nullptr) {
  Arc a;
  a.set_constants();
  a.lat1 = lat1;
  a.lo1 = lo1;
  a.lat2 = lat2;
  a.lo2 = lo2;
  a.convert_entries();
  const std::string_view n = a.compute_course_and_distance();
  if (notice) *notice = n;
  return a;
}

TEST(GreatCircle, SinglePrecisionArcCosine) {
  // 1.570796 - atan(x / sqrt(1 - x*x)), the quotient and the arc tangent in
  // single precision: 0.5 gives 1.0471972 (not pi/3 = 1.0471976, for the
  // short literal).
  struct Case {
    float x;
    double expected;
  } cases[] = {{0.5f, 1.0471972}, {-0.3f, 1.8754886}, {0.999f, 0.0447245}, {0.0f, 1.570796}};
  for (const Case& c : cases) {
    // The tolerance is tighter than the gap it has to detect: for 0.5 the short literal and a full
    // pi/2 give results about 3.5e-7 apart, so 2e-7 tells them apart.
    EXPECT_NEAR(orb::acos_single(c.x, orbarc::half_pi_literal), c.expected, 2e-7) << c.x;
  }
}

TEST(GreatCircle, WorkedDistancesAndCourses) {
  struct Case {
    const char* name;
    float lat1, lo1, lat2, lo2;
    // Distances count sixty to the degree, so 10 degrees of latitude make 600. Courses run
    // clockwise from north, and with west longitudes positive, going from 0 to 90 on the equator
    // is 270.
    double dist, course;
  } cases[] = {
      {"both north, both west", 40.0f, 70.0f, 50.0f, 5.0f, 2731.96, 54.72},
      {"along the equator westward", 0.0f, 0.0f, 0.0f, 90.0f, 5400.00, 270.00},
      {"destination east", 40.0f, 70.0f, 40.0f, -10.0f, 3539.84, 61.66},
      {"across 180 eastward", 30.0f, -170.0f, 30.0f, 170.0f, 1037.90, 84.96},
      {"across 180 westward", 30.0f, 170.0f, 30.0f, -170.0f, 1037.90, 275.04},
      // On one meridian the course cosine lands at or just past +-1.
      {"due north on a meridian", 40.0f, 70.0f, 50.0f, 70.0f, 600.00, 360.00},
      {"due south on a meridian", 50.0f, 70.0f, 40.0f, 70.0f, 600.00, 180.00},
      {"due south across the equator", 10.0f, 20.0f, -30.0f, 20.0f, 2400.00, 180.00},
  };
  for (const Case& c : cases) {
    // Starts non-empty, so the check for an empty notice passes only if the computation itself
    // returned one.
    std::string_view notice = "unset";
    const Arc a = computed(c.lat1, c.lo1, c.lat2, c.lo2, &notice);
    EXPECT_TRUE(notice.empty()) << c.name;
    EXPECT_NEAR(a.dist, c.dist, 0.006) << c.name;
    EXPECT_NEAR(a.course, c.course, 0.006) << c.name;
    EXPECT_FALSE(std::isnan(a.cos_c)) << c.name;
  }
}

TEST(GreatCircle, NoSingleCourse) {
  struct Case {
    const char* name;
    float lat1, lo1, lat2, lo2;
    std::string_view notice;
    // A distance is expected even where no course exists: antipodes lie 180 * 60 = 10800 apart,
    // and from the pole to 40 north is 50 * 60 = 3000.
    double dist;
  } cases[] = {
      {"the same point twice", 40.0f, 70.0f, 40.0f, 70.0f, orbarc::same_point_notice, 0.0},
      // One second of arc apart: the cosine of the distance rounds to 1.
      {"a second of arc apart", 40.0f, 70.0f, 40.0001f, 70.0f, orbarc::same_point_notice, 0.0},
      {"the south pole by two meridians", -90.0f, 10.0f, -90.0f, 50.0f, orbarc::same_point_notice, 0.0},
      {"antipodes", 40.0f, 70.0f, -40.0f, -110.0f, orbarc::antipodal_notice, 10800.0},
      {"pole to pole", 90.0f, 0.0f, -90.0f, 0.0f, orbarc::antipodal_notice, 10800.0},
      {"from the north pole", 90.0f, 0.0f, 40.0f, 70.0f, orbarc::pole_notice, 3000.0},
  };
  for (const Case& c : cases) {
    std::string_view notice;
    const Arc a = computed(c.lat1, c.lo1, c.lat2, c.lo2, &notice);
    EXPECT_EQ(notice, c.notice) << c.name;
    EXPECT_NEAR(a.dist, c.dist, 0.005) << c.name;
  }
}

}  // namespace
