// ORBARC started from the menu in a real pseudo-terminal: one distance and
// course, then back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"

namespace {

using orb::pty::Session;

TEST(ArcTerminal, FromTheMenuAndBack) {
  Session s(orb::pty::menu_options());
  // "Great Cir. Course & Dist." is the fifth item.
  ASSERT_TRUE(orb::pty::choose_menu_item(s, 5));
  ASSERT_TRUE(s.wait_for_row(7, "ENTER DEPARTURE LAT,LONG(DD.mmss,DDD.mmss)?"));
  EXPECT_EQ(s.row(1), "This program computes great circle course and distance.");
  EXPECT_EQ(s.row(3), "and Eastern coordinates as neg.(-)");
  s.send("40.0000,70.0000\r");
  ASSERT_TRUE(s.wait_for_row(9, "ENTER DESTINATION LAT,LONG(DD.mmss,DDD.mmss)?"));
  s.send("50.0000,5.0000\r");
  ASSERT_TRUE(s.wait_for_row(15, "RUN AGAIN ? (Y/N)"));
  s.settle();
  EXPECT_EQ(s.row(12), "DISTANCE IS   2731.96 NAUTICAL MILES");
  EXPECT_EQ(s.row(14), "INITIAL COURSE IS  54.7 °");
  EXPECT_TRUE(orb::pty::in_found_colours(s, 12, 1, "D"));
  EXPECT_TRUE(orb::pty::back_to_menu(s, "N"));
}

}  // namespace
