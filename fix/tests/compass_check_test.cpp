// The compass error and deviation, the amplitude against a published worked
// example, and the compass and amplitude commands' refusals and text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "fix/command/compass_report.hpp"
#include "fix/command/run_command.hpp"
#include "fix/days_work/compass_check.hpp"

namespace orbfix {
namespace {

TEST(CompassError, TrueIsCompassPlusErrorAcrossNorthAndDeviationIsErrorLessVariation) {
  struct Case {
    double zn, bearing;
    std::optional<double> variation;
    double error;
    std::optional<double> deviation;
  };
  // Worked by hand: the error is taken the short way round through north,
  // and a westerly variation (negative) adds to an easterly error.
  const Case cases[] = {
      {2.0, 358.0, std::nullopt, 4.0, std::nullopt},
      {358.0, 2.0, -3.0, -4.0, -1.0},
      {90.0, 93.5, 4.0, -3.5, -7.5},
      {180.0, 0.0, 0.0, 180.0, 180.0},
      {301.2, 300.0, -2.5, 1.2, 3.7},
  };
  for (const Case& c : cases) {
    const CompassError e = compass_error(c.zn, c.bearing, c.variation);
    EXPECT_NEAR(e.error_deg, c.error, 1e-9) << c.zn << " " << c.bearing;
    ASSERT_EQ(e.deviation_deg.has_value(), c.deviation.has_value());
    if (c.deviation) {
      EXPECT_NEAR(*e.deviation_deg, *c.deviation, 1e-9);
    }
  }
  EXPECT_EQ(east_west_text(1.2, "\xC2\xB0"), "1.2\xC2\xB0 E");
  EXPECT_EQ(east_west_text(-0.96, "\xC2\xB0"), "1.0\xC2\xB0 W");
  EXPECT_EQ(east_west_text(-0.04, "\xC2\xB0"), "0.0\xC2\xB0");
}

// US Navy, "Quartermaster" (NAVEDTRA 14220), chapter 9, "Amplitude of the
// Sun", the example problem (its gyro error worked on p. 9-15): DR latitude 51 deg
// 04.6' N, the setting Sun's declination 19 deg 00.4' N, true bearing by
// alidade 300 deg; amplitude W 31.2 N from the table, azimuth 301.2 deg,
// gyro error 1.2 deg E.
TEST(Amplitude, PublishedExampleOfTheSettingSun) {
  const auto a = amplitude_deg(51.0 + 4.6 / 60.0, 19.0 + 0.4 / 60.0);
  ASSERT_TRUE(a.has_value());
  EXPECT_NEAR(*a, 31.2, 0.05);
  const double zn = 270.0 + *a;
  EXPECT_NEAR(zn, 301.2, 0.05);
  EXPECT_NEAR(compass_error(zn, 300.0, std::nullopt).error_deg, 1.2, 0.05);
}

TEST(Amplitude, NoneWhereTheBodyNeitherRisesNorSets) {
  EXPECT_FALSE(amplitude_deg(80.0, 23.4).has_value());
  EXPECT_FALSE(amplitude_deg(-70.0, -23.4).has_value());
  ASSERT_TRUE(amplitude_deg(0.0, -23.4).has_value());
  EXPECT_NEAR(*amplitude_deg(0.0, -23.4), -23.4, 1e-9);  // on the equator the amplitude is the declination
}

TEST(VisibleHorizon, DipAndRefractionBelowTheCelestialHorizon) {
  // Eye 0: only the refraction at the horizon (Bennett: cot(7.31/4.4 deg)
  // = 34.5') less the Sun's parallax 0.15'; eye 100 ft adds 9.7' of dip
  // and the refraction grows at the lower apparent altitude.
  EXPECT_NEAR(visible_horizon_altitude_deg(0) * 60.0, -34.5 + 0.15, 0.1);
  EXPECT_LT(visible_horizon_altitude_deg(100) * 60.0, -34.5 - 9.7);
}

TEST(CompassCommand, RefusesWhatItCannotUse) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--compass", "2021-06-21T18:00:00Z", "--bearing", "90"}, "wants --dr"},
      {{"--compass", "2021-06-21T18:00:00Z", "--dr", "51,1"}, "wants --bearing"},
      {{"--compass", "--dr", "51,1", "--bearing", "90"}, "wants a UTC time"},
      {{"--compass", "2021-06-21T18:00:00Z", "--dr", "51,1", "--bearing", "361"},
       "--bearing: \"361\" is not a true direction from 000\u00b0 to 360\u00b0"},
      {{"--compass", "2021-06-21T18:00:00Z", "--dr", "51,1", "--bearing", "9", "--variation", "4 30 N"},
       "--variation: \"4 30 N\": N does not name the side of a variation"},
      {{"--compass", "2021-06-21T18:00:00Z", "--dr", "51,1", "--bearing", "9", "--body", "SIRUS"},
       "not in the catalogue"},
      {{"--compass", "2021-06-21T18:00:00Z", "--dr", "51,1", "--bearing", "9", "--eye", "9"},
       "unknown option \"--eye\""},
      {{"--amplitude", "2021-06-21T18:00:00Z", "--dr", "51,1", "--bearing", "9", "--eye", "-1"}, "height of eye"},
      {{"--amplitude", "2021-06-21T18:00:00Z", "--dr", "51,1", "--bearing", "9", "--body", "SUN"},
       "unknown option \"--body\""},
      {{"--amplitude", "2150-06-21T18:00:00Z", "--dr", "51,1", "--bearing", "9"}, "2100"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    const int status = run_command(c.args, out, err);
    EXPECT_EQ(status, 2) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().empty());
  }
}

