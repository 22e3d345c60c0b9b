// What one of ORBFIX's paged screens shows, as data, and the screen's rows
// laid out from it: the title on row 1, a head on rows 2 and 3, a table's
// header on row 4 and its lines paged in rows 5 to 20. Every line is whole:
// one wider than the screen wraps at word boundaries under a hanging
// indent, a title or head too long for its rows goes on among the lines,
// and the lines not shown are named on the row under them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orbfix {

// Rows of the screens.
inline constexpr int help_row = 25;
inline constexpr int spare_row = 24;  // always blank: the row an 80 x 24 terminal leaves out
inline constexpr int notice_row = 23;
inline constexpr int list_top = 5;  // first row of the sight list and of the fix's table
inline constexpr int list_bottom = 20;
inline constexpr int list_rows = list_bottom - list_top + 1;
inline constexpr int page_status_row = list_bottom + 2;

// A paged screen's text, UTF-8 (the primes drawn as ' and ").
struct PagedView {
  std::string title;
  std::vector<std::string> head;
  std::string header;
  std::vector<std::string> lines;
};

// The view in the code page, `columns` wide: each row's text as it is
// printed from column 2, so that the last column stays blank.
struct ViewRows {
  std::vector<std::string> title;  // from row 1, the title's colour
  std::vector<std::string> head;   // after the title, to row list_top - 2
  std::string header;              // row list_top - 1
  std::vector<std::string> lines;  // all of them, list_rows to a page
};
ViewRows view_rows(const PagedView& view, std::size_t columns);

// "Lines 17-32 of 40   more: PgDn" for the page from line `first` (from 0)
// of `total`; empty when one page holds them all.
std::string page_status(std::size_t first, std::size_t total);
// The largest first line of a page: the last page is a full one.
std::size_t last_page_first(std::size_t total);

// A notice (the code page's text) wrapped to `columns` (printed from
// column 2): the last row goes on the notice row, the ones before it on
// the rows above, over what they show until the notice is cleared.
std::vector<std::string> notice_rows(const std::string& notice, std::size_t columns);

}  // namespace orbfix
