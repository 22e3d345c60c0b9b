// Worked lunars of the navigation literature, each with its source: the
// clearing's triangle on a printed example, and the whole --lunar on a
// published observation whose true time and place are known. The true
// geocentric distance is recomputed independently with PyEphem (the
// separation of the geocentric places of the centres).
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "common/angles.hpp"
#include "fix/command/run_command.hpp"
#include "fix/days_work/lunar_distance.hpp"

namespace orbfix {
namespace {

double dms(double d, double m, double s) { return d + m / 60.0 + s / 3600.0; }

// The distance's triangle with the zenith (Borda's method): the angle at
// the zenith that the apparent distance and the apparent altitudes of the
// centres give, kept, with the true altitudes gives the true distance,
// degrees, by the side's cosine formula. clear_lunar keeps that angle in
// the same way and carries each body to the Earth's centre along its own
// vertical.
double distance_by_zenith_angle(double apparent_distance_deg, double moon_apparent_deg, double body_apparent_deg,
                                double moon_true_deg, double body_true_deg) {
  const double z = zenith_angle_deg(apparent_distance_deg, moon_apparent_deg, body_apparent_deg);
  return std::acos(orb::sind(moon_true_deg) * orb::sind(body_true_deg) +
                   orb::cosd(moon_true_deg) * orb::cosd(body_true_deg) * orb::cosd(z)) /
         orb::degree;
}

// Norie's "Epitome of Navigation" (1889 edition), p. 417, Borda's method,
// as quoted by H. Halboth (NavList, 12 May 2004): the apparent altitudes
// and distance, the true altitudes, the distance printed 74°37'10"; the
// zenith angle kept, the triangle gives it within 5".
TEST(PublishedLunars, NoriesBordaExampleClearedWithTheZenithAngleKept) {
  struct Case {
    const char* source;
    double moon_apparent, body_apparent, apparent_distance, moon_true, body_true, printed;
  };
  for (const Case& c : {
           Case{"Norie 1889 p. 417", dms(75, 7, 0), dms(25, 45, 3), dms(74, 46, 17), dms(75, 22, 0), dms(25, 43, 12),
                dms(74, 37, 10)},
       }) {
    const double d =
        distance_by_zenith_angle(c.apparent_distance, c.moon_apparent, c.body_apparent, c.moon_true, c.body_true);
    EXPECT_NEAR(d, c.printed, 5.0 / 3600) << c.source;
  }
}

// The angle at the zenith: two bodies on one vertical are apart by the
// difference of their altitudes, on opposite verticals by the sum's
// supplement, at the horizon 90 degrees of azimuth apart by 90.
TEST(PublishedLunars, TheZenithAngleOfSimpleTriangles) {
  EXPECT_NEAR(zenith_angle_deg(30, 20, 50), 0, 1e-4);
  EXPECT_NEAR(zenith_angle_deg(110, 20, 50), 180, 1e-4);
  EXPECT_NEAR(zenith_angle_deg(90, 0, 0), 90, 1e-9);
  EXPECT_NEAR(distance_by_zenith_angle(90, 0, 0, 10, 10), 88.27206, 1e-4);  // acos(sin^2 10)
}

// The whole --lunar from an observation of known time and place, started
// 30 minutes off: the UTC found and the cleared distance against the truth.
TEST(PublishedLunars, TheCommandFindsThePublishedTime) {
  struct Case {
    const char* source;
    std::vector<std::string> args;
    const char* true_utc;
    double geocentric_deg;  // PyEphem's, at the true UTC
  };
  const Case cases[] = {
      // P. Hirose, "A Lunar Example: Sun and Moon vertically aligned"
      // (NavList, 27 December 2017): 2017-10-24 00:00:00 UTC at 5.71132 S
      // 154.93815 E, eye 0, 1013 hPa, 15 C; Moon's upper limb 20°17', Sun's
      // lower limb 68°01', near limbs 47°43.8' apart.
      {"Hirose 2017",
       {"--lunar",    "2017-10-24T00:30:00Z",
        "--dr",       "-5.71132,-154.93815",
        "--body",     "SUN",
        "--distance", "47:43.8",
        "--limb",     "near",
        "--moon-hs",  "20:17U",
        "--body-hs",  "68:01L",
        "--eye",      "0",
        "--temp",     "15",
        "--pressure", "1013",
        "--json"},
       "2017-10-24T00:00:00Z",
       47.43303259},
      // "Ed", a Moon-star lunar, his data corrected and reworked by
      // A. Couëtte (NavList, "First Moon-Star Lunar", 26 and 30 December
      // 2017): 2017-12-24 00:05:54 UTC at 28°41.2' N 082°18.3' W, eye 0,
      // 10 C, 1013.2 hPa, IE 0; Moon's lower limb 36°52.3', Aldebaran
      // 36°12.0', far limb 95°53.8' apart; the clock right within 2 s.
      // The distance closes at 30.7'/h, so its 0.1' is about 12 s of time.
      // PyEphem's geocentric distance at 00:05:54 is 95°04.70'; the cleared
      // distance printed is 95°04.80'.
      {"Ed and Couëtte 2017",
       {"--lunar",    "2017-12-24T00:30:00Z",
        "--dr",       "28.686667,82.305",
        "--body",     "ALDEBARAN",
        "--distance", "95:53.8",
        "--limb",     "far",
        "--moon-hs",  "36:52.3L",
        "--body-hs",  "36:12.0",
        "--eye",      "0",
        "--ie",       "0",
        "--temp",     "10",
        "--pressure", "1013.2",
        "--json"},
       "2017-12-24T00:05:54Z",
       95.07834080},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    ASSERT_EQ(run_command(c.args, out, err), 0) << c.source << ": " << err.str();
    const auto j = nlohmann::ordered_json::parse(out.str());
    // 0.1' of distance is about 12 s of time in each case.
    EXPECT_NEAR(seconds_between(*parse_utc(c.true_utc), *parse_utc(j["utc_found"].get<std::string>())), 0, 15)
        << c.source << ": " << j["utc_found"];
    EXPECT_NEAR(j["watch_error_s"].get<double>(), seconds_between(*parse_utc(c.true_utc), *parse_utc(c.args[1])), 15)
        << c.source;
    EXPECT_NEAR(j["cleared_distance"].get<double>(), c.geocentric_deg, 0.15 / 60) << c.source;
  }
}

// An altitude's limb: the Moon's upper limb lowers its apparent centre by
// its semi-diameter, which the text shows; a star's altitude takes none.
TEST(PublishedLunars, AnAltitudesLimbIsReadAndAStarTakesNone) {
  const std::vector<std::string> base{"--lunar",    "2017-10-24T00:30:00Z",
                                      "--dr",       "-5.71132,-154.93815",
                                      "--body",     "SUN",
                                      "--limb",     "near",
                                      "--distance", "47:43.8",
                                      "--eye",      "0"};
  const auto run = [&base](std::vector<std::string> more, std::string& said) {
    std::vector<std::string> a = base;
    a.insert(a.end(), more.begin(), more.end());
    a.emplace_back("--json");
    std::ostringstream out, err;
    const int rc = run_command(a, out, err);
    said = err.str();
    return rc == 0 ? nlohmann::ordered_json::parse(out.str()) : nlohmann::ordered_json();
  };
  std::string said;
  const auto upper = run({"--moon-hs", "50:00U", "--body-hs", "68:01"}, said);
  const auto lower = run({"--moon-hs", "50:00l", "--body-hs", "68:01"}, said);
  const auto plain = run({"--moon-hs", "50:00", "--body-hs", "68:01"}, said);
  ASSERT_FALSE(upper.is_null() || lower.is_null() || plain.is_null()) << said;
  EXPECT_EQ(lower["working"], plain["working"]);
  const double sd =
      upper["working"]["moon_sd_min"].get<double>() + upper["working"]["moon_augmentation_min"].get<double>();
  EXPECT_NEAR((lower["working"]["moon_altitude"].get<double>() - upper["working"]["moon_altitude"].get<double>()) * 60,
              2 * sd, 0.01);
  const std::vector<std::string> star{"--lunar",    "1983-03-22T00:14:18Z",
                                      "--dr",       "35,15",
                                      "--body",     "REGULUS",
                                      "--distance", "61",
                                      "--limb",     "far",
                                      "--moon-hs",  "40",
                                      "--body-hs",  "40U"};
  std::ostringstream out, err;
  EXPECT_EQ(run_command(star, out, err), 2);
  EXPECT_NE(err.str().find("a limb (L or U) is only the Sun's"), std::string::npos) << err.str();
  EXPECT_EQ(run_command({"--lunar", "1983-03-22T00:14:18Z", "--dr", "35,15", "--body", "REGULUS", "--distance", "61",
                         "--limb", "far", "--moon-hs", "40X", "--body-hs", "40"},
                        out, err),
            2);
}

}  // namespace
}  // namespace orbfix
