// The sight list drawn from the session's state alone on an 80 x 25
// screen, and the bar's moves and Space on the selection.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/console.hpp"
#include "common/screen.hpp"
#include "fix/screen/key_table.hpp"
#include "fix/screen/paged_view.hpp"
#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"
#include "fix/screen/sight_list_screen.hpp"
#include "tests/support/headless.hpp"

namespace orbfix {
namespace {

// `count` sights of `bodies` in turn on log lines 2, 3, ..., a minute apart.
SessionLog log_of(int count) {
  const char* bodies[] = {"SUN", "VEGA", "ARCTURUS"};
  SessionLog log;
  log.path = "sights.log";
  for (int k = 0; k < count; ++k) {
    LoggedSight s;
    s.line = k + 2;
    s.obs.body = bodies[k % 3];
    s.obs.utc = UtcTime{1991, 6, 15, 19, 30 + k % 30, 0};
    s.obs.hs_deg = 30 + k;
    s.lat_n = 36;
    s.lon_w = 15;
    log.sights.push_back(s);
  }
  return log;
}

// The list's 80 x 25 screen, drawn on without a terminal.
class SightListScreen : public ::testing::Test {
 protected:
  orb::testing::HeadlessTerminal terminal{""};
  orb::Screen screen;
  orb::Console con{terminal, screen};
  ScreenDialogue io{con};
};

TEST_F(SightListScreen, DrawsTheLogTheBarAndTheRunFromTheStateAlone) {
  const SessionLog log = log_of(3);
  SightSelection selection;
  selection.selected = 1;
  selection.unused_lines = {4};
  SessionRun run;
  run.course_deg = 45;
  run.speed_kn = 12;
  draw_sight_list(io, log, selection, run);

  EXPECT_EQ(screen.row_text(2).rfind(" sights.log: 3 usable sights", 0), 0U) << screen.row_text(2);
  EXPECT_NE(screen.row_text(22).find("Run: course 045.0\xF8 at 12.0 kn    Fix time: the latest sight's"),
            std::string::npos)
      << screen.row_text(22);
  // The sights in log order, one a row, the bar on the selected one only.
  const char* bodies[] = {"SUN", "VEGA", "ARCTURUS"};
  for (int r = 0; r < 3; ++r) {
    EXPECT_NE(screen.row_text(list_top + r).find(bodies[r]), std::string::npos) << screen.row_text(list_top + r);
    const orb::Colours expected = r == 1 ? orb::Colours{fix_colour::bar_text, fix_colour::bar}
                                         : orb::Colours{fix_colour::text, fix_colour::background};
    EXPECT_EQ(screen.cell(list_top + r, 40).colours, expected) << "row " << list_top + r;
  }
  EXPECT_EQ(screen.row_text(list_top + 3), std::string(orb::screen_columns, ' '));
  // The two used are marked 1 and 2 as the sheet marks them; the one taken
  // out (line 4) is not.
  EXPECT_EQ(screen.row_text(list_top).substr(0, 4), "  1 ");
  EXPECT_EQ(screen.row_text(list_top + 1).substr(0, 4), "  2 ");
  EXPECT_EQ(screen.row_text(list_top + 2).substr(0, 4), "  - ");
  // Row 24 is blank, and nothing above it reaches the last column.
  EXPECT_EQ(screen.row_text(spare_row), std::string(orb::screen_columns, ' '));
  for (int row = 1; row < spare_row; ++row) {
    EXPECT_TRUE(orb::shows_blank(screen.cell(row, orb::screen_columns).ch)) << "row " << row;
  }
}

// A notice of three rows: the list gives up its two bottom rows, the day's
// work keys and the run line move up above the notice, and the bar (on
// the page's last row before) stays in sight; nothing is drawn over.
TEST_F(SightListScreen, ALongNoticeTakesRowsFromTheListNotFromTheRunLine) {
  const SessionLog log = log_of(30);
  SightSelection selection;
  selection.selected = list_rows - 1;  // the page's last row
  SessionRun run;
  std::string notice = "Line 31 logged:";
  for (int k = 0; k < 30; ++k) notice += " word" + std::to_string(k);
  notice += " END";
  ASSERT_EQ(notice_rows(notice, orb::screen_columns).size(), 3U);
  io.tell(notice);
  draw_sight_list(io, log, selection, run);

  // The notice whole on rows 21 to 23, above the blank row 24.
  EXPECT_EQ(screen.row_text(notice_row - 2).find("Line 31 logged:"), 1U) << screen.row_text(notice_row - 2);
  EXPECT_NE(screen.row_text(notice_row).find("END"), std::string::npos) << screen.row_text(notice_row);
  EXPECT_EQ(screen.row_text(spare_row), std::string(orb::screen_columns, ' '));
  // The run line and the day's work keys just above it, whole.
  EXPECT_NE(screen.row_text(notice_row - 3).find("Run: stationary    Fix time: the latest sight's"), std::string::npos)
      << screen.row_text(notice_row - 3);
  EXPECT_EQ(screen.row_text(notice_row - 4).substr(1, screen_help("day's work").size()), screen_help("day's work"));
  // The header, then list rows 5 to 18, each a sight; the bar on the last
  // one shown, sight 16 (line 17).
  EXPECT_NE(screen.row_text(list_top - 1).find("Body"), std::string::npos) << screen.row_text(list_top - 1);
  const int last_shown = list_bottom - 2;
  const char* bodies[] = {"SUN", "VEGA", "ARCTURUS"};
  for (int row = list_top; row <= last_shown; ++row) {
    const std::size_t i = static_cast<std::size_t>(row - list_top) + 2;  // the page moved down two sights
    EXPECT_NE(screen.row_text(row).find(bodies[i % 3]), std::string::npos) << "row " << row << screen.row_text(row);
    const orb::Colours expected = i == selection.selected ? orb::Colours{fix_colour::bar_text, fix_colour::bar}
                                                          : orb::Colours{fix_colour::text, fix_colour::background};
    EXPECT_EQ(screen.cell(row, 40).colours, expected) << "row " << row;
  }

  // Without the notice the next drawing is the whole list again.
  draw_sight_list(io, log, selection, run);
  EXPECT_NE(screen.row_text(22).find("Run: stationary"), std::string::npos) << screen.row_text(22);
  EXPECT_EQ(screen.row_text(list_top).find(bodies[0]) != std::string::npos, true) << screen.row_text(list_top);
  EXPECT_EQ(screen.row_text(notice_row), std::string(orb::screen_columns, ' '));
}

// A log path too long for the two status rows: the middle of its folders
// gives way to "...", the file name and the count stay whole, and the
// header row is the header.
TEST_F(SightListScreen, AVeryLongLogPathKeepsTheStatusOffTheHeader) {
  SessionLog log = log_of(3);
  std::string folders = "/voyage";
  while (folders.size() < 300) folders += "/leg" + std::to_string(folders.size());
  log.path = folders + "/SightLog.csv";
  log.problems = {"line 9: not a sight"};
  draw_sight_list(io, log, SightSelection{}, SessionRun{});

  const std::string shown = screen.row_text(2) + screen.row_text(3);
  EXPECT_EQ(shown.find(" /voyage/leg"), 0U) << shown;
  EXPECT_NE(shown.find("..."), std::string::npos) << shown;
  EXPECT_NE(shown.find("/SightLog.csv: 3 usable sights, 1 line left out (B shows them)"), std::string::npos) << shown;
  EXPECT_NE(screen.row_text(list_top - 1).find("Body"), std::string::npos) << screen.row_text(list_top - 1);
  EXPECT_NE(screen.row_text(list_top).find("SUN"), std::string::npos) << screen.row_text(list_top);
}

TEST(SightSelection, TheBarScrollsTheListAndSpaceTakesASightOutAndBack) {
  const SessionLog log = log_of(30);
  SightSelection s;
  move_bar(s, log, 20);
  EXPECT_EQ(s.selected, 20U);
  EXPECT_EQ(s.first_shown, 20U - list_rows + 1);  // the bar on the last row shown
  move_bar(s, log, 100);
  EXPECT_EQ(s.selected, 29U);
  move_bar(s, log, -3);
  EXPECT_EQ(s.selected, 26U);
  EXPECT_EQ(s.first_shown, 29U - list_rows + 1);  // within the page: no scroll
  move_bar(s, log, -100);
  EXPECT_EQ(s.selected, 0U);
  EXPECT_EQ(s.first_shown, 0U);

  s.selected = 4;
  ASSERT_TRUE(toggle_use(s, log));
  EXPECT_EQ(s.unused_lines, (std::set<int>{6}));  // the sight on log line 6
  ASSERT_TRUE(toggle_use(s, log));
  EXPECT_TRUE(s.unused_lines.empty());

  SightSelection none;
  EXPECT_FALSE(toggle_use(none, SessionLog{}));
  move_bar(none, SessionLog{}, 5);
  EXPECT_EQ(none.selected, 0U);
}

TEST(SightDefaults, TheLatestSightByTimeGivesTheTimeTheDrAndTheConditions) {
  SessionLog log = log_of(3);
  // The second line is the latest by time, though not the last in the log.
  log.sights[1].obs.utc = UtcTime{1991, 6, 15, 21, 0, 0};
  log.sights[1].lat_n = 37.5;
  log.sights[1].lon_w = -2.25;
  log.sights[1].obs.eye_ft = 12;
  log.sights[1].obs.ie_min = -1.5;
  log.sights[1].obs.temp_c = 25;
  log.sights[1].obs.pressure_hpa = 990;
  log.sights[1].obs.dut1_s = 0.3;
  const SightDefaults d = latest_defaults(log);
  ASSERT_EQ(d.sight, &log.sights[1]);
  ASSERT_TRUE(d.utc && d.dr);
  EXPECT_EQ(seconds_between(*d.utc, UtcTime{1991, 6, 15, 21, 0, 0}), 0.0);
  EXPECT_EQ(d.dr->lat_n, 37.5);
  EXPECT_EQ(d.dr->lon_w, -2.25);
  EXPECT_EQ(d.obs.eye_ft, 12);
  EXPECT_EQ(d.obs.ie_min, -1.5);
  EXPECT_EQ(d.obs.temp_c, 25);
  EXPECT_EQ(d.obs.pressure_hpa, 990);
  EXPECT_EQ(d.obs.dut1_s, 0.3);

  // No sight: no time, no DR, and the log's default conditions.
  const SightDefaults none = latest_defaults(SessionLog{});
  EXPECT_EQ(none.sight, nullptr);
  EXPECT_FALSE(none.utc);
  EXPECT_FALSE(none.dr);
  EXPECT_EQ(none.obs.eye_ft, 0.0);
  EXPECT_EQ(none.obs.ie_min, 0.0);
  EXPECT_EQ(none.obs.temp_c, 10.0);
  EXPECT_EQ(none.obs.pressure_hpa, 1010.0);
  EXPECT_EQ(none.obs.dut1_s, 0.0);
}

}  // namespace
}  // namespace orbfix
