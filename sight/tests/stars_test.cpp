// The star sight dialogue (the star's place is the series' own test).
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

class StarSight : public BodySight {};

// SIRIUS on 06/15/1991 at 19:30:00 from 33 30' 15" N, 118 25' 30" W, height
// of eye 9 ft, sextant 35:10:00 (worked independently): GHA 94 53' 12.6",
// DEC 16 42' 21.3" S, Hc 34 59' 46.3", Zn 152.2, Ho 35.09533, intercept
// 5.9 towards.
void expect_sirius_results(const orb::Screen& screen) {
  EXPECT_EQ(row_from(screen, 6, 14),
            std::string("  GHA =  94") + deg + " 53m 12.6s  DEC =  16" + deg + " 42m 21.3s  South");
  EXPECT_EQ(row_from(screen, 10, 30), std::string("HC = 34") + deg + " 59m 46.3s");
  EXPECT_EQ(row_from(screen, 12, 33), std::string(" ZN = 152.2") + deg);
  EXPECT_EQ(row_from(screen, 16, 13), "Intercept is    5.9 Nautical Miles Toward 152.2 Degrees");
  EXPECT_EQ(screen.row_trimmed(24), "     Press a key to continue");
}

TEST_F(StarSight, FoundAtTheFirstAttempt) {
  const RunResult r = run(keys('1', "9\r35:10:00\r", '2') + "Sirius\r" + "x");
  EXPECT_EQ(r.ending, RunResult::Ending::handed_over);
  EXPECT_EQ(r.handed_to, "ORBHUB");
  EXPECT_EQ(r.keys_left, 0u);
  // The Julian date block stays above the prompt and the results.
  EXPECT_EQ(r.screen.row_trimmed(3), "                          Julian date = 2448423.313");
  EXPECT_EQ(r.screen.row_trimmed(5), "WHAT STAR? Sirius");
  expect_sirius_results(r.screen);
  EXPECT_TRUE(r.sleeps.empty());
}

TEST_F(StarSight, NotFoundIsEchoedThenAskedAgainOnACleanScreen) {
  const RunResult r = run(keys('1', "9\r35:10:00\r", '2') + "vega x\r" + "\r" + "SIRIUS\r" + "x");
  EXPECT_EQ(r.handed_to, "ORBHUB");
  ASSERT_EQ(r.sleeps.size(), 2u);
  // The frames shown during the two pauses.
  std::vector<orb::Screen> paused;
  for (const orb::Screen& f : r.frames) {
    for (int row = 1; row <= 25; ++row) {
      if (f.row_trimmed(row).find("IS NOT IN THE FILE") != std::string::npos) {
        paused.push_back(f);
        break;
      }
    }
  }
  ASSERT_EQ(paused.size(), 2u);
  EXPECT_EQ(paused[0].row_trimmed(7), "VEGA X ******** IS NOT IN THE FILE ******** CHECK SPELLING!! ********");
  // After the first failure the prompt stands on row 1, the message on row 3;
  // the empty answer's message begins with the blank.
  EXPECT_EQ(paused[1].row_trimmed(1), "WHAT STAR?");
  EXPECT_EQ(paused[1].row_trimmed(2), "");
  EXPECT_EQ(paused[1].row_trimmed(3), " ******** IS NOT IN THE FILE ******** CHECK SPELLING!! ********");
  // The Julian date block is not shown again.
  EXPECT_EQ(r.screen.row_trimmed(1), "WHAT STAR? SIRIUS");
  EXPECT_EQ(r.screen.row_trimmed(3), "");
  expect_sirius_results(r.screen);
}

TEST_F(StarSight, NamedStarInAltitudeAndAzimuthOnly) {
  const RunResult r = run(keys('2', "", '2') + "sirius\r" + "x");
  EXPECT_EQ(r.handed_to, "ORBHUB");
  EXPECT_EQ(row_from(r.screen, 10, 30), std::string("HC = 34") + deg + " 59m 46.3s");
  EXPECT_EQ(r.screen.row_trimmed(16), "");
}

TEST_F(StarSight, CatalogStarBelowTheHorizon) {
  // VEGA at the same instant and place (worked independently): GHA 276 54'
  // 22.3", DEC 38 46' 31.5" N, Hc -15 -0' -51.6", Zn 342.8.
  const RunResult r = run(keys('2', "", '2') + "vega\r" + "x");
  EXPECT_EQ(r.handed_to, "ORBHUB");
  EXPECT_EQ(row_from(r.screen, 6, 14),
            std::string("  GHA = 276") + deg + " 54m 22.3s   DEC =  38" + deg + " 46m 31.5s  North");
  EXPECT_EQ(row_from(r.screen, 12, 33), std::string(" ZN = 342.8") + deg);
}

TEST_F(StarSight, HostileNamesAreRefusedOrTakenByTheLineRule) {
  const std::string typed = keys('2', "", '2');
  struct Case {
    std::string answer;
    std::size_t not_found;  // pauses of the not-found message
  } cases[] = {
      {"1e309\r", 1},       {"nan\r", 1}, {"\x01\x02\x1f\x7f\r", 1}, {std::string(10000, 'Q') + "\r", 1},
      {"SIRIUS,VEGA\r", 0},  // line input takes the first comma field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.substr(0, 20));
    // Each answer is followed by VEGA, so a refused one is asked again.
    const RunResult r = run(typed + c.answer + "vega\r" + "x");
    EXPECT_EQ(r.handed_to, "ORBHUB");
    EXPECT_EQ(r.sleeps.size(), c.not_found);
    EXPECT_EQ(r.screen.row_trimmed(24), "     Press a key to continue");
  }
}

TEST_F(StarSight, EndOfInputAtThePromptEndsTheProgram) {
  const RunResult r = run(keys('2', "", '2') + "antares");
  EXPECT_EQ(r.ending, RunResult::Ending::end_of_input);
}

}  // namespace
}  // namespace orbsight
