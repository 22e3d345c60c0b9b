// ORBABEAM started from the menu in a real pseudo-terminal: one pair of
// bearings, then back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"

namespace {

using orb::pty::Session;

TEST(AbeamTerminal, FromTheMenuAndBack) {
  Session s(orb::pty::menu_options());
  // "Distance Off fixed Object" is the third item.
  ASSERT_TRUE(orb::pty::choose_menu_item(s, 3));
  ASSERT_TRUE(s.wait_for_row(5, "MAGNETIC HEADING =?"));
  EXPECT_EQ(s.row(3), "ISTANCE RUN.(ASSUMES CONSTANT HEADING AND SPEED)");
  s.send("0\r");
  ASSERT_TRUE(s.wait_for_row(7, "FIRST MAG BEARING =?"));
  s.send("30\r");
  ASSERT_TRUE(s.wait_for_row(9, "SECOND MAG BEARING =?"));
  s.send("60\r");
  ASSERT_TRUE(s.wait_for_row(11, "DISTANCE RAN BETWEEN BEARINGS =?"));
  s.send("5\r");
  ASSERT_TRUE(s.wait_for_row(22, "RUN AGAIN ? (Y/N)"));
  s.settle();
  EXPECT_EQ(s.row(15), "DISTANCE OFF BEARING 1 =  8.7");
  EXPECT_EQ(s.row(17), "DISTANCE OFF BEARING 2 =  5.0");
  EXPECT_EQ(s.row(19), "DIST OFF WHEN ABEAM  4.3");
  EXPECT_EQ(s.row(21), "DISTANCE TO GO TILL ABEAM  2.5");
  EXPECT_TRUE(orb::pty::in_found_colours(s, 15, 1, "D"));
  EXPECT_TRUE(orb::pty::back_to_menu(s));
}

}  // namespace
