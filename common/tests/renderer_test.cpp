// The renderer's bytes, worked out by hand for small changes: only the
// changed cells, the shortest cursor move, colours only when they change.
#include "common/renderer.hpp"

#include <gtest/gtest.h>

#include <string>
#include "tests/support/repeat.hpp"

namespace {

using orb::Colours;
using orb::Renderer;
using orb::Screen;
using orb::TerminalSize;

using orb::support::repeat;

void put_at(Screen& screen, int row, int column, std::string_view text, Colours colours = {7, 0}) {
  screen.set_colours(colours);
  screen.locate(row, column);
  screen.put_text(std::string(text));
}

// A renderer that has already drawn `screen` (the cursor left on row 25).
struct Drawn {
  explicit Drawn(const Screen& screen, bool colour = true) : renderer(colour) { renderer.frame(screen); }
  Renderer renderer;
};

TEST(Renderer, FirstFrameDrawsEveryRowWithoutClearing) {
  const Screen blank;  // 7,0 blanks
  Renderer r;
  EXPECT_EQ(r.frame(blank), "\x1b[?25l\x1b[H\x1b[0;37;40m\x1b[K" + repeat("\r\n\x1b[K", 24));
  EXPECT_EQ(r.frame(blank), "");  // nothing changed, nothing written

  Renderer mono(false);
  EXPECT_EQ(mono.frame(blank), "\x1b[?25l\x1b[H\x1b[0m\x1b[K" + repeat("\r\n\x1b[K", 24));
}

TEST(Renderer, DosColoursMapToTheSixteenAnsiColours) {
  // DOS order: black, blue, green, cyan, red, magenta, brown, light grey,
  // then the bright forms; ANSI order: black, red, green, yellow, blue,
  // magenta, cyan, white.
  const int ansi_fg[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  for (int dos = 0; dos < 16; ++dos) {
    Screen s;
    put_at(s, 1, 1, "x", Colours{static_cast<std::uint8_t>(dos), static_cast<std::uint8_t>(15 - dos)});
    const std::string expected = "\x1b[?25l\x1b[H\x1b[0;" + std::to_string(ansi_fg[dos]) + ";" +
                                 std::to_string(ansi_fg[15 - dos] + 10) + "mx";
    EXPECT_EQ(Renderer().frame(s).substr(0, expected.size()), expected) << "colour " << dos;
  }
}

TEST(Renderer, WritesOnlyWhatChanged) {
  Screen before;
  put_at(before, 3, 5, "Hello");
  struct Case {
    const char* what;
    void (*change)(Screen&);
    std::string bytes;
  };
  const Case cases[] = {
      {"one letter: a move and the letter", [](Screen& s) { put_at(s, 3, 5, "J"); }, "\x1b[3;5HJ"},
      {"new colours: both set at once", [](Screen& s) { put_at(s, 3, 6, "e", {14, 1}); },
       "\x1b[3;6H\x1b[93;44me"},
      {"only the background changes",
       [](Screen& s) { put_at(s, 3, 6, "e", {7, 4}); }, "\x1b[3;6H\x1b[41me"},
      {"one unchanged cell between: rewritten, shorter than a move",
       [](Screen& s) { put_at(s, 3, 5, "X"); put_at(s, 3, 7, "Y"); }, "\x1b[3;5HXeY"},
      {"far apart on a row: a move forward",
       [](Screen& s) { put_at(s, 3, 5, "X"); put_at(s, 3, 40, "Y"); }, "\x1b[3;5HX\x1b[34CY"},
      {"last column, then the next row's first",
       [](Screen& s) { put_at(s, 3, 80, "X"); put_at(s, 4, 1, "Y"); }, "\x1b[3;80HX\r\nY"},
      {"a row blanked to its end: erase in line",
       [](Screen& s) { put_at(s, 3, 5, "     "); }, "\x1b[3;5H\x1b[K"},
  };
  for (const Case& c : cases) {
    Drawn d(before);
    Screen after = before;
    c.change(after);
    EXPECT_EQ(d.renderer.frame(after), c.bytes) << c.what;
  }
}

TEST(Renderer, LongBlankStretchInsideARowIsErased) {
  Screen before;
  put_at(before, 5, 1, "A" + std::string(20, 'x') + "B");
  Drawn d(before);
  Screen after = before;
  put_at(after, 5, 2, std::string(20, ' '));
  EXPECT_EQ(d.renderer.frame(after), "\x1b[5;2H\x1b[20X");
}

TEST(Renderer, WiderTerminalErasesOnlyTheScreensCells) {
  Screen before;
  put_at(before, 3, 5, "Hello");
  Renderer r;
  r.resize(TerminalSize{30, 100});
  r.frame(before);
  Screen after = before;
  put_at(after, 3, 5, "     ");
  EXPECT_EQ(r.frame(after), "\x1b[3;5H\x1b[76X");  // columns 5..80
}

TEST(Renderer, MenuBarMove) {
  // Two 28-character items trade colours: two moves, two colour changes,
  // 56 characters.
  const std::string first = "   Celestial Navigation     ";
  const std::string second = "   Time, Rate or Distance   ";
  Screen before;
  put_at(before, 6, 23, first, {0, 7});
  put_at(before, 7, 23, second, {7, 1});
  Drawn d(before);
  Screen after = before;
  put_at(after, 6, 23, first, {7, 1});
  put_at(after, 7, 23, second, {0, 7});
  // After the first frame the pen is 7 on 1 (row 7's item is the last
  // non-blank drawn before row 7's trailing blanks set the background 0),
  // so row 6 needs only a new background; row 7's leading blanks need only
  // the background, its first letter the foreground.
  EXPECT_EQ(d.renderer.frame(after),
            "\x1b[6;23H\x1b[44m" + first + "\x1b[7;23H\x1b[47m   \x1b[30m" + second.substr(3));
}

TEST(Renderer, WithoutColourLightBackgroundsAreReversed) {
  const Screen before;
  Drawn d(before, false);
  Screen after = before;
  put_at(after, 6, 23, "abc", {0, 7});   // the menu's bar
  put_at(after, 6, 26, "d", {7, 1});     // an item
  put_at(after, 6, 27, "e", {1, 7});     // a highlight on light grey
  put_at(after, 6, 28, "f", {15, 8});    // a bright background
  EXPECT_EQ(d.renderer.frame(after), "\x1b[6;23H\x1b[7mabc\x1b[27md\x1b[7mef");
  // A change of colours that looks the same without colour sends nothing.
  Screen recoloured = after;
  put_at(recoloured, 6, 26, "d", {3, 1});
  EXPECT_EQ(d.renderer.frame(recoloured), "");
}

TEST(Renderer, CursorHiddenWhileDrawingShownWhereInputIsRead) {
  Screen s;
  Renderer r;
  r.frame(s);
  s.locate(10, 20);
  s.set_cursor_visible(true);
  EXPECT_EQ(r.frame(s), "\x1b[10;20H\x1b[?25h");
  s.put('x');  // a typed character, the cursor after it
  EXPECT_EQ(r.frame(s), "\x1b[?25lx\x1b[?25h");
  s.set_cursor_visible(false);
  EXPECT_EQ(r.frame(s), "\x1b[?25l");
  EXPECT_EQ(r.frame(s), "");
}

TEST(Renderer, BellGoesOutWithTheNextFrame) {
  Screen s;
  Drawn d(s);
  d.renderer.ring_bell();
  EXPECT_EQ(d.renderer.frame(s), "\a");
  EXPECT_EQ(d.renderer.frame(s), "");
  put_at(s, 1, 1, "A");
  d.renderer.ring_bell();
  EXPECT_EQ(d.renderer.frame(s), "\x1b[HA\a");
}

TEST(Renderer, SmallTerminalShowsTheNoticeUntilResized) {
  EXPECT_EQ(orb::size_notice(TerminalSize{23, 80}),
            "This program needs a terminal of at least 80 x 25; this one is 80 x 23.");
  Screen s;
  put_at(s, 1, 1, "Menu");
  Renderer r;
  r.resize(TerminalSize{23, 80});
  EXPECT_EQ(r.frame(s), "\x1b[?25l\x1b[0m\x1b[H\x1b[2JThis program needs a terminal of at least 80 x 25; this one is 80 x 23.");
  put_at(s, 2, 1, "More");
  EXPECT_EQ(r.frame(s), "");  // the notice stays
  r.resize(TerminalSize{20, 79});
  EXPECT_EQ(r.frame(s), "\x1b[?25l\x1b[0m\x1b[H\x1b[2JThis program needs a terminal of at least 80 x 25; this one is 79 x 20.");
  r.resize(TerminalSize{25, 80});
  // Cleared, then the whole screen: row 1 "Menu", row 2 "More".
  const std::string expected = "\x1b[?25l\x1b[0m\x1b[H\x1b[2J\x1b[0;37;40mMenu\x1b[K\r\nMore";
  EXPECT_EQ(r.frame(s).substr(0, expected.size()), expected);
}

TEST(Renderer, OneRowShortLeavesOutABlankRowAndMovesOnlyWhatMoves) {
  Screen s;
  put_at(s, 1, 1, "Top");
  put_at(s, 3, 1, "Row 3");
  s.locate(3, 1);
  Renderer r;
  r.resize(TerminalSize{24, 80});
  // Row 2 is left out: terminal row 2 shows row 3, and so on down.
  EXPECT_EQ(r.frame(s), "\x1b[?25l\x1b[0m\x1b[H\x1b[2J\x1b[0;37;40mTop\x1b[K\r\nRow 3\x1b[K" +
                            repeat("\r\n\x1b[K", 22));
  // Row 2 written: row 4 goes instead, and only rows 2 and 3 change.
  put_at(s, 2, 1, "Two");
  s.locate(3, 1);
  EXPECT_EQ(r.frame(s), "\x1b[2HTwo\x1b[C\x1b[K\r\nRow 3");
  // Row 4 stays left out while it is blank: row 10 shows on row 9.
  put_at(s, 10, 1, "Ten");
  s.locate(3, 1);
  EXPECT_EQ(r.frame(s), "\x1b[9HTen");
  s.locate(12, 5);
  s.set_cursor_visible(true);
  EXPECT_EQ(r.frame(s), "\x1b[11;5H\x1b[?25h");
}

TEST(Renderer, OneRowShortWithoutABlankRowShowsTheNoticeUntilOneFrees) {
  Screen s;
  for (int row = 1; row <= 25; ++row) put_at(s, row, 1, "x");
  Renderer r;
  r.resize(TerminalSize{24, 80});
  EXPECT_EQ(r.frame(s), "\x1b[?25l\x1b[0m\x1b[H\x1b[2JThis program needs a terminal of at least 80 x 25; this one is 80 x 24.");
  EXPECT_EQ(r.frame(s), "");
  EXPECT_EQ(r.leave(s), "\x1b[0m\r\n");
  s.clear();  // the cursor on row 1: row 2 is left out
  // After leaving, the terminal is not known: the cursor hidden again.
  EXPECT_EQ(r.frame(s), "\x1b[?25l\x1b[0m\x1b[H\x1b[2J\x1b[0;37;40m\x1b[K" + repeat("\r\n\x1b[K", 23));
  // Text on the last row is on the terminal's last row: the cursor goes
  // below it by a line feed.
  put_at(s, 25, 1, "last");
  r.frame(s);
  EXPECT_EQ(r.leave(s), "\x1b[0m\r\n");
}

TEST(Renderer, LeavesTheCursorBelowTheLastRowOfText) {
  {
    // No text: cleared in the shell's colours, the cursor at the top left.
    const Screen cleared;
    Drawn d(cleared);
    EXPECT_EQ(d.renderer.leave(cleared), "\x1b[0m\x1b[H\x1b[2J");
  }
  {
    // The rows below the text are erased in the shell's colours.
    Screen s;
    put_at(s, 3, 10, "result");
    Drawn d(s);
    EXPECT_EQ(d.renderer.leave(s), "\x1b[0m\x1b[4H\x1b[J");
  }
  {
    Screen s;
    put_at(s, 25, 1, "Z");
    Drawn d(s);  // row 25 drawn last: the cursor stays on it
    EXPECT_EQ(d.renderer.leave(s), "\x1b[0m\r\n");  // the screen scrolls up one row
  }
}

TEST(Renderer, EndsWithTheLastFrameThenLeaves) {
  Screen s;
  put_at(s, 1, 1, "ORBFIX");
  put_at(s, 25, 5, "Q End");
  Drawn d(s);
  // A screen cleared on the way out, whatever its colours, is not drawn in
  // them: only the shell's clear follows, from the top left.
  Screen cleared;
  cleared.set_colours(Colours{7, 1});
  cleared.clear();
  EXPECT_EQ(d.renderer.end(cleared), "\x1b[0m\x1b[H\x1b[2J");
  // A frame after leaving (a resumed program) draws everything afresh.
  EXPECT_EQ(d.renderer.frame(cleared).substr(0, 17), "\x1b[?25l\x1b[0m\x1b[H\x1b[2J");

  // Text changed at the end is drawn first, then the cursor goes below it.
  Drawn e(s);
  Screen last = s;
  put_at(last, 2, 1, "bye");
  EXPECT_EQ(e.renderer.end(last), "\x1b[2Hbye\x1b[0m\x1b[25H\n");
}

TEST(PlainText, TwentyFiveLinesWithoutTrailingBlanks) {
  Screen s;
  put_at(s, 1, 1, "\xC9\xCD  ");
  put_at(s, 2, 3, "A 12\xF8");
  EXPECT_EQ(orb::plain_text(s), "╔═\n  A 12°\n" + std::string(23, '\n'));
}

}  // namespace
