// ORBMEET started from the menu in a real pseudo-terminal: one intercept,
// then back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/menu_choice.hpp"

namespace {

using orb::pty::Session;

constexpr int ansi_blue = 4;
constexpr int ansi_white = 7;

TEST(MeetTerminal, FromTheMenuAndBack) {
  Session s(orb::pty::menu_options());
  // "Intercept Another Ship" is the eighth item.
  ASSERT_TRUE(orb::pty::choose_menu_item(s, 8));
  ASSERT_TRUE(s.wait_for_row(3, "What is the distance to object ?"));
  s.send("10\r");
  ASSERT_TRUE(s.wait_for_row(5, "What is the Speed of object ?"));
  s.send("10\r");
  ASSERT_TRUE(s.wait_for_row(7, "What is your Speed ?"));
  s.send("20\r");
  ASSERT_TRUE(s.wait_for_row(9, "What is bearing of object ?"));
  s.send("90\r");
  ASSERT_TRUE(s.wait_for_row(11, "What is path of object ?"));
  s.send("360\r");
  ASSERT_TRUE(s.wait_for_row(19, "RUN AGAIN? (Y/N)"));
  s.settle();
  const std::string at25(24, ' ');
  EXPECT_EQ(s.row(13), at25 + "Time to Intercept is   0 hr 34 min  38 sec");
  EXPECT_EQ(s.row(15), at25 + "Course to Intercept is  60.00 °");
  EXPECT_EQ(s.row(17), at25 + "Distance Traveled to Intercept is  11.5  Miles");
  // Its own colours: white on blue.
  EXPECT_EQ(s.cell(15, 25).fg_index, ansi_white);
  EXPECT_EQ(s.cell(15, 25).bg_index, ansi_blue);
  EXPECT_EQ(s.cell(25, 80).bg_index, ansi_blue);
  EXPECT_TRUE(orb::pty::back_to_menu(s));
}

}  // namespace
