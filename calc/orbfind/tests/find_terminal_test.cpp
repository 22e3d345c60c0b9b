// ORBFIND started from the menu in a real pseudo-terminal: one search, then
// back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"

namespace {

using orb::pty::Session;

constexpr int ansi_blue = 4;
constexpr int ansi_cyan = 6;

TEST(StarFinderTerminal, FromTheMenuAndBack) {
  Session s(orb::pty::menu_options());
  // "Star Finder" is the tenth item.
  ASSERT_TRUE(orb::pty::choose_menu_item(s, 10));
  ASSERT_TRUE(s.wait_for_row(3, "Observed Altitude (DD.mmss) ?"));
  s.send("00.0000\r");
  ASSERT_TRUE(s.wait_for_row(5, "DR Latitude (DD.mmss)?"));
  s.send("00.0000\r");
  ASSERT_TRUE(s.wait_for_row(7, "True Bearing of the body ?"));
  s.send("105.7\r");
  ASSERT_TRUE(s.wait_for_row(22, "RUN AGAIN ? (Y/N)"));
  s.settle();
  EXPECT_EQ(s.row(9), std::string(30, ' ') + "Declination Equals -15");
  EXPECT_EQ(s.row(11), std::string(37, ' ') + "GEINAH");
  EXPECT_EQ(s.row(14), std::string(37, ' ') + "ZUBENELGENUBI");
  EXPECT_EQ(s.row(15), "");
  EXPECT_EQ(s.row(20), std::string(35, ' ') + "END OF SEARCH");
  // Its own colours: cyan on blue for the text, blue for the whole screen
  // (a blank cell shows no foreground).
  EXPECT_EQ(s.cell(11, 38).fg_index, ansi_cyan);
  EXPECT_EQ(s.cell(11, 38).bg_index, ansi_blue);
  EXPECT_EQ(s.cell(1, 1).bg_index, ansi_blue);
  EXPECT_EQ(s.cell(25, 80).bg_index, ansi_blue);
  EXPECT_TRUE(orb::pty::back_to_menu(s));
}

}  // namespace