TEST(CompassCommand, TextNamesTheErrorAndAsksForTheVariation) {
  std::ostringstream out, err;
  ASSERT_EQ(run_command({"--compass", "2021-06-21T18:00:00Z", "--dr", "51.5,1.2", "--bearing", "283"}, out, err), 0);
  const std::string text = out.str();
  EXPECT_NE(text.find("Compass check  2021-06-21T18:00:00Z  DR 51\xC2\xB0"
                      "30.0'N 001\xC2\xB0"
                      "12.0'W"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Compass bearing  283.0\xC2\xB0"), std::string::npos);
  EXPECT_NE(text.find("(give the variation)"), std::string::npos);
  for (std::size_t from = 0, to; (to = text.find('\n', from)) != std::string::npos; from = to + 1) {
    EXPECT_LE(to - from, 80u);
  }
}

// The amplitude names the Sun's declination as every declination is
// written, degrees and minutes with its name first: at the winter solstice
// of 2021, S 23°26.2' (PyEphem's apparent declination at 16:00, S 23°26.25').
TEST(CompassCommand, TheAmplitudesDeclinationInDegreesAndMinutes) {
  std::ostringstream out, err;
  ASSERT_EQ(run_command({"--amplitude", "2021-12-21T16:00:00Z", "--dr", "51.5,1.2", "--bearing", "230"}, out, err), 0);
  EXPECT_NE(out.str().find("(declination S23\xC2\xB0"
                           "26."),
            std::string::npos)
      << out.str();
}

// No compass has an error of 53 degrees, and a body 62 degrees below the
// horizon gives none at all: the Sun from 51°30'N 001°12'W at 18:00 on
// 2021-06-21 (PyEphem: Zn 283.88°) against a bearing of 231°, and at 00:00
// on 2021-12-21 (PyEphem: altitude -61.932°, 61°56' below).
TEST(CompassCommand, AnErrorNoCompassHasAndABodyBelowTheHorizonAreNamed) {
  std::ostringstream out, err;
  ASSERT_EQ(run_command({"--compass", "2021-06-21T18:00:00Z", "--dr", "51.5,1.2", "--bearing", "231"}, out, err), 0);
  EXPECT_NE(out.str().find("  an error of 53\xC2\xB0 is more than a compass has: is the time, the body or the "
                           "bearing right?\n"),
            std::string::npos)
      << out.str();
  std::ostringstream below, below_err;
  ASSERT_EQ(run_command({"--compass", "2021-12-21T00:00:00Z", "--dr", "51.5,1.2", "--bearing", "0", "--json"}, below,
                        below_err),
            0);
  const nlohmann::json j = nlohmann::json::parse(below.str());
  EXPECT_TRUE(j["compass_error_deg"].is_null());
  EXPECT_TRUE(j["deviation_deg"].is_null());
  ASSERT_EQ(j["warnings"].size(), 1u);
  EXPECT_EQ(j["warnings"][0], "SUN is 61\u00b056' below the horizon at the DR: there is no compass error from it");
}

}  // namespace
}  // namespace orbfix
