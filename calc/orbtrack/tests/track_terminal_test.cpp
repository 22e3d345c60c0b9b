// ORBTRACK started from the menu in a real pseudo-terminal: one position,
// then back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"

namespace {

using orb::pty::Session;

TEST(TrackTerminal, FromTheMenuAndBack) {
  Session s(orb::pty::menu_options());
  // "Compute DR Position" is the ninth item.
  ASSERT_TRUE(orb::pty::choose_menu_item(s, 9));
  ASSERT_TRUE(s.wait_for_row(1, "What is the departure Latitude ? DD.mmss ?"));
  s.send("40.0000\r");
  ASSERT_TRUE(s.wait_for_row(2, "What is the departure Longitude ? DDD.mmss ?"));
  s.send("70.0000\r");
  ASSERT_TRUE(s.wait_for_row(3, "What is the course? ?"));
  s.send("30\r");
  ASSERT_TRUE(s.wait_for_row(4, "What is the distance ? ?"));
  s.send("100\r");
  ASSERT_TRUE(s.wait_for_row(8, "RUN AGAIN? (Y/N)"));
  s.settle();
  EXPECT_EQ(s.row(5), "  41 ° 26 m 36 s");
  EXPECT_EQ(s.row(6), "  68 ° 54 m 17 s");
  EXPECT_EQ(s.row(8), std::string(30, ' ') + "RUN AGAIN? (Y/N)");
  // Started from the menu, it prints in the menu's highlight colours.
  EXPECT_TRUE(orb::pty::in_found_colours(s, 5, 3, "4"));
  EXPECT_TRUE(orb::pty::back_to_menu(s));
}

}  // namespace
