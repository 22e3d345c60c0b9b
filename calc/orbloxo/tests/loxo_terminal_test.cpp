// ORBLOXO started from the menu in a real pseudo-terminal: one sailing,
// then back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"

namespace {

using orb::pty::Session;

TEST(LoxoTerminal, FromTheMenuAndBack) {
  Session s(orb::pty::menu_options());
  // "Rhumb Line Course & Dist." is the sixth item.
  ASSERT_TRUE(orb::pty::choose_menu_item(s, 6));
  ASSERT_TRUE(s.wait_for_row(1, "Enter Departure LAT,LONG (DD.mmss,DDD.mmss)?"));
  s.send("10,170\r");
  ASSERT_TRUE(s.wait_for_row(3, "Enter Destination LAT,LONG (DD.mmss,DDD.mmss)?"));
  s.send("20,-170\r");
  ASSERT_TRUE(s.wait_for_row(6, "RUN AGAIN ? (Y/N)"));
  s.settle();
  EXPECT_EQ(s.row(5), "COURSE = 297.3  DISTANCE = 1310.2");
  EXPECT_EQ(s.row(6), std::string(25, ' ') + "RUN AGAIN ? (Y/N)");
  // Started from the menu, it prints in the menu's highlight colours.
  EXPECT_TRUE(orb::pty::in_found_colours(s, 5, 1, "C"));
  EXPECT_TRUE(orb::pty::back_to_menu(s));
}

}  // namespace
