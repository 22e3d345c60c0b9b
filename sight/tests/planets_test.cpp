// The planet menu and the planet sights (the places are the series' own
// test).
#include <gtest/gtest.h>

#include <string>

#include "sight/tests/body_sight.hpp"

namespace orbsight {
namespace {

using orb::testing::RunResult;
using testing::BodySight;
using testing::deg;
using testing::row_from;

// --- The dialogue ------------------------------------------------------------

class PlanetSight : public BodySight {};

TEST_F(PlanetSight, MenuShowsTheFourPlanets) {
  const RunResult r = run(keys('2', "", '4'));
  EXPECT_EQ(r.ending, RunResult::Ending::end_of_input);
  ASSERT_FALSE(r.frames.empty());
  const orb::Screen& menu = r.frames.back();
  EXPECT_EQ(menu.row_trimmed(6), "                      SELECTION");
  EXPECT_EQ(menu.row_trimmed(7), "              (1) MARS        (3) JUPITER");
  EXPECT_EQ(menu.row_trimmed(8), "              (2) VENUS       (4) SATURN");
}

TEST_F(PlanetSight, KeyNamingNoPlanetEndsTheProgramWithoutTheMenu) {
  const std::string not_planets[] = {"5", "0", "a", "\r", std::string(orb::testing::keys::up)};
  for (const std::string& key : not_planets) {
    SCOPED_TRACE(key);
    const RunResult r = run(keys('1', "9\r40:00:00\r", '4') + key);
    EXPECT_EQ(r.ending, RunResult::Ending::ended);
    EXPECT_EQ(r.handed_to, "");
    EXPECT_EQ(r.keys_left, 0u);
  }
}

// The planets on 06/15/1991 at 19:30:00 from 33 30' 15" N, 118 25' 30" W,
// height of eye 9 ft (worked independently).
struct PlanetScreen {
  const char* name;
  char key;
  const char* sextant;
  std::string gha_dec;    // row 6 from column 14; empty for Venus
  std::string hc;         // row 10 from column 30
  std::string zn;         // row 12 from column 33
  std::string intercept;  // row 16 from column 13
  std::string closing;    // row 24 from column 5, trailing blank included
};

std::string d(const char* text) {
  std::string s(text);
  for (char& ch : s) {
    if (ch == '~') ch = deg;
  }
  return s;
}

const PlanetScreen planet_screens[] = {
    {"Mars", '1', "37:00:00", d("  GHA =  61~ 12m 30.5s   DEC =  18~ 28m 56.1s  North"), d("HC = 37~  5m 58.1s"),
     d(" ZN =  91.4~"), "Intercept is   10.2 Nautical Miles Away from  91.4 Degrees", "press any key to continue "},
    {"Venus", '2', "39:30:00", "", d("HC = 39~ 40m 21.5s"), d(" ZN =  91.2~"),
     "Intercept is   14.4 Nautical Miles Away from  91.2 Degrees", "press any key to continue"},
    {"Jupiter", '3', "37:20:00", d("  GHA =  61~ 51m 53.5s   DEC =  18~  2m  8.3s  North"), d("HC = 37~ 25m 56.7s"),
     d(" ZN =  92.2~"), "Intercept is   10.1 Nautical Miles Away from  92.2 Degrees", "press a key to continue"},
    // Saturn is below the horizon: Hc -42 -35' -41.0", Ho 9.86313.
    {"Saturn", '4', "10:00:00", d("  GHA = 247~ 26m 22.8s  DEC =  19~  7m 34.6s  South"), d("HC = -42~ -35m -41.0s"),
     d(" ZN = 274.3~"), "Intercept is 3147.5 Nautical Miles Toward 274.3 Degrees", "press any key to continue"},
};

TEST_F(PlanetSight, EachPlanetFullReduction) {
  for (const PlanetScreen& p : planet_screens) {
    SCOPED_TRACE(p.name);
    const RunResult r = run(keys('1', std::string("9\r") + p.sextant + "\r", '4') + p.key + "x");
    EXPECT_EQ(r.ending, RunResult::Ending::handed_over);
    EXPECT_EQ(r.handed_to, "ORBHUB");
    EXPECT_EQ(r.keys_left, 0u);
    ASSERT_FALSE(r.frames.empty());
    const orb::Screen& shown = r.frames.back();  // at the closing key
    // The Julian date block stays at the top.
    EXPECT_EQ(shown.row_trimmed(3), "                          Julian date = 2448423.313");
    EXPECT_EQ(row_from(shown, 6, 14), p.gha_dec);
    EXPECT_EQ(row_from(shown, 10, 30), p.hc);
    EXPECT_EQ(row_from(shown, 12, 33), p.zn);
    EXPECT_EQ(row_from(shown, 16, 13), p.intercept);
    EXPECT_EQ(shown.row_text(24).substr(4, p.closing.size()), p.closing);
    // The cursor stands after the closing line, so a trailing blank shows.
    EXPECT_EQ(shown.row(), 24);
    EXPECT_EQ(shown.column(), 5 + static_cast<int>(p.closing.size()));
    // Out through a cleared screen in white on black.
    EXPECT_EQ(r.screen.colours(), (orb::Colours{7, 0}));
    EXPECT_EQ(r.screen.row_trimmed(3), "");
  }
}

TEST_F(PlanetSight, AltitudeAndAzimuthOnlyShowsNoIntercept) {
  for (const PlanetScreen& p : planet_screens) {
    SCOPED_TRACE(p.name);
    const RunResult r = run(keys('2', "", '4') + p.key + "x");
    EXPECT_EQ(r.handed_to, "ORBHUB");
    EXPECT_EQ(r.keys_left, 0u);
    ASSERT_FALSE(r.frames.empty());
    const orb::Screen& shown = r.frames.back();
    EXPECT_EQ(row_from(shown, 6, 14), p.gha_dec);
    EXPECT_EQ(row_from(shown, 10, 30), p.hc);
    EXPECT_EQ(shown.row_trimmed(16), "");
  }
}

}  // namespace
}  // namespace orbsight
