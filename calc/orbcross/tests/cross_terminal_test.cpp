// ORBCROSS started from the menu in a real pseudo-terminal: one latitude,
// then back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "common/testing/menu_choice.hpp"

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
  const orb::pty::CellView c = s.cell(14, 9);
  EXPECT_EQ(c.text, "I");
  EXPECT_EQ(c.fg_index, orb::pty::highlight_fg);
  EXPECT_EQ(c.bg_index, orb::pty::highlight_bg);
  s.send("N");
  EXPECT_TRUE(orb::pty::menu_shown(s));
  EXPECT_TRUE(s.wait_for_row(6, "Celestial Navigation"));
}

}  // namespace
