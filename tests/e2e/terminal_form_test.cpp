// How the screen is shown on terminals that differ from the usual one: too
// small, larger, or asked for no colour. (One row short: one_row_short_test.)
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/screen_waits.hpp"

namespace {

using namespace std::chrono_literals;
using orb::pty::Options;
using orb::pty::Session;

Options menu() {
  Options o;
  o.program = "ORBHUB";
  return o;
}

TEST(TerminalForm, SmallTerminalShowsTheNoticeUntilResized) {
  Options o = menu();
  o.rows = 23;
  Session s(o);
  EXPECT_TRUE(orb::pty::rows_show(
      s, {{1, "This program needs a terminal of at least 80 x 25; this one is 80 x 23."}, {2, ""}}));
  s.send("\x1b[B");  // waits in the terminal while the screen cannot be seen
  s.resize(25, 79);
  ASSERT_TRUE(s.wait_for("this one is 79 x 25."));
  s.resize(25, 80);
  ASSERT_TRUE(orb::pty::menu_shown(s)) << s.screen_text();
  EXPECT_EQ(s.screen_text().find("This program needs"), std::string::npos);
  EXPECT_NE(s.row(4).find("╔"), std::string::npos);
  // The Down typed meanwhile moved the bar once the menu could be seen.
  EXPECT_TRUE(s.wait_until([](const Session& t) { return t.cell(7, 23).bg_index == 7; })) << s.screen_text();
  EXPECT_EQ(s.cell(6, 23).bg_index, 4);
}

TEST(TerminalForm, LargerTerminalShowsTheScreenTopLeft) {
  Options o = menu();
  o.rows = 30;
  o.columns = 100;
  Session s(o);
  ASSERT_TRUE(orb::pty::menu_shown(s)) << s.screen_text();
  EXPECT_EQ(s.row(4).find("╔"), 21u);  // column 22, counted in bytes of leading blanks
  EXPECT_EQ(s.row(18).find("to Hi-Lite"), std::string(21, ' ').size() + std::string("║  ↑↓").size() + 1);
  for (int row = 26; row <= 30; ++row) EXPECT_EQ(s.row(row), "") << row;
}

TEST(TerminalForm, NoColourShowsTheBarInReverseVideo) {
  Options o = menu();
  o.environment = {"NO_COLOR=1"};
  Session s(o);
  ASSERT_TRUE(orb::pty::menu_shown(s)) << s.screen_text();
  struct Expect {
    int row, column;
    bool reverse;
    const char* what;
  };
  for (const Expect& e : {Expect{6, 23, true, "bar, first cell"}, Expect{6, 50, true, "bar, last cell"},
                          Expect{6, 51, false, "right of the bar"}, Expect{7, 26, false, "item 2"},
                          Expect{4, 22, false, "box corner"}, Expect{1, 1, false, "cleared screen"}}) {
    const orb::pty::CellView c = s.cell(e.row, e.column);
    EXPECT_EQ(c.reverse, e.reverse) << e.what;
    EXPECT_EQ(c.fg_index, -1) << e.what;  // no colour sent at all
    EXPECT_EQ(c.bg_index, -1) << e.what;
  }
  s.send("\x1b[B");
  EXPECT_TRUE(s.wait_until([](const Session& t) { return !t.cell(6, 23).reverse && t.cell(7, 23).reverse; }))
      << s.screen_text();
  // No colour sequence went out: every SGR is a reset or reverse video.
  const std::string& out = s.output();
  for (std::size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 2)) {
    const std::size_t end = out.find_first_not_of("0123456789;", at + 2);
    if (end != std::string::npos && out[end] == 'm') {
      const std::string params = out.substr(at + 2, end - at - 2);
      EXPECT_TRUE(params == "0" || params == "7" || params == "27" || params == "0;7" || params.empty()) << params;
    }
  }
}

}  // namespace
