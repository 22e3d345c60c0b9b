#include <gtest/gtest.h>

#include <string>

#include "common/notation.hpp"
#include "sight/tests/sight_fixture.hpp"

namespace orbsight {
namespace {

// A screen row built from texts placed at columns, later ones over earlier
// ones, blanks at the end removed.
std::string placed(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string r(80, ' ');
  for (const auto& [column, text] : parts) r.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return r.substr(0, r.find_last_not_of(' ') + 1);
}

// The Sun sight of 06/15/1991 19:30:00 GMT from 33 30 15 N, 118 25 30 W,
// lower limb, height of eye 9 feet.
struct SunSight : testing::SightOnScreen {
  explicit SunSight(const char* sextant) {
    sight.date_month = 6;
    sight.date_day = 15;
    sight.date_year = 1991;
    sight.gmt_hours = orb::dms_to_degrees(19, 30, 0);
    sight.latitude = orb::dms_to_degrees(33, 30, 15);
    sight.longitude = orb::dms_to_degrees(118, 25, 30);
    sight.limb_sign = 1;
    sight.reduction_mode = 1;
    sight.height_of_eye = 9;
    sight.sextant_altitude = orb::dms_to_degrees(orb::text_field(sextant, 1, 2), orb::text_field(sextant, 4, 2),
                                                 orb::text_field_last(sextant, 2));
    sight.correct_altitude();
    sight.compute_sun();
    sight.compute_altitude_azimuth();
    sight.show_gha_dec();
    sight.show_intercept();
  }
};

TEST(Reduction, SunSightRowsAsPrinted) {
  struct Case {
    const char* sextant;
    const char* intercept;
  };
  const Case cases[] = {
      {"78:10:00", "Intercept is    8.4 Nautical Miles Away from 151.0 Degrees"},
      {"78:40:00", "Intercept is   21.6 Nautical Miles Toward 151.0 Degrees"},
  };
  for (const Case& c : cases) {
    SunSight s(c.sextant);
    EXPECT_EQ(testing::row(s.screen, 6),
              placed({{14, "  GHA = 112\xF8 23m 28.5s"}, {36, "   DEC =  23\xF8 18m 51.1s  North"}}))
        << c.sextant;
    EXPECT_EQ(testing::row(s.screen, 10), placed({{30, "HC = 78\xF8 31m  1.8s"}})) << c.sextant;
    EXPECT_EQ(testing::row(s.screen, 12), placed({{33, " ZN = 151.0\xF8"}})) << c.sextant;
    EXPECT_EQ(testing::row(s.screen, 16), placed({{13, c.intercept}})) << c.sextant;
    EXPECT_EQ(s.screen.cell(10, 30).colours, (orb::Colours{7, 1}));
  }
}

// A body placed directly: latitude, declination and local hour angle
// (sha - longitude + gha_aries, here all in sha).
struct PlacedBody : testing::SightOnScreen {
  PlacedBody(double latitude, double declination, double hour_angle) {
    sight.latitude = latitude;
    sight.place.declination = declination;
    sight.place.sha = hour_angle;
    sight.compute_altitude_azimuth();
  }
};

TEST(Reduction, MeridianZenithAndHorizonCases) {
  struct Case {
    const char* name;
    double latitude, declination, hour_angle;
    const char* hc;
    const char* zn;
  };
  // Expected texts worked separately. The degree factors come from pi held
  // in single precision, so a whole-degree altitude found through the arc
  // sine lands a few thousandths of a second short and its seconds print
  // as 60.0, without a carry; a body exactly overhead (the sine exactly 1)
  // gives 90 0 0.0.
  const Case cases[] = {
      {"overhead on the equator", 0, 0, 0, " 90\xF8  0m  0.0s", " ZN =   0.0\xF8"},
      {"overhead at 30 N", 30, 30, 0, " 90\xF8  0m  0.0s", " ZN =   0.0\xF8"},
      // cos 360 degrees falls 1e-14 short of 1: Hc 0.04 seconds under 90.
      {"overhead, hour angle 360", 30, 30, 360, " 89\xF8 59m 60.0s", " ZN =   0.0\xF8"},
      // On the meridian the side decides: south of the observer 180, north 0.
      {"upper transit south", 40, 10, 0, " 59\xF8 59m 60.0s", " ZN = 180.0\xF8"},
      {"upper transit north", 10, 40, 0, " 59\xF8 59m 60.0s", " ZN =   0.0\xF8"},
      {"upper transit north, hour angle 360", 10, 40, 360, " 59\xF8 59m 60.0s", " ZN =   0.0\xF8"},
      {"lower transit below the pole", 50, 80, 180, " 40\xF8  0m  0.0s", " ZN =   0.0\xF8"},
      // Below the horizon every part carries the minus sign (Hc -12.714209
      // degrees, Zn 251.564).
      {"below the horizon", 10, -20, 100, " -12\xF8 -42m -51.2s", " ZN = 251.6\xF8"},
  };
  for (const Case& c : cases) {
    PlacedBody s(c.latitude, c.declination, c.hour_angle);
    EXPECT_EQ(testing::row(s.screen, 10), placed({{30, std::string("HC =") + c.hc}})) << c.name;
    EXPECT_EQ(testing::row(s.screen, 12), placed({{33, c.zn}})) << c.name;
  }
}

TEST(Reduction, DeclinationTemplateBySign) {
  struct Case {
    double declination;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "   DEC =   0\xF8  0m  0.0s  North"},
      {-16.5, "  DEC =  16\xF8 30m  0.0s  South"},
      {38.75, "   DEC =  38\xF8 45m  0.0s  North"},
  };
  for (const Case& c : cases) {
    testing::SightOnScreen s;
    s.sight.place.declination = c.declination;
    s.sight.time.gha_aries = 300.0;
    s.sight.place.sha = 100.5;  // GHA 40 30 00 after the reduction
    s.sight.show_gha_dec();
    EXPECT_EQ(testing::row(s.screen, 6), placed({{14, "  GHA =  40\xF8 30m  0.0s"}, {36, c.text}})) << c.declination;
  }
}

TEST(Reduction, SecondsThatRoundUpAreNotCarried) {
  // 10 degrees 20 minutes 59.97 seconds prints as 60.0 beside 20 minutes.
  testing::SightOnScreen s;
  s.sight.place.declination = 10.0 + 20.0 / 60.0 + 59.97 / 3600.0;
  s.sight.show_gha_dec();
  EXPECT_NE(testing::row(s.screen, 6).find("DEC =  10\xF8 20m 60.0s  North"), std::string::npos)
      << testing::row(s.screen, 6);
}

TEST(Reduction, InterceptOfZeroIsAway) {
  testing::SightOnScreen s;
  s.sight.reduced = {40.0, 90.0};
  s.sight.correction.observed_altitude = 40.0;
  s.sight.show_intercept();
  EXPECT_EQ(testing::row(s.screen, 16), placed({{13, "Intercept is    0.0 Nautical Miles Away from  90.0 Degrees"}}));
  EXPECT_EQ(s.sight.intercept_minutes, 0.0);
}

TEST(Reduction, InterceptCarriesTheLimbCorrection) {
  // Hc 40, Ho 40, upper limb of 0.25 degrees: (40 + 0.25 - 40) * 60 = 15
  // miles away.
  testing::SightOnScreen s;
  s.sight.reduced = {40.0, 200.0};
  s.sight.correction.observed_altitude = 40.0;
  s.sight.place.limb_correction = -0.25;
  s.sight.show_intercept();
  EXPECT_EQ(testing::row(s.screen, 16), placed({{13, "Intercept is   15.0 Nautical Miles Away from 200.0 Degrees"}}));
}

}  // namespace
}  // namespace orbsight
