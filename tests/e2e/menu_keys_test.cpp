// The menu's keys in a real pseudo-terminal.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"
#include "tests/support/pty_session.hpp"

namespace {

using namespace std::chrono_literals;
using orb::pty::Options;
using orb::pty::Session;

constexpr int ansi_light_grey = 7;

Options menu() {
  Options o;
  o.program = "ORBHUB";
  return o;
}

// The row the bar stands on: the item row whose first letter has the
// light grey background.
int bar_row(const Session& s) {
  int found = 0;
  for (int row = 6; row <= 18; ++row) {
    if (s.cell(row, 23).bg_index == ansi_light_grey) found = found == 0 ? row : -1;
  }
  return found;  // -1 when more than one row is lit
}

TEST(MenuKeys, BarFollowsArrowsAndLetters) {
  Session s(menu());
  ASSERT_TRUE(orb::pty::menu_shown(s)) << s.screen_text();
  ASSERT_EQ(bar_row(s), 6);
  struct Step {
    const char* key;
    int row;
    const char* what;
  };
  const Step steps[] = {
      {"\x1b[B", 7, "Down"},
      {"\x1bOB", 8, "Down, SS3 form"},
      {"P", 9, "P acts as Down"},
      {"\x1b[A", 8, "Up"},
      {"H", 7, "H acts as Up"},
      {"\x1b[A\x1b[A", 18, "Up from item 1 wraps to item 13"},
      {"\x1b[B", 6, "Down from item 13 wraps to item 1"},
      {"x", 6, "another key changes nothing"},
      {"\x1b[B", 7, "the next Down goes on from item 1"},
  };
  // Each key's bar is awaited: the program may take its time.
  for (const Step& step : steps) {
    s.send(step.key);
    EXPECT_TRUE(s.wait_until([&step](const Session& t) { return bar_row(t) == step.row; }))
        << step.what << ": the bar is on row " << bar_row(s) << "\n"
        << s.screen_text();
  }
}

TEST(MenuKeys, EnterOnTheBlankRowShowsTheNoticeThenRedraws) {
  Session s(menu());
  ASSERT_TRUE(s.wait_for("to Hi-Lite"));
  s.send("\x1b[A\x1b[A\r");  // item 12, row 17
  // The notice in the bar's colours, a blank on either side: seen as it
  // stood during the pause, however late the test looks.
  const auto notice_shown = [](const Session& t) {
    return t.row(22) == std::string(28, ' ') + "Not a Valid Selection" && t.cell(22, 50).bg_index == ansi_light_grey;
  };
  ASSERT_TRUE(s.wait_until(notice_shown)) << s.screen_text();
  for (int column : {28, 29, 50}) EXPECT_EQ(s.cell(22, column).bg_index, ansi_light_grey) << column;
  EXPECT_NE(s.cell(22, 51).bg_index, ansi_light_grey);
  // After the pause the menu is drawn afresh, the bar on item 1.
  EXPECT_TRUE(s.wait_until([](const Session& t) { return t.row(22).empty() && bar_row(t) == 6; })) << s.screen_text();
  EXPECT_FALSE(s.wait_exit(10ms).has_value());  // still running
}

}  // namespace
