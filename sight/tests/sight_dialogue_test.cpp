// Whole sights from the first prompt to the hand-over to the menu, one row
// per kind of sight: the sight of 06/15/1991 at 19:30:00 GMT from
// 33 30 15 N, 118 25 30 W.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "sight/tests/body_sight.hpp"

namespace orbsight {
namespace {

using orb::testing::RunResult;

// Hour angle of Aries at the sight (from the time base of the sight).
constexpr double gha_aries_at_sight = 196.0773;

struct Place {
  double sha;
  double declination;
};

struct SightCase {
  const char* name;
  std::string keys;            // from the first confirmation to the closing key
  std::optional<Place> place;  // none: no GHA and DEC line (Venus)
  // Exact rows where the worked example fixes them; empty: not checked here.
  const char* hc_row;
  const char* zn_row;
  const char* intercept_row;   // "" in mode 2: nothing on row 16
  bool full_reduction;
  const char* closing;
};

// Degrees of a "ddd° mm'm ss.s's" group, read from the text after `label`.
std::optional<double> degrees_after(const std::string& row, const std::string& label) {
  const std::size_t at = row.find(label);
  if (at == std::string::npos) return std::nullopt;
  double d = 0, m = 0, s = 0;
  if (std::sscanf(row.c_str() + at + label.size(), " %lf\xF8 %lfm %lf", &d, &m, &s) != 3) return std::nullopt;
  return d + m / 60.0 + s / 3600.0;
}

class Dialogue : public testing::BodySight {};

TEST_F(Dialogue, EveryKindOfSightFromStartToMenu) {
  const std::string stored = "\r\r\r19:30:00\r";
  const std::string observe_10 = "1" "9\r78:10:00\r";
  const std::string observe_40 = "1" "9\r78:40:00\r";
  const std::string observe_45 = "1" "9\r45:00:00\r";
  const char* sun_hc = "HC = 78\xF8 31m  1.8s";
  const char* sun_zn = " ZN = 151.0\xF8";
  const SightCase cases[] = {
      {"Sun, lower limb", stored + observe_10 + "1L" " ", Place{276.31398, 23.31418}, sun_hc, sun_zn,
       "Intercept is    8.4 Nautical Miles Away from 151.0 Degrees", true, "press a key to continue"},
      {"Sun, lower limb, toward", stored + observe_40 + "1l" " ", Place{276.31398, 23.31418}, sun_hc, sun_zn,
       "Intercept is   21.6 Nautical Miles Toward 151.0 Degrees", true, "press a key to continue"},
      // Upper limb: the semi-diameter 0.262831 with the sign reversed
      // (worked separately: 9.90 miles).
      {"Sun, upper limb", stored + observe_40 + "1U" " ", Place{276.31398, 23.31418}, sun_hc, sun_zn,
       "Intercept is    9.9 Nautical Miles Away from 151.0 Degrees", true, "press a key to continue"},
      {"Sun, altitude and azimuth only", stored + "2" "1" " ", Place{276.31398, 23.31418}, sun_hc, sun_zn, "",
       false, "press a key to continue"},
      {"Moon, lower limb", stored + observe_45 + "3L" " ", Place{227.4956, 15.7202}, nullptr, nullptr, nullptr,
       true, "press any key to continue"},
      {"Moon, altitude and azimuth only", stored + "2" "3" " ", Place{227.4956, 15.7202}, nullptr, nullptr, "",
       false, "press any key to continue"},
      {"catalog star", stored + observe_45 + "2" "vega\r" " ", Place{80.8289, 38.7754}, nullptr, nullptr, nullptr,
       true, " Press a key to continue"},
      {"computed star", stored + observe_45 + "2" "Sirius\r" " ", Place{258.8096, -16.7059}, nullptr, nullptr,
       nullptr, true, " Press a key to continue"},
      {"Mars", stored + observe_45 + "4" "1" " ", Place{225.1312, 18.4822}, nullptr, nullptr, nullptr, true,
       "press any key to continue"},
      {"Venus", stored + observe_45 + "4" "2" " ", std::nullopt, nullptr, nullptr, nullptr, true,
       "press any key to continue"},
      {"Jupiter", stored + observe_45 + "4" "3" " ", Place{225.7876, 18.0356}, nullptr, nullptr, nullptr, true,
       "press a key to continue"},
      {"Saturn", stored + observe_45 + "4" "4" " ", Place{51.3624, -19.1263}, nullptr, nullptr, nullptr, true,
       "press any key to continue"},
      {"Saturn, altitude and azimuth only", stored + "2" "4" "4" " ", Place{51.3624, -19.1263}, nullptr, nullptr,
       "", false, "press any key to continue"},
  };
  for (const SightCase& c : cases) {
    const RunResult r = run(c.keys);
    EXPECT_EQ(r.ending, RunResult::Ending::handed_over) << c.name;
    EXPECT_EQ(r.handed_to, "ORBHUB") << c.name;
    EXPECT_EQ(r.keys_left, 0u) << c.name;
    ASSERT_FALSE(r.frames.empty()) << c.name;
    const orb::Screen& result = r.frames.back();  // waiting for the closing key

    const std::string row6 = result.row_trimmed(6);
    if (c.place) {
      double gha = gha_aries_at_sight + c.place->sha;
      gha -= gha >= 360.0 ? 360.0 : 0.0;
      const std::optional<double> shown_gha = degrees_after(row6, "GHA =");
      const std::optional<double> shown_dec = degrees_after(row6, "DEC =");
      ASSERT_TRUE(shown_gha && shown_dec) << c.name << ": " << row6;
      // The places are given to 0.0001 degree; the seconds print to 0.1.
      EXPECT_NEAR(*shown_gha, gha, 2e-4) << c.name;
      EXPECT_NEAR(*shown_dec, std::fabs(c.place->declination), 1.5e-4) << c.name;
      EXPECT_NE(row6.find(c.place->declination < 0 ? "  South" : "  North"), std::string::npos) << c.name;
    } else {
      EXPECT_EQ(row6, "") << c.name;
    }
    EXPECT_NE(result.row_trimmed(10).find("HC ="), std::string::npos) << c.name;
    EXPECT_NE(result.row_trimmed(12).find(" ZN = "), std::string::npos) << c.name;
    if (c.hc_row) {
      EXPECT_EQ(testing::row_from(result, 10, 30), c.hc_row) << c.name;
    }
    if (c.zn_row) {
      EXPECT_EQ(testing::row_from(result, 12, 33), c.zn_row) << c.name;
    }
    const std::string row16 = testing::row_from(result, 16, 13);
    if (c.intercept_row) {
      EXPECT_EQ(row16, c.intercept_row) << c.name;
    } else {
      EXPECT_EQ(row16.rfind("Intercept is ", 0), 0u) << c.name << ": " << row16;
    }
    EXPECT_EQ(row16.empty(), !c.full_reduction) << c.name;
    EXPECT_EQ(testing::row_from(result, 24, 5), c.closing) << c.name;
    // Nothing a template could not print: no NaN, no infinity.
    for (int row = 1; row <= orb::screen_rows; ++row) {
      EXPECT_EQ(result.row_text(row).find("??"), std::string::npos) << c.name << " row " << row;
    }
  }
}

TEST_F(Dialogue, LimbQuestionOnlyForSunAndMoonInAFullReduction) {
  struct Case {
    const char* name;
    std::string keys;
    bool asked;
  };
  const std::string stored = "\r\r\r19:30:00\r";
  const Case cases[] = {
      {"Sun, full", stored + "1" "9\r45:00:00\r" "1L ", true},
      {"Moon, full", stored + "1" "9\r45:00:00\r" "3L ", true},
      {"Sun, mode 2", stored + "2" "1 ", false},
      {"Moon, mode 2", stored + "2" "3 ", false},
      {"planet, full", stored + "1" "9\r45:00:00\r" "41 ", false},
  };
  for (const Case& c : cases) {
    const RunResult r = run(c.keys);
    EXPECT_EQ(r.ending, RunResult::Ending::handed_over) << c.name;
    bool asked = false;
    for (const orb::Screen& f : r.frames) asked = asked || f.row_trimmed(10).find("<U>pper or <L>ower Limb") != std::string::npos;
    EXPECT_EQ(asked, c.asked) << c.name;
  }
}

TEST_F(Dialogue, SunScreenKeepsTheJulianDateBlockAndEndsOnAClearedScreen) {
  const RunResult r = run("\r\r\r19:30:00\r" "1" "9\r78:10:00\r" "1L" " ");
  const orb::Screen& result = r.frames.back();
  EXPECT_EQ(result.row_trimmed(3), std::string(26, ' ') + "Julian date = 2448423.313");
  // After the closing key: white on black, cleared, then the menu.
  EXPECT_EQ(r.screen.row_trimmed(6), "");
  EXPECT_EQ(r.screen.colours(), (orb::Colours{7, 0}));
  EXPECT_EQ(r.screen.cell(1, 1).colours, (orb::Colours{7, 0}));
}

// Sights of other dates and places, each fixing one printed row (worked
// independently): a Mars sight that shows where the planet's series round
// their totals to single precision, and results a hair from a whole degree,
// whose degrees are those of the double.
TEST_F(Dialogue, RowsOfSightsOnOtherDatesAndPlaces) {
  struct Case {
    const char* name;
    const char *date, *latitude, *longitude;
    std::string keys;  // from the first confirmation to the body's last key
    int row;
    std::string shown;
  };
  const Case cases[] = {
      {"Mars", "10/12/1971", "02.5456", "162.5128", "\r\r\r04:57:48\r" "1" "10\r05:00:00\r" "4" "1", 10,
       "HC = 53\xF8 12m 35.8s"},
      {"GHA just below 136", "05/23/1979", "33.0000", "100.0000",
       "\r\r\r19:06:48\r" "1" "9\r21:00:00\r" "2" "HAMAL\r", 6, "GHA = 135\xF8 59m 60.0s"},
      {"Hc just above -32", "06/15/1991", "33.3015", "118.2530", "\r\r\r07:04:39\r" "2" "1", 10,
       "HC = -31\xF8 -59m -60.0s"},
  };
  for (const Case& c : cases) {
    store_position(c.date, c.latitude, c.longitude);
    const RunResult r = run(c.keys + " ");
    EXPECT_EQ(r.handed_to, "ORBHUB") << c.name;
    ASSERT_FALSE(r.frames.empty()) << c.name;
    const std::string row = r.frames.back().row_trimmed(c.row);
    EXPECT_NE(row.find(c.shown), std::string::npos) << c.name << ": " << row;
  }
}

}  // namespace
}  // namespace orbsight
