// From the menu to the current calculator and back, with the real
// executables in a pseudo-terminal.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/pty_session.hpp"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view down = "\x1b[B";
// ANSI palette numbers of the menu's highlight pair, black on light grey.
constexpr int ansi_black = 0;
constexpr int ansi_light_grey = 7;

TEST(DriftTerminal, FromTheMenuOneComputationAndBack) {
  orb::pty::Options options;
  options.program = "ORBHUB";
  orb::pty::Session s(options);
  ASSERT_TRUE(s.wait_for_row(18, "to Hi-Lite, Enter to Sel."));

  // Six rows down from the first item is "Compute Drift".
  for (int i = 0; i < 6; ++i) {
    s.send(down);
    s.settle(50ms);
  }
  // The bar stands on row 12.
  ASSERT_EQ(s.cell(12, 26).bg_index, ansi_light_grey);
  ASSERT_NE(s.row(12).find("Compute Drift"), std::string::npos);
  s.send("\r");

  ASSERT_TRUE(s.wait_for_row(1, "This program computes the set and drift of the current."));
  ASSERT_TRUE(s.wait_for_row(7, "(3) Course and speed made good in a known current"));
  // It prints in the colours it was started in: the menu's highlight pair.
  EXPECT_EQ(s.cell(1, 1).fg_index, ansi_black);
  EXPECT_EQ(s.cell(1, 1).bg_index, ansi_light_grey);
  EXPECT_EQ(s.cell(25, 80).bg_index, ansi_light_grey);

  s.send("2");
  ASSERT_TRUE(s.wait_for_row(9, "ENTER INTENDED TRUE COURSE (DDD.mmss)?"));
  s.send("90\r");
  ASSERT_TRUE(s.wait_for_row(11, "ENTER SPEED THROUGH THE WATER (KNOTS)?"));
  s.send("10\r");
  ASSERT_TRUE(s.wait_for_row(13, "ENTER SET,DRIFT OF THE CURRENT (DDD.mmss,KNOTS)?"));
  s.send("0,2\r");
  ASSERT_TRUE(s.wait_for_row(18, "RUN AGAIN ? (Y/N)"));
  s.settle();
  EXPECT_EQ(s.row(9), "ENTER INTENDED TRUE COURSE (DDD.mmss)? 90");
  EXPECT_EQ(s.row(15), "COURSE TO STEER IS 101.5 \u00b0");
  EXPECT_EQ(s.row(16), "");
  EXPECT_EQ(s.row(17), "SPEED MADE GOOD IS  9.80 KNOTS");
  EXPECT_EQ(s.row(18), "                         RUN AGAIN ? (Y/N)");

  s.send("n");
  ASSERT_TRUE(s.wait_for_row(18, "to Hi-Lite, Enter to Sel."));
  ASSERT_TRUE(s.wait_for_row(6, "Celestial Navigation"));
  s.settle();
  EXPECT_EQ(s.screen_text().find("DRIFT IS"), std::string::npos);
  EXPECT_EQ(s.screen_text().find("RUN AGAIN"), std::string::npos);
  // The bar stands on the first item again.
  EXPECT_EQ(s.cell(6, 23).bg_index, ansi_light_grey);
}

}  // namespace
