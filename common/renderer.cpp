#include "common/renderer.hpp"

#include "common/cp437.hpp"
#include "common/row_left_out.hpp"

namespace orb {

namespace {

// ANSI colour numbers of the DOS colours 0..7 (black, blue, green, cyan,
// red, magenta, brown, light grey); 8..15 are their bright forms.
constexpr int ansi_of_dos[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int fg_code(int dos) { return (dos >= 8 ? 90 : 30) + ansi_of_dos[dos & 7]; }
int bg_code(int dos) { return (dos >= 8 ? 100 : 40) + ansi_of_dos[dos & 7]; }

// A background lighter than the text: light grey or any bright colour.
bool light_background(int bg) { return bg == 7 || bg >= 8; }

// Stretches of blanks at least this long are erased rather than written:
// at the end of a row (one short sequence), and inside a row (an erase and
// a cursor move).
constexpr int erase_at_end = 4;
constexpr int erase_inside = 12;

constexpr const char* hide_cursor = "\x1b[?25l";
constexpr const char* show_cursor = "\x1b[?25h";
constexpr const char* clear_all = "\x1b[0m\x1b[H\x1b[2J";

void csi_number(std::string& out, int n, char final_byte) {
  out += "\x1b[";
  if (n != 1) out += std::to_string(n);
  out += final_byte;
}

bool shows_text(const Screen& screen) {
  for (int r = 1; r <= screen_rows; ++r) {
    for (int c = 1; c <= screen_columns; ++c) {
      if (!shows_blank(screen.cell(r, c).ch)) return true;
    }
  }
  return false;
}

}  // namespace

bool fits(TerminalSize size) { return size.rows >= screen_rows && size.columns >= screen_columns; }

bool one_row_short(TerminalSize size) { return size.rows == screen_rows - 1 && size.columns >= screen_columns; }

std::string size_notice(TerminalSize size) {
  return "This program needs a terminal of at least " + std::to_string(screen_columns) + " x " +
         std::to_string(screen_rows) + "; this one is " + std::to_string(size.columns) + " x " +
         std::to_string(size.rows) + ".";
}

Renderer::Renderer(bool colour) : colour_(colour) {}

void Renderer::resize(TerminalSize size) {
  if (size.rows <= 0 || size.columns <= 0) size = TerminalSize{};  // unknown: assume it fits
  if (size == size_) return;
  size_ = size;
  redraw_all();
}

void Renderer::redraw_all() {
  shown_.reset();
  clear_first_ = true;
  notice_shown_ = false;
  forget_terminal_state();
}

void Renderer::forget_terminal_state() {
  row_ = 0;
  column_ = 0;
  pen_.reset();
  cursor_shown_.reset();
}

Renderer::Look Renderer::look(const Cell& cell) const {
  Look l;
  l.ch = shows_blank(cell.ch) ? std::uint8_t(' ') : cell.ch;
  if (colour_) {
    l.pen.fg = shows_blank(cell.ch) ? -1 : cell.colours.fg;
    l.pen.bg = cell.colours.bg;
  } else {
    l.pen.fg = 0;
    l.pen.bg = light_background(cell.colours.bg) ? 1 : 0;
  }
  return l;
}

const Cell& Renderer::cell_at(const Screen& screen, int row, int column) const {
  return screen.cell(model_row(row, left_out_), column);
}

bool Renderer::changed(const Screen& screen, int row, int column) const {
  return !shown_ || look(shown_->cell(model_row(row, shown_left_out_), column)) != look(cell_at(screen, row, column));
}

std::string Renderer::move_bytes(int row, int column) const {
  // Absolute: ESC [ row ; column H, with the parts that are 1 left out.
  std::string best = "\x1b[";
  if (row != 1 || column != 1) best += std::to_string(row);
  if (column != 1) best += ";" + std::to_string(column);
  best += 'H';
  auto consider = [&best](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  if (row_ == row && column_ != 0) {
    std::string relative;
    if (column > column_) csi_number(relative, column - column_, 'C');
    else csi_number(relative, column_ - column, 'D');
    consider(relative);
  }
  if (row_ == row) {  // a CR works even where the column is unknown
    std::string from_start = "\r";
    if (column > 1) csi_number(from_start, column - 1, 'C');
    consider(from_start);
  }
  if (row_ != 0 && row == row_ + 1) {
    std::string next_row = "\r\n";
    if (column > 1) csi_number(next_row, column - 1, 'C');
    consider(next_row);
  }
  return best;
}

void Renderer::move_to(std::string& out, int row, int column) {
  if (row_ == row && column_ == column) return;
  out += move_bytes(row, column);
  row_ = row;
  column_ = column;
}

void Renderer::go_to(std::string& out, const Screen& screen, int row, int column) {
  if (row_ == row && column_ != 0 && column_ < column) {
    // Rewriting the unchanged cells in between can be shorter than a move.
    std::size_t bytes = 0;
    bool same_pen = pen_.has_value();
    for (int c = column_; c < column && same_pen; ++c) {
      const Look l = look(cell_at(screen, row, c));
      same_pen = l.pen.bg == pen_->bg && (l.pen.fg == -1 || l.pen.fg == pen_->fg);
      bytes += cp437::to_utf8(l.ch).size();
    }
    if (same_pen && bytes <= move_bytes(row, column).size()) {
      for (int c = column_; c < column;) put(out, look(cell_at(screen, row, c++)));
      return;
    }
  }
  move_to(out, row, column);
}

void Renderer::set_pen(std::string& out, const Look& look) {
  const Pen want = look.pen;
  if (!colour_) {
    if (pen_ && pen_->bg == want.bg) return;
    out += want.bg != 0 ? (pen_ ? "\x1b[7m" : "\x1b[0;7m") : (pen_ ? "\x1b[27m" : "\x1b[0m");
    pen_ = want;
    return;
  }
  if (!pen_) {
    const int fg = want.fg == -1 ? 7 : want.fg;
    out += "\x1b[0;" + std::to_string(fg_code(fg)) + ";" + std::to_string(bg_code(want.bg)) + "m";
    pen_ = Pen{fg, want.bg};
    return;
  }
  const bool new_fg = want.fg != -1 && want.fg != pen_->fg;
  const bool new_bg = want.bg != pen_->bg;
  if (!new_fg && !new_bg) return;
  out += "\x1b[";
  if (new_fg) out += std::to_string(fg_code(want.fg));
  if (new_fg && new_bg) out += ';';
  if (new_bg) out += std::to_string(bg_code(want.bg));
  out += 'm';
  if (new_fg) pen_->fg = want.fg;
  pen_->bg = want.bg;
}

void Renderer::put(std::string& out, const Look& look) {
  set_pen(out, look);
  out += cp437::to_utf8(look.ch);
  // After column 80 the terminal's column is not certain (it may wait to
  // wrap), so the next move is made from the start of the row.
  column_ = column_ == screen_columns ? 0 : column_ + 1;
}

void Renderer::draw_row(std::string& out, const Screen& screen, int row) {
  int c = 1;
  while (c <= screen_columns) {
    if (!changed(screen, row, c)) {
      ++c;
      continue;
    }
    const Look first = look(cell_at(screen, row, c));
    if (first.ch == ' ') {
      int end = c;  // the stretch of blanks that look alike, c..end-1
      while (end <= screen_columns && look(cell_at(screen, row, end)) == first) ++end;
      const int length = end - c;
      const bool to_row_end = end > screen_columns;
      if ((to_row_end && length >= erase_at_end) || length >= erase_inside) {
        move_to(out, row, c);
        set_pen(out, first);
        // Erase in line reaches the terminal's right edge: on a wider
        // terminal erase only the screen's own cells.
        if (to_row_end && size_.columns == screen_columns) out += "\x1b[K";
        else csi_number(out, length, 'X');
        c = end;
        continue;
      }
    }
    go_to(out, screen, row, c);
    put(out, first);
    ++c;
  }
}

std::string Renderer::frame(const Screen& screen) {
  std::string out;
  left_out_ = one_row_short(size_) ? row_left_out(screen, left_out_) : 0;
  if (!fits(size_) && left_out_ == 0) {
    if (!notice_shown_) {
      out = std::string(hide_cursor) + clear_all + size_notice(size_);
      notice_shown_ = true;
      shown_.reset();
      clear_first_ = true;
      forget_terminal_state();
      cursor_shown_ = false;
    }
    if (bell_) out += '\a';
    bell_ = false;
    return out;
  }
  notice_shown_ = false;

  std::string body;
  const bool full = !shown_;
  if (full && clear_first_) {
    body += clear_all;
    pen_.reset();
    row_ = 1;
    column_ = 1;
  }
  const int rows = rows_shown();
  for (int r = 1; r <= rows; ++r) draw_row(body, screen, r);
  if (full && !clear_first_ && (size_.columns > screen_columns || size_.rows > rows)) {
    // Whatever the terminal showed outside the screen is cleared.
    body += "\x1b[0m";
    pen_.reset();
    if (size_.columns > screen_columns) {
      for (int r = 1; r <= rows; ++r) {
        move_to(body, r, screen_columns + 1);
        body += "\x1b[K";
      }
    }
    if (size_.rows > rows) {
      move_to(body, rows + 1, 1);
      body += "\x1b[J";
    }
  }
  clear_first_ = false;
  shown_ = screen;
  shown_left_out_ = left_out_;

  if (!body.empty() && cursor_shown_ != false) {
    out += hide_cursor;
    cursor_shown_ = false;
  }
  out += body;
  if (screen.cursor_visible()) {
    move_to(out, terminal_row(screen.row(), left_out_), screen.column());
    if (cursor_shown_ != true) out += show_cursor;
    cursor_shown_ = true;
  } else if (cursor_shown_ != false) {
    out += hide_cursor;
    cursor_shown_ = false;
  }
  if (bell_) out += '\a';
  bell_ = false;
  return out;
}

int Renderer::last_text_row(const Screen& screen) const {
  for (int r = rows_shown(); r >= 1; --r) {
    for (int c = 1; c <= screen_columns; ++c) {
      if (!shows_blank(cell_at(screen, r, c).ch)) return r;
    }
  }
  return 0;
}

std::string Renderer::leave(const Screen& screen) {
  const int last = last_text_row(screen);
  std::string out;
  if (last == 0) {
    // The attributes reset first, so that the erase paints the shell's
    // own background, not the program's.
    out = clear_all;
  } else if (!fits(size_) && left_out_ == 0) {  // the size notice stays
    out = "\x1b[0m\r\n";
  } else {
    out = "\x1b[0m";
    if (last < size_.rows) {
      move_to(out, last + 1, 1);
      out += "\x1b[J";
    } else {
      move_to(out, last, 1);
      out += '\n';
    }
  }
  // The shell and whatever runs after the program change the terminal.
  shown_.reset();
  clear_first_ = true;
  notice_shown_ = false;
  forget_terminal_state();
  return out;
}

std::string Renderer::end(const Screen& screen) {
  std::string out;
  if (shows_text(screen)) {
    out = frame(screen);
  } else if (bell_) {
    out = "\a";
    bell_ = false;
  }
  return out + leave(screen);
}

std::string plain_text(const Screen& screen) {
  std::string out;
  for (int r = 1; r <= screen_rows; ++r) {
    out += cp437::text_to_utf8(screen.row_trimmed(r));
    out += '\n';
  }
  return out;
}

}  // namespace orb
