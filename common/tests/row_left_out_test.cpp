// Which row a terminal one row short leaves out: a blank row that looks
// like its neighbours, the one left out before while it still can be, and
// never the cursor's row.
#include "common/row_left_out.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using orb::Colours;
using orb::Screen;

constexpr Colours on_black{7, 0};
constexpr Colours on_blue{7, 1};
constexpr Colours on_red{7, 4};

void text_at(Screen& s, int row, const std::string& text, Colours colours) {
  s.set_colours(colours);
  s.locate(row, 1);
  s.put_text(text);
}

// Cleared to `colours`, text on every row from `first` to `last`, the
// cursor parked on row 25, column 80.
Screen with_text(int first, int last, Colours colours = on_black) {
  Screen s;
  s.set_colours(colours);
  s.clear();
  for (int r = first; r <= last; ++r) text_at(s, r, "row " + std::to_string(r), colours);
  s.locate(25, 80);
  return s;
}

struct Case {
  const char* name;
  Screen (*build)();
  int previous;
  int expected;
};

TEST(RowLeftOut, ABlankRowThatLooksLikeItsNeighbours) {
  const Case cases[] = {
      {"cleared: not row 1, where the cursor is", [] { Screen s; s.clear(); return s; }, 0, 2},
      {"the cursor's row, even hidden", [] { Screen s; s.clear(); s.set_cursor_visible(false); return s; }, 0, 2},
      {"the top-most blank row", [] { return with_text(1, 6); }, 0, 7},
      {"the previous row while it stays blank", [] { return with_text(1, 6); }, 12, 12},
      {"the previous row once written: top-most again", [] { return with_text(1, 12); }, 12, 13},
      {"the previous row once the cursor is on it", [] { Screen s = with_text(1, 6); s.locate(12, 1); return s; }, 12, 7},
      {"a previous row out of range is no row", [] { return with_text(1, 6); }, 26, 7},
      {"text on every row: none",
       [] {
         Screen s = with_text(1, 24);
         text_at(s, 25, "last", on_black);
         return s;
       },
       0, 0},
      {"only the last row, as the row above",
       [] {
         Screen s = with_text(1, 24, on_blue);
         s.locate(24, 10);
         return s;
       },
       0, 25},
      {"every other row blank on its own colour: none",
       [] {
         Screen s = with_text(1, 25, on_blue);
         for (int r = 2; r <= 24; r += 2) text_at(s, r, std::string(80, ' '), on_red);
         s.locate(25, 80);
         return s;
       },
       0, 0},
      {"a blank red bar between blue rows is kept, the blue row below goes",
       [] {
         Screen s = with_text(1, 1, on_blue);
         text_at(s, 2, std::string(80, ' '), on_red);
         s.locate(25, 80);
         return s;
       },
       0, 3},
      {"a blank red bar on a red title row can go",
       [] {
         Screen s = with_text(2, 25, on_blue);
         text_at(s, 1, std::string(80, ' '), on_red);
         text_at(s, 2, "title" + std::string(75, ' '), on_red);
         s.locate(25, 80);
         return s;
       },
       0, 1},
      {"half blue, half black, each half as its neighbour",
       [] {
         Screen s = with_text(1, 25);
         text_at(s, 4, std::string(80, 'a'), on_blue);
         text_at(s, 5, std::string(40, ' '), on_blue);
         s.set_colours(on_black);
         s.put_text(std::string(40, ' '));
         text_at(s, 6, std::string(80, 'b'), on_black);
         s.locate(1, 1);
         return s;
       },
       0, 5},
      {"NUL and 0xFF show as blanks",
       [] {
         Screen s = with_text(1, 25);
         text_at(s, 9, std::string(40, '\0') + std::string(40, '\xFF'), on_black);
         s.locate(1, 1);
         return s;
       },
       0, 9},
      {"one letter makes a row stay",
       [] {
         Screen s = with_text(1, 25);
         text_at(s, 9, std::string(79, ' ') + "x", on_black);
         text_at(s, 10, std::string(80, ' '), on_black);
         s.locate(1, 1);
         return s;
       },
       9, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(orb::row_left_out(c.build(), c.previous), c.expected) << c.name;
}

TEST(RowLeftOut, RowsBelowTheOneLeftOutMoveUp) {
  struct Row { int terminal, model, left_out; };
  for (const Row r : {Row{1, 1, 0}, Row{25, 25, 0}, Row{6, 6, 7}, Row{7, 8, 7}, Row{24, 25, 7}, Row{1, 2, 1},
                      Row{24, 24, 25}}) {
    EXPECT_EQ(orb::model_row(r.terminal, r.left_out), r.model) << r.terminal << " without " << r.left_out;
    EXPECT_EQ(orb::terminal_row(r.model, r.left_out), r.terminal) << r.model << " without " << r.left_out;
  }
}

}  // namespace
