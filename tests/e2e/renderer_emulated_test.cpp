// The renderer's bytes through a terminal emulator: after every frame of a
// long run of random edits, the emulated terminal shows exactly the screen
// model (glyphs, colours, cursor), whatever the terminal showed before; one
// row short, the model without the row left out, or the size notice.
#include <gtest/gtest.h>
#include <vterm.h>

#include <random>
#include <string>

#include "common/cp437.hpp"
#include "common/renderer.hpp"
#include "common/row_left_out.hpp"

namespace {

using orb::Colours;
using orb::Screen;

constexpr int ansi_of_dos[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

bool blank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 0xFF; }

std::uint32_t code_point(std::uint8_t ch) {
  const std::string_view g = orb::cp437::to_utf8(ch);
  const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(g[i])); };
  if (g.size() == 1) return b(0);
  if (g.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
}

class Emulator {
 public:
  Emulator(int rows, int columns) : vt_(vterm_new(rows, columns)), rows_(rows), columns_(columns) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    static const VTermScreenCallbacks callbacks{nullptr, nullptr, nullptr, &on_termprop,
                                                nullptr, nullptr, nullptr, nullptr};
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vt_); }
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  VTermScreenCell cell(int row, int column) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &c);
    return c;
  }

  // Compares every cell with the model, less row `left_out` (0: none),
  // whose rows below show one terminal row higher; returns the first
  // difference.
  std::string difference(const Screen& model, bool colour, int left_out = 0) const {
    const int shown_rows = left_out != 0 ? orb::screen_rows - 1 : orb::screen_rows;
    const auto model_row = [left_out](int r) { return left_out != 0 && r >= left_out ? r + 1 : r; };
    for (int r = 1; r <= shown_rows; ++r) {
      for (int c = 1; c <= orb::screen_columns; ++c) {
        const orb::Cell& m = model.cell(model_row(r), c);
        const VTermScreenCell t = cell(r, c);
        const std::string where = " at " + std::to_string(r) + "," + std::to_string(c);
        const bool shown_blank = t.chars[0] == 0 || t.chars[0] == ' ' || t.chars[0] == 0xA0;
        if (t.attrs.bold || t.attrs.underline) return "attributes left over" + where;
        if (blank(m.ch) ? !shown_blank : t.chars[0] != code_point(m.ch)) return "glyph" + where;
        if (colour) {
          if (!VTERM_COLOR_IS_INDEXED(&t.bg) || t.bg.indexed.idx != ansi_of_dos[m.colours.bg]) return "bg" + where;
          if (!blank(m.ch) && (!VTERM_COLOR_IS_INDEXED(&t.fg) || t.fg.indexed.idx != ansi_of_dos[m.colours.fg])) {
            return "fg" + where;
          }
          if (t.attrs.reverse) return "reverse" + where;
        } else {
          const bool light = m.colours.bg == 7 || m.colours.bg >= 8;
          if (!VTERM_COLOR_IS_DEFAULT_BG(&t.bg) || !VTERM_COLOR_IS_DEFAULT_FG(&t.fg)) return "colour sent" + where;
          if ((t.attrs.reverse != 0) != light) return "reverse" + where;
        }
      }
    }
    // Outside the screen on a larger terminal: nothing left over.
    for (int r = 1; r <= rows_; ++r) {
      for (int c = r <= shown_rows ? orb::screen_columns + 1 : 1; c <= columns_; ++c) {
        if (cell(r, c).chars[0] != 0) return "outside the screen at " + std::to_string(r) + "," + std::to_string(c);
      }
    }
    if (cursor_visible_ != model.cursor_visible()) return "cursor visibility";
    if (model.cursor_visible()) {
      VTermPos pos{};
      vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
      const int row = left_out != 0 && model.row() > left_out ? model.row() - 1 : model.row();
      if (pos.row + 1 != row || pos.col + 1 != model.column()) return "cursor position";
    }
    return {};
  }

 private:
  static int on_termprop(VTermProp prop, VTermValue* val, void* user) {
    if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<Emulator*>(user)->cursor_visible_ = val->boolean != 0;
    return 1;
  }

  friend std::string row_text(const Emulator& term, int row);

  VTerm* vt_;
  VTermScreen* screen_ = nullptr;
  int rows_, columns_;
  bool cursor_visible_ = true;
};

