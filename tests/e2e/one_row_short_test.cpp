// The suite on the common terminal of 80 x 24: each screen shows whole,
// less one blank row (the top-most, on these screens), and a screen with no
// row to spare shows the size notice until one frees.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/pty_session.hpp"
#include "tests/support/screen_waits.hpp"

namespace {

using namespace std::chrono_literals;
using orb::pty::Session;

constexpr int ansi_blue = 4;
constexpr int ansi_white = 7;

orb::pty::Options one_row_short(const char* program) {
  orb::pty::Options o;
  o.program = program;
  o.rows = 24;
  return o;
}

// The menu's help line, row 18 of the screen, on terminal row 17.
bool help_line_shown(Session& s) { return s.wait_for_row(17, "to Hi-Lite, Enter to Sel."); }

std::string box_line(const char* left, int width, const char* right) {
  std::string line = left;
  for (int i = 0; i < width; ++i) line += "═";
  return line + right;
}

TEST(OneRowShort, MenuThenOrbpaceAndBack) {
  Session s(one_row_short("ORBHUB"));
  ASSERT_TRUE(help_line_shown(s));
  // Three blank rows above the box: the first is left out.
  EXPECT_TRUE(orb::pty::rows_show(s, {{1, ""},
                                      {2, ""},
                                      {3, std::string(21, ' ') + box_line("╔", 31, "╗")},
                                      {5, std::string(21, ' ') + "║   Celestial Navigation        ║"},
                                      {17, std::string(21, ' ') + "║  ↑↓ to Hi-Lite, Enter to Sel. ║"},
                                      {19, std::string(21, ' ') + box_line("╚", 31, "╝")}}));
  EXPECT_EQ(s.cell(5, 23).bg_index, ansi_white);  // the bar on item 1
  s.send("\x1b[B");
  ASSERT_TRUE(s.wait_until([](const Session& t) { return t.cell(6, 23).bg_index == ansi_white; }));
  EXPECT_EQ(s.cell(5, 23).bg_index, ansi_blue);
  s.send("\r");  // "Time, Rate or Distance"

  ASSERT_TRUE(s.wait_for_row(7, "4. Quit to Main Menu"));
  EXPECT_TRUE(orb::pty::rows_show(s, {{1, ""},
                                      {2, "    Please make a selection"},
                                      {3, std::string(19, ' ') + box_line("╔", 27, "╗")},
                                      {8, std::string(19, ' ') + box_line("╚", 27, "╝")}}));
  EXPECT_EQ(s.cell(4, 25).bg_index, ansi_white);  // the bar on line 1
  s.send("\x1b[B\r");                             // Rate
  // The cursor after the prompt, moved there once the prompt is drawn.
  EXPECT_TRUE(s.wait_until([](const Session& t) {
    return t.row(11).find("ENTER TIME (HH.mmss) AND DISTANCE T,D?") != std::string::npos &&
           t.cursor() == std::make_pair(11, 54);
  })) << s.screen_text();
  s.send("1.30,100\r");
  ASSERT_TRUE(s.wait_for_row(13, "RATE IS 66.67  KNOTS"));
  ASSERT_TRUE(s.wait_for_row(7, "4. Quit to Main Menu"));
  s.send("4");
  ASSERT_TRUE(help_line_shown(s));
  EXPECT_TRUE(s.wait_for_row(5, "Celestial Navigation"));
  EXPECT_EQ(s.screen_text().find("This program needs"), std::string::npos);
  // Grown to 25 rows, every row in its place; and back.
  s.resize(25, 80);
  EXPECT_TRUE(s.wait_for_row(18, "to Hi-Lite, Enter to Sel."));
  EXPECT_TRUE(s.wait_for_row(6, "Celestial Navigation"));
  s.resize(24, 80);
  EXPECT_TRUE(help_line_shown(s));
  EXPECT_TRUE(s.wait_for_row(5, "Celestial Navigation"));
}

TEST(OneRowShort, ScrollingOutputUntilNoRowIsLeftThenAFreshScreen) {
  Session s(one_row_short("ORBABEAM"));
  ASSERT_TRUE(s.wait_for("MAGNETIC HEADING =?"));
  s.send("0\r30\r60\r5\r");
  // Row 3 of the screen, blank, is left out: row 5 shows on row 4.
  ASSERT_TRUE(s.wait_for_row(21, "RUN AGAIN ? (Y/N)"));
  EXPECT_TRUE(orb::pty::rows_show(s, {{2, "ISTANCE RUN.(ASSUMES CONSTANT HEADING AND SPEED)"},
                                      {3, ""},
                                      {4, "MAGNETIC HEADING =? 0"},
                                      {14, "DISTANCE OFF BEARING 1 =  8.7"},
                                      {20, "DISTANCE TO GO TILL ABEAM  2.5"}}));

  // Each other key asks again on the next row, the cursor on the row
  // below; from the fourth on the screen scrolls, the blank rows go up with
  // it, and the row left out moves to another blank row when it is written.
  const std::string question = std::string(25, ' ') + "RUN AGAIN ? (Y/N)";
  const auto questions = [&question](const Session& t) {
    int n = 0;
    for (int row = 1; row <= 24; ++row) n += t.row(row) == question;
    return n;
  };
  for (int asked = 2; asked <= 8; ++asked) {
    s.send("x");
    const int last = std::min(20 + asked, 23);
    ASSERT_TRUE(s.wait_until([&](const Session& t) {
      return questions(t) == asked && t.row(last) == question && t.row(last + 1) == "";
    })) << asked;
  }
  // Scrolled by five rows, the first (blank) left out: terminal row r
  // shows what row r + 6 held before the scrolling.
  std::vector<orb::pty::RowText> scrolled{
      {1, "FIRST MAG BEARING =? 30"},       {2, ""},
      {3, "SECOND MAG BEARING =? 60"},      {5, "DISTANCE RAN BETWEEN BEARINGS =? 5"},
      {9, "DISTANCE OFF BEARING 1 =  8.7"}, {15, "DISTANCE TO GO TILL ABEAM  2.5"}};
  for (int row = 16; row <= 24; ++row) scrolled.push_back({row, row == 24 ? "" : question});
  EXPECT_TRUE(orb::pty::rows_show(s, scrolled));

  // Once every blank row has scrolled away, the notice; a fresh run of
  // the program frees rows and the screen is back by itself.
  for (int i = 0; i < 20; ++i) s.send("x");
  ASSERT_TRUE(s.wait_for_row(1, "This program needs a terminal of at least 80 x 25; this one is 80 x 24."));
  s.send("y");
  ASSERT_TRUE(s.wait_for_row(4, "MAGNETIC HEADING =?"));
  EXPECT_TRUE(orb::pty::rows_show(
      s, {{1, "THIS PROGRAM CALCULATES DISTANCE OFF GIVEN OBJECT WITH TWO BEARINGS AND        D"}}));
  EXPECT_EQ(s.screen_text().find("This program needs"), std::string::npos);
}

}  // namespace
