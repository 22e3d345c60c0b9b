// ORBPACE started from the menu in a real pseudo-terminal: one time, then
// Quit from the list back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"

namespace {

using orb::pty::Session;

constexpr int ansi_blue = 4;
constexpr int ansi_white = 7;

TEST(PaceTerminal, FromTheMenuAndBack) {
  Session s(orb::pty::menu_options());
  // "Time, Rate or Distance" is the second item.
  ASSERT_TRUE(orb::pty::choose_menu_item(s, 2));
  ASSERT_TRUE(s.wait_for_row(8, "4. Quit to Main Menu"));
  s.settle();
  EXPECT_EQ(s.row(3), "    Please make a selection");
  EXPECT_EQ(s.row(4), std::string(19, ' ') + "╔" + [] {
    std::string line;
    for (int i = 0; i < 27; ++i) line += "═";
    return line;
  }() + "╗");
  // The bar on line 1 in blue on white; the rest white on blue.
  EXPECT_EQ(s.cell(5, 25).fg_index, ansi_blue);
  EXPECT_EQ(s.cell(5, 25).bg_index, ansi_white);
  EXPECT_EQ(s.cell(6, 25).fg_index, ansi_white);
  EXPECT_EQ(s.cell(6, 25).bg_index, ansi_blue);

  s.send("\x1b[B\r");  // down to Rate, Enter
  ASSERT_TRUE(s.wait_for_row(12, "ENTER TIME (HH.mmss) AND DISTANCE T,D?"));
  s.send("1.30,100\r");
  ASSERT_TRUE(s.wait_for_row(14, "RATE IS 66.67  KNOTS"));
  ASSERT_TRUE(s.wait_for_row(8, "4. Quit to Main Menu"));
  s.send("4");
  EXPECT_TRUE(orb::pty::menu_shown(s));
  EXPECT_TRUE(s.wait_for_row(6, "Celestial Navigation"));
}

}  // namespace
