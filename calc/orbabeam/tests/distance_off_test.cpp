// The arithmetic of the distance off by two bearings.
#include "calc/orbabeam/distance_off.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "common/no_result.hpp"

namespace {

using orbabeam::Abeam;

struct Figures {
  std::string_view notice;
  Abeam abeam;
};

Figures computed(float h, float b1, float b2, float run) {
  Figures f;
  f.abeam.set_constants();
  f.abeam.h = h;
  f.abeam.b1 = b1;
  f.abeam.b2 = b2;
  f.abeam.run = run;
  f.notice = f.abeam.compute_distances();
  if (f.notice.empty()) f.notice = f.abeam.compute_abeam();
  return f;
}

TEST(DistanceOff, WorkedTriangles) {
  struct Case {
    const char* name;
    float h, b1, b2, run;
    double d1, d2, abeam, togo;
    bool past;
  } cases[] = {
      // Distances by the sine rule: D1 = R sin A2 / sin A3, D2 = R sin A1 / sin A3.
      {"to starboard", 0, 30, 60, 5, 8.66025, 5.0, 4.33013, 2.5, false},
      {"to port, second on the beam", 90, 45, 0, 4, 5.65685, 4.0, 4.0, 0.0, false},
      {"past the beam", 0, 60, 130, 5, 4.07604, 4.60802, 3.52995, 2.96198, true},
      {"heading above both bearings", 350, 330, 300, 6, 9.19253, 4.10424, 3.14403, 2.63816, false},
      {"negative bearings", 0, -30, -60, 5, 8.66025, 5.0, 4.33013, 2.5, false},
  };
  for (const Case& c : cases) {
    const Figures f = computed(c.h, c.b1, c.b2, c.run);
    EXPECT_TRUE(f.notice.empty()) << c.name;
    EXPECT_NEAR(f.abeam.d1, c.d1, 0.00002) << c.name;
    EXPECT_NEAR(f.abeam.d2, c.d2, 0.00002) << c.name;
    EXPECT_NEAR(f.abeam.abeam, c.abeam, 0.00002) << c.name;
    EXPECT_NEAR(f.abeam.togo, c.togo, 0.00002) << c.name;
    EXPECT_EQ(f.abeam.past_beam(), c.past) << c.name;
  }
}

TEST(DistanceOff, HeadingRaisedOnlyBelowTheFirstBearing) {
  EXPECT_EQ(computed(0, 30, 60, 5).abeam.h, 360.0f);
  EXPECT_EQ(computed(350, 330, 300, 6).abeam.h, 350.0f);
  EXPECT_EQ(computed(30, 30, 60, 5).abeam.h, 30.0f);
}

TEST(DistanceOff, NoDistancesForParallelBearings) {
  struct Case {
    const char* name;
    float h, b1, b2, run;
    std::string_view notice;
  } cases[] = {
      {"equal bearings", 0, 30, 30, 5, orbabeam::parallel_notice},
      {"equal bearings ahead", 10, 0, 0, 5, orbabeam::parallel_notice},
      {"180 apart", 0, 30, 210, 5, orbabeam::parallel_notice},
      {"equal once 360 is taken off", 0, 10, 370, 5, orbabeam::parallel_notice},
      {"opposite, odd figures", 123.4f, 300.1f, 120.1f, 2, orbabeam::parallel_notice},
      // A thousandth of a degree apart: real, but beyond single precision
      // for so long a run.
      {"nearly parallel, vast run", 0, 30, 30.001f, 3e38f, orb::too_large_notice},
      // The largest single as the run, and the sine rule's ratio 1.5e-8
      // above 1: D2 lies within half a unit of the last place beyond the
      // largest single, which a store alone rounds down to a finite value.
      {"a hair beyond a single", 90, 0, 269.99f, std::numeric_limits<float>::max(), orb::too_large_notice},
      {"bearings past the range", -3e38f, 3e38f, 0, 5, orb::too_large_notice},
  };
  for (const Case& c : cases) EXPECT_EQ(computed(c.h, c.b1, c.b2, c.run).notice, c.notice) << c.name;
  // Nearly parallel over a short run is a (large) distance, not a notice.
  const Figures f = computed(0, 10, 10.5f, 5);
  EXPECT_TRUE(f.notice.empty());
  EXPECT_NEAR(f.abeam.d1, 104.41454, 0.0002);
}

}  // namespace