// Text a program might print: letters, blanks, box lines, the degree sign.
std::string random_text(std::mt19937& rng) {
  static constexpr char pieces[] = {'A', 'z', '7', ' ', ' ', ' ', '\xC9', '\xCD', '\xBA', '\xF8', '.', '\x18', '\0', '\xFF'};
  std::uniform_int_distribution<int> length(1, 90), pick(0, sizeof pieces - 1);
  std::string out;
  for (int n = length(rng); n > 0; --n) out += pieces[pick(rng)];
  return out;
}

// A terminal row's glyphs as text (ASCII only), empty cells as blanks.
std::string row_text(const Emulator& term, int row) {
  std::string out;
  for (int c = 1; c <= term.columns_; ++c) {
    const std::uint32_t ch = term.cell(row, c).chars[0];
    out += ch == 0 ? ' ' : static_cast<char>(ch);
  }
  return out.substr(0, out.find_last_not_of(' ') + 1);
}

// `blank_rows`: many edits blank a whole row, so that a terminal one row
// short has rows to leave out and rows that stop being blank.
void random_edit(Screen& s, std::mt19937& rng, bool blank_rows = false) {
  std::uniform_int_distribution<int> what(0, 19), row(1, 25), column(1, 80), colour(0, 15), few(0, 3);
  const int kind = what(rng);
  if (blank_rows && kind >= 3 && kind <= 9) {
    const Colours blanks[] = {{7, 0}, {7, 1}, {7, 1}, {0, 7}};
    s.set_colours(blanks[few(rng)]);
    s.locate(row(rng), 1);
    s.put_text(std::string(80, ' '));
    s.locate(row(rng), column(rng));
    return;
  }
  switch (kind) {
    case 0: s.clear(); break;
    case 1: s.set_cursor_visible(!s.cursor_visible()); break;
    case 2: s.line_end(); break;
    default: {
      const Colours palette[] = {{7, 0}, {7, 1}, {3, 1}, {1, 7}, {0, 7}, {14, 1}};
      if (few(rng) == 0) s.set_colours(Colours{static_cast<std::uint8_t>(colour(rng)), static_cast<std::uint8_t>(colour(rng))});
      else s.set_colours(palette[std::uniform_int_distribution<int>(0, 5)(rng)]);
      s.locate(row(rng), column(rng));
      s.put_text(random_text(rng));
    }
  }
}

struct Form {
  const char* what;
  int rows, columns;
  bool colour;
};

// Left over from whatever ran before: colours, text everywhere.
void fill_with_junk(Emulator& term, const Form& form) {
  std::string junk = "\x1b[31;42m";
  for (int i = 0; i < form.rows * form.columns; ++i) junk += static_cast<char>('a' + i % 26);
  term.feed(junk + "\x1b[1;4m\x1b[5;5H");
}

TEST(RendererEmulated, TerminalShowsTheModelAfterEveryFrame) {
  for (const Form& form : {Form{"80 x 25", 25, 80, true}, Form{"100 x 30", 30, 100, true},
                           Form{"80 x 25, no colour", 25, 80, false}, Form{"81 x 26, no colour", 26, 81, false}}) {
    std::mt19937 rng(20240611);
    Emulator term(form.rows, form.columns);
    fill_with_junk(term, form);
    orb::Renderer renderer(form.colour);
    renderer.resize(orb::TerminalSize{form.rows, form.columns});
    Screen model;
    for (int frame = 0; frame < 400; ++frame) {
      const int edits = std::uniform_int_distribution<int>(0, 4)(rng);
      for (int e = 0; e < edits; ++e) random_edit(model, rng);
      if (frame % 97 == 50) renderer.redraw_all();  // as after Ctrl-Z
      term.feed(renderer.frame(model));
      const std::string diff = term.difference(model, form.colour);
      ASSERT_EQ(diff, "") << form.what << ", frame " << frame;
    }
  }
}

