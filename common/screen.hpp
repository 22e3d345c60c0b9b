// The 80 x 25 cell model that every program draws into. Each cell holds a
// code-page-437 byte and a colour pair; the renderer and the headless form
// read the model back, nothing else draws on the terminal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orb {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;

// A colour pair: foreground 0..15, background 0..15 (DOS colour numbers:
// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey,
// 8..15 their bright forms).
struct Colours {
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  friend bool operator==(const Colours&, const Colours&) = default;
};

struct Cell {
  std::uint8_t ch = ' ';  // code-page-437 byte
  Colours colours{};
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Whether a terminal shows this byte as an empty cell: the space, NUL and
// 0xFF (a non-breaking space in code page 437).
inline bool shows_blank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 0xFF; }

// The screen: cells, cursor and current colours. Rows and columns count
// from 1 (row 1, column 1 is top left), as the programs address them.
//
// Text past column 80 continues on the next row; a line end or text past
// row 25 scrolls the whole screen up one row. Writing the 80th column of a
// row leaves the wrap pending, so a full 80-character line followed by a
// line end takes one row, not two.
class Screen {
 public:
  Screen();

  void set_colours(Colours c) { colours_ = c; }
  [[nodiscard]] Colours colours() const { return colours_; }

  // Blanks in the current colours, cursor to 1,1.
  void clear();
  // Cursor to row 1..25, column 1..80 (values outside are clamped).
  void locate(int row, int column);
  // Puts one byte at the cursor and advances it.
  void put(std::uint8_t ch);
  // Puts every byte of a code-page-437 text.
  void put_text(const std::string& text);
  // Moves to column 1 of the next row, scrolling at the bottom.
  void line_end();
  // Moves the cursor one cell back on its row (for line-input editing);
  // at column 1 it goes to column 80 of the row above, not above row 1.
  void back_space();

  [[nodiscard]] int row() const { return row_; }
  [[nodiscard]] int column() const { return column_; }
  [[nodiscard]] bool cursor_visible() const { return cursor_visible_; }
  void set_cursor_visible(bool v) { cursor_visible_ = v; }

  [[nodiscard]] const Cell& cell(int row, int column) const;
  // The 80 bytes of a row, blanks included.
  [[nodiscard]] std::string row_text(int row) const;
  // A row with the blanks at its end removed.
  [[nodiscard]] std::string row_trimmed(int row) const;

  friend bool operator==(const Screen&, const Screen&) = default;

 private:
  void scroll_up();

  std::array<Cell, screen_rows * screen_columns> cells_{};
  Colours colours_{};
  int row_ = 1;
  int column_ = 1;
  bool wrap_pending_ = false;
  bool cursor_visible_ = false;
};

}  // namespace orb
