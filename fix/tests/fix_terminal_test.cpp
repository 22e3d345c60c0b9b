// ORBFIX in a real pseudo-terminal of 80 x 25 and of 80 x 24: the list, the
// fix, the plot, the sight planner and the end, with the terminal left as it was found.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/sight_log_writer.hpp"
#include "fix/almanac/almanac_factory.hpp"
#include "fix/model/log_entry.hpp"
#include "fix/tests/fix_fixture.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/terminal_checks.hpp"

namespace orbfix::testing {
namespace {

using namespace std::chrono_literals;

// ORBFIX in a pseudo-terminal of 80 columns and `rows` rows, in `dir`.
orb::pty::Options orbfix_in(const orb::support::TempDir& dir, int rows = 25) {
  orb::pty::Options o;
  o.program = "ORBFIX";
  o.working_directory = dir.path().string();
  o.rows = rows;
  return o;
}

TEST(FixTerminal, ListFixPlotAndEndIn25And24Rows) {
  const auto a = make_almanac(default_almanac_name());
  for (const int rows : {25, 24}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    orb::support::TempDir dir;
    for (const LoggedSight& s : stars_seen(*a, at(3, 30), 33.5, 118.4, 33.7, 118.1, 4)) {
      ASSERT_TRUE(orb::append_sight(dir.file("SightLog.csv"), log_entry(s, {}), orb::fix_log_header).logged);
    }
    const termios before = orb::support::fresh_terminal_settings();
    orb::pty::Session s(orbfix_in(dir, rows));
    // The help line is on the terminal's last row.
    ASSERT_TRUE(s.wait_for_row(rows, "Space Use")) << s.screen_text();
    EXPECT_EQ(s.row(1), " ORBFIX  The fix from several sights");
    EXPECT_NE(s.screen_text().find("SightLog.csv: 4 usable sights"), std::string::npos) << s.screen_text();

    s.send("F");
    ASSERT_TRUE(s.wait_for_row(1, " FIX  1991-06-15 03:33:00 UTC   33°30.0'N 118°24.0'W")) << s.screen_text();
    ASSERT_TRUE(s.wait_for_row(rows, "Esc Back to the list"));

    s.send("P");
    ASSERT_TRUE(s.wait_for_row(rows, " F Fix  S Save SVG  P Save PDF  Esc Back")) << s.screen_text();
    EXPECT_NE(s.screen_text().find("☼"), std::string::npos) << s.screen_text();

    s.send("\x1b");
    ASSERT_TRUE(s.wait_for_row(rows, "Space Use")) << s.screen_text();

    s.send("L1991-06-15T03:30:00Z\r\r\r");
    ASSERT_TRUE(s.wait_for_row(1, " SIGHT PLAN  1991-06-15 03:30:00 UTC  DR 33°42.0'N 118°06.0'W")) << s.screen_text();
    ASSERT_TRUE(s.wait_for_row(rows, "Esc Back to the list")) << s.screen_text();
    s.send("\x1b");
    ASSERT_TRUE(s.wait_for_row(rows, "L Plan")) << s.screen_text();
    s.send("q");
    const std::optional<int> status = s.wait_exit();
    ASSERT_TRUE(status.has_value()) << "still running after Q";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(orb::support::settings_difference(before, s.terminal_settings()), "");
    EXPECT_TRUE(s.cursor_visible());
    const std::string attributes = orb::support::last_attributes(s.output());
    EXPECT_TRUE(attributes == "0" || attributes.empty()) << attributes;
    // The shell's prompt lands on a clean line: the screen cleared, the
    // key-help row gone, the cursor at the top left.
    EXPECT_EQ(s.cursor(), std::make_pair(1, 1));
    for (int row = 1; row <= rows; ++row)
      EXPECT_EQ(s.row(row).find_first_not_of(" "), std::string::npos) << row << ": " << s.row(row);
    EXPECT_EQ(s.cell(1, 1).bg_index, -1);  // the shell's colours
    EXPECT_EQ(s.cell(rows, 80).bg_index, -1);
  }
}

// A new sight's time outside the almanac's years is asked again with the
// reason, on the screen as the navigator sees it; the program goes on and
// the sight typed next is logged on the line named.
TEST(FixTerminal, ASightsTimeOutsideTheAlmanacIsAskedAgain) {
  orb::support::TempDir dir;
  orb::pty::Session s(orbfix_in(dir));
  ASSERT_TRUE(s.wait_for_row(25, "Space Use")) << s.screen_text();
  s.send("N");
  ASSERT_TRUE(s.wait_for("A new sight")) << s.screen_text();
  for (const char* year : {"1899", "2101"}) {
    s.send(std::string(year) + "-06-15T19:30:00Z\r");
    ASSERT_TRUE(s.wait_for(std::string("the almanac covers the years 1900 to 2100 only; ") + year + " is outside them"))
        << s.screen_text();
    // Still asking for the time, not back on the list.
    EXPECT_NE(s.row(1).find("A new sight"), std::string::npos) << s.screen_text();
  }
  // Height of eye, then the index error, temperature and pressure kept.
  s.send("1991-06-15T19:30:00Z\rSUN\rL\r9\r\r\r\r78:10:00\r33.5\r118.4\r");
  ASSERT_TRUE(s.wait_for("The working of line 2")) << s.screen_text();
  s.send(" ");
  ASSERT_TRUE(s.wait_for("Line 2 logged, SUN: intercept")) << s.screen_text();
  s.send("q");
  const std::optional<int> status = s.wait_exit();
  ASSERT_TRUE(status.has_value()) << "still running after Q";
  EXPECT_EQ(*status, 0);
  const std::string log = dir.read("SightLog.csv");
  EXPECT_EQ(log.rfind(std::string(orb::fix_log_header) + "\n1991-06-15T19:30:00Z,SUN,L,9,", 0), 0u) << log;
}

// A new sight in an 80 x 24 terminal as a navigator enters it: a time alone
// nearest the previous sight, the previous sight's height of eye, index
// error, temperature, pressure and DR kept with Enter, the working shown;
// then the next one with a run, its DR carried along it; then Esc on an
// empty answer abandons a sight half typed, and nothing is logged.
TEST(FixTerminal, ASightEnteredWithThePreviousValuesKept) {
  const auto a = make_almanac(default_almanac_name());
  orb::support::TempDir dir;
  std::vector<LoggedSight> logged = stars_seen(*a, at(3, 30), 33.5, 118.4, 33.7, 118.1, 3);
  Observation& last = logged.back().obs;
  last.utc = at(3, 40);
  last.eye_ft = 12.5;
  last.ie_min = -1.5;  // off the arc
  last.temp_c = 25;
  last.pressure_hpa = 1020;
  for (const LoggedSight& s : logged) {
    ASSERT_TRUE(orb::append_sight(dir.file("SightLog.csv"), log_entry(s, {}), orb::fix_log_header).logged);
  }
  orb::pty::Session s(orbfix_in(dir, 24));
  ASSERT_TRUE(s.wait_for_row(24, "Space Use")) << s.screen_text();

  // The prompts are looked for anywhere: the short terminal leaves out a
  // blank row, which moves the rows below it up.
  s.send("N");
  ASSERT_TRUE(s.wait_for("Time, UTC (1991-06-15T19:40:30Z or 19:40:30)?")) << s.screen_text();
  s.send("03:45\rVEGA\r");
  ASSERT_TRUE(s.wait_for("Height of eye, feet; A artificial horizon, B bubble [12.5]?")) << s.screen_text();
  s.send("\r");
  ASSERT_TRUE(s.wait_for("[1.5 off]?")) << s.screen_text();
  s.send("\r");
  ASSERT_TRUE(s.wait_for("Air temperature, \u00b0C [25.0]?")) << s.screen_text();
  s.send("\r");
  ASSERT_TRUE(s.wait_for("Air pressure, hPa [1020]?")) << s.screen_text();
  s.send("\r25 51.5\r");
  ASSERT_TRUE(s.wait_for("DR latitude [33\u00b042.0'N]?")) << s.screen_text();
  s.send("\r");
  ASSERT_TRUE(s.wait_for("DR longitude [118\u00b006.0'W]?")) << s.screen_text();
  s.send("\r");
  ASSERT_TRUE(s.wait_for_row(1, " The working of line 5")) << s.screen_text();
  // The form is drawn row by row: its last row, then the whole of it.
  ASSERT_TRUE(s.wait_for("Intercept")) << s.screen_text();
  EXPECT_NE(s.screen_text().find("VEGA  1991-06-15T03:45:00Z  DR 33\u00b042.0'N 118\u00b006.0'W"), std::string::npos)
      << s.screen_text();
  for (const char* shown :
       {"Index error (1.5' off the arc)", "Dip (height of eye 12.5 ft)", "Refraction (25.0\u00b0C, 1020 hPa)",
        "Hs                                  25\u00b051.5'"}) {
    EXPECT_NE(s.screen_text().find(shown), std::string::npos) << shown << "\n" << s.screen_text();
  }
  s.send(" ");
  ASSERT_TRUE(s.wait_for_row(24, "Space Use")) << s.screen_text();
  std::string log = dir.read("SightLog.csv");
  std::string line = log.substr(log.rfind('\n', log.size() - 2) + 1);
  EXPECT_EQ(line.rfind("1991-06-15T03:45:00Z,VEGA,,12.5,25:51.5,33.700000,118.100000,", 0), 0u) << line;
  // The conditions, then sigma, note and the six columns after them empty.
  EXPECT_EQ(line.substr(line.size() - 22), ",-1.5,25,1020,,,,,,,,\n") << line;

  // East at 10 knots for the hour: 10' of departure, 10 / cos 33.7 deg
  // minutes of longitude, 117 deg 53.98' W.
  s.send("C90\r10\r\r\r\rN04:45\rVEGA\r\r\r\r\r26\r");
  ASSERT_TRUE(s.wait_for("DR latitude [33\u00b042.0'N]?")) << s.screen_text();
  s.send("\r");
  ASSERT_TRUE(s.wait_for("DR longitude [117\u00b054.0'W]?")) << s.screen_text();
  s.send("\r");
  // Vega is not at 26 degrees there: the sight is logged only when asked.
  ASSERT_TRUE(s.wait_for("is over 300 nm: is the body right?")) << s.screen_text();
  ASSERT_TRUE(s.wait_for("Log it anyway? (Y/N)")) << s.screen_text();
  s.send("y");
  ASSERT_TRUE(s.wait_for_row(1, " The working of line 6")) << s.screen_text();
  s.send(" ");
  ASSERT_TRUE(s.wait_for_row(24, "Space Use")) << s.screen_text();

  // Esc on a typed answer clears it; Esc on the empty one goes back to the
  // question before, and from the first abandons the sight.
  log = dir.read("SightLog.csv");
  s.send("N05:00\rVEGA\r12");
  ASSERT_TRUE(s.wait_for("[12.5]? 12")) << s.screen_text();
  s.send("\x1b");
  // The answer cleared: the question's row ends at its "?" again.
  ASSERT_TRUE(s.wait_until([](const orb::pty::Session& t) {
    const std::string question = "Height of eye, feet; A artificial horizon, B bubble [12.5]?";
    for (int row = 1; row <= 24; ++row) {
      const std::string text = t.row(row);
      if (text.size() >= question.size() &&
          text.compare(text.size() - question.size(), question.size(), question) == 0) {
        return true;
      }
    }
    return false;
  })) << s.screen_text();
  EXPECT_EQ(s.row(1), " A new sight  (Esc on an empty answer: the question before)");
  s.send("\x1b");
  s.send("\x1b\x1b");
  ASSERT_TRUE(s.wait_for("The sight is abandoned: nothing logged")) << s.screen_text();
  ASSERT_TRUE(s.wait_for_row(24, "Space Use")) << s.screen_text();
  // Esc typed at once after N: the new sight is begun, then abandoned.
  s.send("N\x1b");
  ASSERT_TRUE(s.wait_for("A new sight")) << s.screen_text();
  ASSERT_TRUE(s.wait_for("The sight is abandoned: nothing logged")) << s.screen_text();
  EXPECT_EQ(dir.read("SightLog.csv"), log);
  s.send("q");
  const std::optional<int> status = s.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 0);
}

// The daily page in an 80 x 24 terminal, paged to its end: every line of
// the footnote whole, a line longer than the screen's room going on at the
// next row's word under a hanging indent.
TEST(FixTerminal, TheDailyPagesFootnoteIsWholeIn80By24) {
  orb::support::TempDir dir;
  orb::pty::Session s(orbfix_in(dir, 24));
  ASSERT_TRUE(s.wait_for_row(24, "Space Use")) << s.screen_text();
  s.send("G2019-01-21\r");
  ASSERT_TRUE(s.wait_for("DAILY PAGE  2019 JANUARY 21")) << s.screen_text();
  for (int i = 0; i < 12; ++i) s.send("\x1b[6~");
  // The rows as one text, each row's own blanks at its ends dropped.
  const auto joined_rows = [](const orb::pty::Session& t) {
    std::string joined;
    for (int row = 1; row <= 24; ++row) {
      const std::string text = t.row(row);
      const std::size_t begin = text.find_first_not_of(' ');
      if (begin != std::string::npos) joined += text.substr(begin) + " ";
    }
    return joined;
  };
  const std::vector<std::string> footnote{
      "above / below: the Sun's centre stays above / below that altitude all day",
      "(rise and set -50', civil -6\u00b0, nautical -12\u00b0); none: crossed only the other way",
      "Moonrise and moonset: the upper limb on the horizon (refraction 34', parallax)"};
  // Paged down far enough that the footnote shows whole.
  const bool whole = s.wait_until([&](const orb::pty::Session& t) {
    const std::string joined = joined_rows(t);
    return std::all_of(footnote.begin(), footnote.end(),
                       [&joined](const std::string& line) { return joined.find(line) != std::string::npos; });
  });
  const std::string joined = joined_rows(s);
  for (const std::string& line : footnote) {
    EXPECT_NE(joined.find(line), std::string::npos) << line << "\n" << s.screen_text();
  }
  ASSERT_TRUE(whole);
  int first_row = 0;
  for (int row = 1; row <= 24; ++row) {
    const std::string text = s.row(row);
    EXPECT_EQ(s.cell(row, 80).text.find_first_not_of(' '), std::string::npos) << row << ": " << text;
    if (first_row == 0 && text.find("(rise and set") != std::string::npos) first_row = row;
  }
  // Broken at a blank, the rest indented under the text.
  ASSERT_GT(first_row, 0) << s.screen_text();
  const std::string next = s.row(first_row + 1);
  EXPECT_GT(next.find_first_not_of(' '), s.row(first_row).find_first_not_of(' ')) << next;
  EXPECT_NE(next.find("way"), std::string::npos) << s.screen_text();
  s.send("\x1bq");
  EXPECT_TRUE(s.wait_exit().has_value());
}

}  // namespace
}  // namespace orbfix::testing
