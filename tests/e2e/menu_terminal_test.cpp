// The menu in a real pseudo-terminal: what the user sees, and the keys.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"
#include "tests/support/pty_session.hpp"

namespace {

using namespace std::chrono_literals;
using orb::pty::Options;
using orb::pty::Session;

// ANSI palette numbers of the DOS colours the menu uses.
constexpr int ansi_black = 0;
constexpr int ansi_blue = 4;
constexpr int ansi_light_grey = 7;
constexpr int ansi_yellow = 11;  // DOS 14: bright brown

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

Options menu() {
  Options o;
  o.program = "ORBHUB";
  return o;
}

TEST(MenuTerminal, DrawsBoxItemsAndBar) {
  Session s(menu());
  ASSERT_TRUE(orb::pty::menu_shown(s)) << s.screen_text();
  EXPECT_EQ(s.row(4), std::string(21, ' ') + "╔" + repeat("═", 31) + "╗");
  EXPECT_EQ(s.row(5), std::string(21, ' ') + "║" + std::string(31, ' ') + "║");
  EXPECT_EQ(s.row(20), std::string(21, ' ') + "╚" + repeat("═", 31) + "╝");
  // An item row: the item from column 23, the rest of the box's inside
  // blank up to the right edge at column 54.
  auto item_row = [](std::string item, int width) {
    return std::string(21, ' ') + "║" + item + std::string(static_cast<std::size_t>(31 - width), ' ') + "║";
  };
  EXPECT_EQ(s.row(6), item_row("   Celestial Navigation     ", 28));
  EXPECT_EQ(s.row(16), item_row("   Quit to DOS              ", 28));
  EXPECT_EQ(s.row(17), item_row(std::string(28, ' '), 28));
  EXPECT_EQ(s.row(18), item_row("  ↑↓ to Hi-Lite, Enter to Sel.", 30));

  // The foreground of a blank does not show, so only cells with a glyph
  // are checked for it (fg -1 below).
  struct Expect {
    int row, column, fg, bg;
    const char* what;
  };
  for (const Expect& e :
       {Expect{4, 22, ansi_yellow, ansi_blue, "box corner"}, Expect{10, 54, ansi_yellow, ansi_blue, "box side"},
        Expect{6, 23, -1, ansi_light_grey, "bar, first cell (blank)"},
        Expect{6, 26, ansi_black, ansi_light_grey, "bar, first letter"},
        Expect{6, 50, -1, ansi_light_grey, "bar, last cell (blank)"},
        Expect{6, 51, -1, ansi_blue, "box inside, right of the bar"},
        Expect{7, 26, ansi_light_grey, ansi_blue, "item 2, first letter"},
        Expect{18, 25, ansi_light_grey, ansi_blue, "help line arrow"}}) {
    const orb::pty::CellView c = s.cell(e.row, e.column);
    if (e.fg != -1) {
      EXPECT_EQ(c.fg_index, e.fg) << e.what;
    }
    EXPECT_EQ(c.bg_index, e.bg) << e.what;
    EXPECT_FALSE(c.reverse) << e.what;
  }
  // Outside the box the screen is cleared in 7,0.
  EXPECT_EQ(s.cell(1, 1).bg_index, ansi_black);
}

}  // namespace
