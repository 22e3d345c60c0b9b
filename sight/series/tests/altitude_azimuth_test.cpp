// Hc and Zn by the navigational triangle on the meridian, at the zenith,
// below the horizon and either side of the meridian; the intercept.
#include "sight/series/altitude_azimuth.hpp"

#include <gtest/gtest.h>

#include <string>

#include "sight/series/tests/worked_figure.hpp"

namespace orbsight {
namespace {

using testing::expect_worked;
using testing::worked_separately;

// Half a unit of the printed tenth of a second of arc, in degrees.
constexpr double printed_second = 0.05 / 3600.0;
constexpr const char* printed_rows = "the rows ORBSIGHT prints for the case";

TEST(AltitudeAzimuth, MeridianZenithAndHorizon) {
  struct Case {
    const char* name;
    double latitude, declination, hour_angle;  // the hour angle in sha
    double hc, hc_tolerance;
    double zn, zn_tolerance;
    const char* source;
  };
  // The degree factors come from pi held in single precision, so a
  // whole-degree altitude found through the arc sine lands a few
  // thousandths of a second off; a body exactly overhead (the sine exactly
  // 1) gives 90.
  const Case cases[] = {
      {"overhead on the equator", 0, 0, 0, 90.0, 0, 0.0, 0, printed_rows},
      {"overhead at 30 N", 30, 30, 0, 90.0, 0, 0.0, 0, printed_rows},
      // cos 360 degrees falls 1e-14 short of 1: Hc 0.04 seconds under 90.
      {"overhead, hour angle 360", 30, 30, 360, 90.0 - 0.04 / 3600.0, 0.005 / 3600.0, 0.0, 0, worked_separately},
      // On the meridian the side decides: south of the observer 180, north 0.
      {"upper transit south", 40, 10, 0, 60.0, printed_second, 180.0, 0, printed_rows},
      {"upper transit north", 10, 40, 0, 60.0, printed_second, 0.0, 0, printed_rows},
      {"upper transit north, hour angle 360", 10, 40, 360, 60.0, printed_second, 0.0, 0, printed_rows},
      {"lower transit below the pole", 50, 80, 180, 40.0, printed_second, 0.0, 0, printed_rows},
      // By hand, sin Hc = sin lat sin dec + cos lat cos dec cos t and
      // tan Zn = -cos dec sin t / (cos lat sin dec - sin lat cos dec cos t),
      // the degrees turned to radians with pi as single precision holds it
      // (3.14159274): Hc -12.7142086, Zn 251.5641 (pi in double: -12.7142062).
      {"below the horizon", 10, -20, 100, -12.714209, 5e-7, 251.564, 5e-4, worked_separately},
  };
  for (const Case& c : cases) {
    const AltitudeAzimuth r = altitude_azimuth(c.latitude, 0, c.hour_angle, c.declination, 0);
    expect_worked(std::string("altitude_azimuth, ") + c.name,
                  {
                      {"Hc", r.computed_altitude, c.hc, c.hc_tolerance, c.source},
                      {"Zn", r.azimuth, c.zn, c.zn_tolerance, c.source},
                  });
  }
}

TEST(AltitudeAzimuth, EastAndWestOfTheMeridian) {
  // The same body an hour angle of 30 either side: Zn A in the east
  // (negative sine), 360 - A in the west.
  const AltitudeAzimuth east = altitude_azimuth(30, 0, -30, 10, 0);
  const AltitudeAzimuth west = altitude_azimuth(30, 0, 30, 10, 0);
  EXPECT_GT(east.azimuth, 90.0);
  EXPECT_LT(east.azimuth, 180.0);
  EXPECT_NEAR(west.azimuth, 360.0 - east.azimuth, 1e-4);
  EXPECT_EQ(east.computed_altitude, west.computed_altitude);
}

TEST(Intercept, MinutesTowardsTheBodyNegative) {
  expect_worked("intercept_minutes",
                {
                    {"Hc equal to Ho", intercept_minutes(40.0, 0.0, 40.0), 0.0, 0, "(Hc - Ho) * 60"},
                    // Upper limb of 0.25 degrees: (40 + 0.25 - 40) * 60 away.
                    {"upper limb", intercept_minutes(40.0, -0.25, 40.0), 15.0, 1e-12, "(Hc - limb - Ho) * 60"},
                    {"Ho above Hc", intercept_minutes(40.0, 0.0, 40.5), -30.0, 1e-12, "(Hc - Ho) * 60"},
                });
}

}  // namespace
}  // namespace orbsight