TEST(RendererEmulated, OneRowShortShowsTheModelLessARowOrTheNotice) {
  for (const Form& form : {Form{"80 x 24", 24, 80, true}, Form{"100 x 24", 24, 100, true},
                           Form{"80 x 24, no colour", 24, 80, false}}) {
    std::mt19937 rng(20261224);
    Emulator term(form.rows, form.columns);
    fill_with_junk(term, form);
    orb::Renderer renderer(form.colour);
    renderer.resize(orb::TerminalSize{form.rows, form.columns});
    Screen model;
    int previous = 0, whole = 0, notices = 0, moves = 0;
    for (int frame = 0; frame < 600; ++frame) {
      const int edits = std::uniform_int_distribution<int>(0, 3)(rng);
      for (int e = 0; e < edits; ++e) random_edit(model, rng, true);
      if (frame % 97 == 50) renderer.redraw_all();
      term.feed(renderer.frame(model));
      const std::string where = std::string(form.what) + ", frame " + std::to_string(frame);
      bool any = false;
      for (int r = 1; r <= orb::screen_rows; ++r) any = any || orb::can_leave_out(model, r);
      if (!any) {
        ASSERT_EQ(row_text(term, 1), orb::size_notice(orb::TerminalSize{form.rows, form.columns})) << where;
        for (int r = 2; r <= form.rows; ++r) ASSERT_EQ(row_text(term, r), "") << where;
        ++notices;
        previous = 0;
        continue;
      }
      const int left_out = renderer.left_out();
      ASSERT_TRUE(orb::can_leave_out(model, left_out)) << where << ", row " << left_out;
      if (previous != 0 && orb::can_leave_out(model, previous)) {
        ASSERT_EQ(left_out, previous) << where;
      }
      ASSERT_EQ(term.difference(model, form.colour, left_out), "") << where << ", row " << left_out << " left out";
      moves += previous != 0 && left_out != previous;
      previous = left_out;
      ++whole;
    }
    // The run went through every path: the notice, and the row left out
    // moving while the screen was shown.
    EXPECT_GT(notices, 0) << form.what;
    EXPECT_GT(whole, 100) << form.what;
    EXPECT_GT(moves, 20) << form.what;
  }
}

TEST(RendererEmulated, WritesAtTheLastColumnAndCorner) {
  // Cells in column 80 leave a terminal waiting to wrap; the cursor moves
  // after them must not be off by one.
  struct Step {
    int row, column;
    std::string text;
    int cursor_row, cursor_column;  // shown there afterwards
  };
  const Step steps[] = {
      {3, 71, "0123456789", 3, 75},   // ends at column 80, the cursor back on the row
      {3, 80, "X", 3, 80},            // the cursor on the cell just written
      {4, 1, "", 3, 1},               // back to the row's start
      {25, 75, "corner", 25, 74},     // the bottom right cell, no scroll
      {25, 80, "Z", 24, 80},          // and once more, the cursor above it
      {10, 1, std::string(80, 'w'), 10, 40},
  };
  Emulator term(25, 80);
  orb::Renderer renderer;
  Screen model;
  term.feed(renderer.frame(model));
  for (const Step& step : steps) {
    model.locate(step.row, step.column);
    model.put_text(step.text);
    model.locate(step.cursor_row, step.cursor_column);
    model.set_cursor_visible(true);
    term.feed(renderer.frame(model));
    ASSERT_EQ(term.difference(model, true), "") << step.row << "," << step.column;
    model.set_cursor_visible(false);
    term.feed(renderer.frame(model));
    ASSERT_EQ(term.difference(model, true), "") << step.row << "," << step.column << ", cursor hidden";
  }
}

}  // namespace
