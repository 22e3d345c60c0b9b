#include "common/screen.hpp"

#include <algorithm>
#include <cstddef>

namespace orb {

namespace {
std::size_t index_of(int row, int column) {
  return static_cast<std::size_t>((row - 1) * screen_columns + (column - 1));
}
}  // namespace

Screen::Screen() { clear(); }

void Screen::clear() {
  cells_.fill(Cell{' ', colours_});
  row_ = 1;
  column_ = 1;
  wrap_pending_ = false;
}

void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, screen_rows);
  column_ = std::clamp(column, 1, screen_columns);
  wrap_pending_ = false;
}

void Screen::scroll_up() {
  std::copy(cells_.begin() + screen_columns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - screen_columns, cells_.end(), Cell{' ', colours_});
}

void Screen::line_end() {
  wrap_pending_ = false;
  column_ = 1;
  if (row_ == screen_rows) {
    scroll_up();
  } else {
    ++row_;
  }
}

void Screen::put(std::uint8_t ch) {
  if (wrap_pending_) line_end();
  cells_[index_of(row_, column_)] = Cell{ch, colours_};
  if (column_ == screen_columns) {
    wrap_pending_ = true;
  } else {
    ++column_;
  }
}

void Screen::put_text(const std::string& text) {
  for (char c : text) put(static_cast<std::uint8_t>(c));
}

void Screen::back_space() {
  if (wrap_pending_) {
    wrap_pending_ = false;
    return;
  }
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = screen_columns;
  }
}

const Cell& Screen::cell(int row, int column) const {
  return cells_[index_of(std::clamp(row, 1, screen_rows), std::clamp(column, 1, screen_columns))];
}

std::string Screen::row_text(int row) const {
  std::string out;
  out.reserve(screen_columns);
  for (int c = 1; c <= screen_columns; ++c) out.push_back(static_cast<char>(cell(row, c).ch));
  return out;
}

std::string Screen::row_trimmed(int row) const {
  std::string out = row_text(row);
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

}  // namespace orb
