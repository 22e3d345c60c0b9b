#include "common/row_left_out.hpp"

namespace orb {

bool can_leave_out(const Screen& screen, int row) {
  if (row < 1 || row > screen_rows || row == screen.row()) return false;
  for (int c = 1; c <= screen_columns; ++c) {
    const Cell& cell = screen.cell(row, c);
    if (!shows_blank(cell.ch)) return false;
    const bool as_above = row > 1 && screen.cell(row - 1, c).colours.bg == cell.colours.bg;
    const bool as_below = row < screen_rows && screen.cell(row + 1, c).colours.bg == cell.colours.bg;
    if (!as_above && !as_below) return false;
  }
  return true;
}

int row_left_out(const Screen& screen, int previous) {
  if (can_leave_out(screen, previous)) return previous;
  for (int r = 1; r <= screen_rows; ++r) {
    if (can_leave_out(screen, r)) return r;
  }
  return 0;
}

}  // namespace orb
