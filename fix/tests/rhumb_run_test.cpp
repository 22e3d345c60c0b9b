// The run between sights on the WGS84 ellipsoid.
#include <gtest/gtest.h>

#include <cmath>

#include "fix/model/rhumb_run.hpp"

namespace orbfix::testing {
namespace {

double west_difference(double a, double b) { return std::remainder(a - b, 360.0); }

// Expected ends worked independently of GeographicLib's rhumb-line series
// (fix/almanac/precise/tests/truth_sights.py, rhumb()): the meridian
// distance s cos C run along the meridian with Karney's geodesic routines
// in Python, the longitude from the isometric latitudes, tan C (psi2 -
// psi1), or s / (N cos phi) due east or west. 36 nm up the meridian from
// the equator is 36.18' of latitude (a minute there is a (1 - e^2) pi /
// 10800 = 1842.9 m), and 60 nm at 60 N is 59.84'.
TEST(RhumbRun, EndsOfRunsOnTheEllipsoid) {
  const struct {
    Position from;
    double course_deg, distance_nm;
    Position to;
  } cases[] = {
      {{0, 0}, 0, 36, {0.602960994, 0.0}},
      {{60, 0}, 0, 60, {60.997301173, 0.0}},
      {{45, 20}, 270, 60, {45.0, 21.409314652}},
      {{38, 25}, 45, -48, {37.433657754, 25.712942683}},
      {{-33.5, -118}, 135, 100, {-34.680593352, -119.419059508}},
      {{10, -179.9}, 90, 30, {10.0, -180.406752301}},
  };
  for (const auto& c : cases) {
    const Position p = rhumb_direct_wgs84(c.from, c.course_deg, c.distance_nm);
    // 1e-7 degree is 1 cm.
    EXPECT_NEAR(p.lat_n, c.to.lat_n, 1e-7) << c.from.lat_n << " " << c.course_deg;
    EXPECT_NEAR(west_difference(p.lon_w, c.to.lon_w), 0.0, 1e-7) << c.from.lat_n << " " << c.course_deg;
    // And back: the course and the distance between the ends.
    const CourseDistance cd = rhumb_inverse_wgs84(c.from, c.to);
    EXPECT_NEAR(cd.distance_nm, std::fabs(c.distance_nm), 1e-6);
    const double course = c.distance_nm < 0 ? std::fmod(c.course_deg + 180.0, 360.0) : c.course_deg;
    EXPECT_NEAR(std::remainder(cd.course_deg - course, 360.0), 0.0, 1e-6);
  }
}

TEST(RhumbRun, NoRunAndAPole) {
  const CourseDistance none = rhumb_inverse_wgs84({20, 40}, {20, 40});
  EXPECT_EQ(none.distance_nm, 0.0);
  EXPECT_EQ(none.course_deg, 0.0);
  const Position p = rhumb_direct_wgs84({20, 40}, 123, 0);
  EXPECT_DOUBLE_EQ(p.lat_n, 20);
  EXPECT_DOUBLE_EQ(p.lon_w, 40);
  // A run past the pole ends short of it, with a longitude, not NaN.
  const Position polar = rhumb_direct_wgs84({89.5, 10}, 10, 120);
  EXPECT_LE(polar.lat_n, 89.99);
  EXPECT_TRUE(std::isfinite(polar.lon_w));
}

}  // namespace
}  // namespace orbfix::testing
