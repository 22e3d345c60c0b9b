// A terminal one row short of the screen (80 x 24) shows the 25-row model
// with one row left out: a row whose absence nobody can see. The rows
// below it move up one terminal row; every written cell and the cursor
// stay in view.
#pragma once

#include "common/screen.hpp"

namespace orb {

// Whether row `row` of `screen` may be left out. It must hold nothing but
// blanks (a space, NUL or 0xFF, as the renderer draws them), each of them
// on the background of the cell above or below it in the same column (row
// 1 has only the cell below, row 25 only the cell above): the row is one
// row's height of a colour that still shows beside it, and no stripe of
// colour goes missing. A blank row of the screen's background between
// text qualifies; a blank bar of its own colour does not. The cursor's row
// never qualifies, shown or not: it is where the next text goes.
bool can_leave_out(const Screen& screen, int row);

// The row to leave out of `screen` (1..25), or 0 when no row can be.
// `previous` (0 for none) is kept while it still can be, so that a frame
// does not move rows for nothing; otherwise the top-most row that can.
int row_left_out(const Screen& screen, int previous);

// The model row that terminal row `row` shows when model row `left_out`
// (0: none) is left out.
inline int model_row(int row, int left_out) { return left_out != 0 && row >= left_out ? row + 1 : row; }
// The terminal row that shows model row `row` (not `left_out` itself).
inline int terminal_row(int row, int left_out) { return left_out != 0 && row > left_out ? row - 1 : row; }

}  // namespace orb
