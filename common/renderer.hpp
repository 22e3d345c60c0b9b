// The renderer: turns the screen model into the bytes a terminal needs to
// show it. It remembers what the terminal shows and writes only the cells
// that changed, with cursor moves and colour changes only where needed.
// Nothing else writes to the terminal while a program runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/screen.hpp"

namespace orb {

struct TerminalSize {
  int rows = screen_rows;
  int columns = screen_columns;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// Whether the whole 80 x 25 screen fits.
bool fits(TerminalSize size);
// Whether the terminal is one row short of the screen: 24 rows of 80
// columns or more. There a screen is shown with one row left out, a row
// that cannot be missed (common/row_left_out.hpp); a screen without such a
// row shows the size notice.
bool one_row_short(TerminalSize size);
// The one line shown instead of the screen on a smaller terminal.
std::string size_notice(TerminalSize size);

class Renderer {
 public:
  // `colour` false: no colours are sent; cells on a light background
  // (light grey or any bright colour) are shown in reverse video instead.
  explicit Renderer(bool colour = true);

  // The bytes that bring the terminal from what it shows to `screen`; empty
  // when nothing changed. The first frame draws every cell (what the
  // terminal shows is unknown), without clearing it first.
  std::string frame(const Screen& screen);
  // The terminal's size; a change clears it and redraws everything at the
  // next frame. A terminal smaller than 80 x 25 shows the size notice, but
  // for one that is one row short, which shows every screen that has a row
  // to leave out. When the row left out changes, the rows between the old
  // and the new one move and only the cells that then differ are drawn.
  void resize(TerminalSize size);
  [[nodiscard]] TerminalSize size() const { return size_; }
  // The model row the last frame left out (1..25), or 0 for none.
  [[nodiscard]] int left_out() const { return left_out_; }
  // What the terminal shows is unknown (after a suspend): the next frame
  // clears it and draws everything.
  void redraw_all();
  // A bell goes out with the next frame.
  void ring_bell() { bell_ = true; }
  // The bytes that leave the terminal ready for the shell after the last
  // frame, in the shell's own colours. A screen without text (a program
  // that cleared it on its way out) is cleared in the shell's colours with
  // the cursor at the top left. Otherwise the text stays and the cursor
  // goes to the start of the row below its last row (the screen scrolled
  // up one row when that is the terminal's last row), the rows from there
  // down erased in the shell's colours. What the terminal shows is then
  // unknown: a later frame draws everything.
  std::string leave(const Screen& screen);
  // The bytes of the program's last frame followed by those of leaving:
  // a screen without text is not drawn first, only cleared.
  std::string end(const Screen& screen);

 private:
  // The attributes the terminal draws with: colours, or in the colourless
  // form only the reverse-video flag (held in `bg`).
  struct Pen {
    int fg = -1;
    int bg = -1;
    friend bool operator==(const Pen&, const Pen&) = default;
  };
  // What a cell looks like: blanks of one background look alike whatever
  // their foreground.
  struct Look {
    std::uint8_t ch = ' ';
    Pen pen;
    friend bool operator==(const Look&, const Look&) = default;
  };

  [[nodiscard]] Look look(const Cell& cell) const;
  // The cell of `screen` that terminal row `row` shows in this frame.
  [[nodiscard]] const Cell& cell_at(const Screen& screen, int row, int column) const;
  [[nodiscard]] bool changed(const Screen& screen, int row, int column) const;
  [[nodiscard]] int rows_shown() const { return left_out_ != 0 ? screen_rows - 1 : screen_rows; }
  // The last terminal row that shows text, 0 for none.
  [[nodiscard]] int last_text_row(const Screen& screen) const;
  void draw_row(std::string& out, const Screen& screen, int row);
  void go_to(std::string& out, const Screen& screen, int row, int column);
  [[nodiscard]] std::string move_bytes(int row, int column) const;
  void move_to(std::string& out, int row, int column);
  void set_pen(std::string& out, const Look& look);
  void put(std::string& out, const Look& look);
  void forget_terminal_state();

  bool colour_;
  TerminalSize size_{};
  std::optional<Screen> shown_;  // what the terminal shows; none when unknown
  // The model row left out of this frame and of `shown_`; 0 for none.
  int left_out_ = 0;
  int shown_left_out_ = 0;
  bool clear_first_ = false;     // clear before the next full frame
  bool notice_shown_ = false;
  bool bell_ = false;
  // The terminal's cursor and pen as the bytes written so far left them;
  // 0 or nothing where unknown (the column is unknown after column 80).
  int row_ = 0;
  int column_ = 0;
  std::optional<Pen> pen_;
  std::optional<bool> cursor_shown_;
};

// The screen as plain UTF-8 text, for output that is not a terminal: 25
// lines, each without its trailing blanks.
std::string plain_text(const Screen& screen);

}  // namespace orb
