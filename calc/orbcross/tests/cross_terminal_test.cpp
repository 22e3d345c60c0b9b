// ORBCROSS started from the menu in a real pseudo-terminal: one latitude,
// then back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"

namespace {

using orb::pty::Session;

TEST(CrossTerminal, FromTheMenuAndBack) {
  Session s(orb::pty::menu_options());
  // "Great Circle Intercept" is the fourth item.
  ASSERT_TRUE(orb::pty::choose_menu_item(s, 4));
  ASSERT_TRUE(s.wait_for_row(6, "WHAT IS DEPARTURE LATITUDE,LONGITUDE?"));
  EXPECT_EQ(s.row(2), " LONGITUDE");
  s.send("40.0000,70.0000\r");
  ASSERT_TRUE(s.wait_for_row(8, "WHAT IS DESTINATION LATITUDE,LONGITUDE?"));
  s.send("50.0000,5.0000\r");
  ASSERT_TRUE(s.wait_for_row(10, "WHAT IS INTERMEDIATE LONGITUDE?"));
  s.send("20\r");
  ASSERT_TRUE(s.wait_for_row(15, "RUN AGAIN ? (Y/N)"));
  s.settle();
  EXPECT_EQ(s.row(14), "        INTERMEDIATE LAT. IS   51°:16 m:18.0 s");
  EXPECT_TRUE(orb::pty::in_found_colours(s, 14, 9, "I"));
  EXPECT_TRUE(orb::pty::back_to_menu(s, "N"));
}

}  // namespace
