// The screen model: wrapping, scrolling, clearing in the current colours.
#include "common/screen.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Screen, ClearUsesTheCurrentColoursAndHomesTheCursor) {
  orb::Screen s;
  s.locate(10, 10);
  s.set_colours({14, 1});
  s.clear();
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.column(), 1);
  EXPECT_EQ(s.cell(25, 80), (orb::Cell{' ', {14, 1}}));
}

TEST(Screen, TextPastColumn80ContinuesOnTheNextRow) {
  orb::Screen s;
  s.locate(3, 75);
  s.put_text("0123456789");
  EXPECT_EQ(s.row_text(3).substr(74), "012345");
  EXPECT_EQ(s.row_trimmed(4), "6789");
}

TEST(Screen, AFullRowAndALineEndTakeOneRow) {
  orb::Screen s;
  s.put_text(std::string(80, 'x'));
  s.line_end();
  s.put_text("next");
  EXPECT_EQ(s.row_trimmed(2), "next");
}

TEST(Screen, LineEndOnTheLastRowScrolls) {
  orb::Screen s;
  s.locate(1, 1);
  s.put_text("top");
  s.locate(2, 1);
  s.put_text("second");
  s.locate(25, 1);
  s.put_text("bottom");
  s.set_colours({7, 1});
  s.line_end();
  EXPECT_EQ(s.row_trimmed(1), "second");
  EXPECT_EQ(s.row_trimmed(24), "bottom");
  EXPECT_EQ(s.row_trimmed(25), "");
  EXPECT_EQ(s.cell(25, 1).colours, (orb::Colours{7, 1}));
  EXPECT_EQ(s.row(), 25);
}

TEST(Screen, WritingTheLastCellThenMoreScrolls) {
  orb::Screen s;
  s.locate(25, 80);
  s.put('a');
  EXPECT_EQ(s.cell(25, 80).ch, 'a');
  s.put('b');
  EXPECT_EQ(s.cell(24, 80).ch, 'a');
  EXPECT_EQ(s.cell(25, 1).ch, 'b');
}

TEST(Screen, LocateClampsToTheScreen) {
  orb::Screen s;
  s.locate(0, 99);
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.column(), 80);
}

}  // namespace
