// The fix on the screen (its text is fix_view's) and the log's lines left
// out; and the pager every screen with more lines than rows shows them by.
#include <algorithm>
#include <string>
#include <vector>

#include "fix/screen/fix_session.hpp"
#include "fix/screen/fix_view.hpp"
#include "fix/screen/key_table.hpp"

namespace orbfix {

namespace {

// The first line shown after the scroll key `code` (Up, Down, PgUp, PgDn;
// any other leaves it), within 0 .. `last_first`.
std::size_t scrolled(std::size_t first, int code, std::size_t last_first) {
  const long step = code == orb::scan::up          ? -1
                    : code == orb::scan::down      ? 1
                    : code == orb::scan::page_up   ? -list_rows
                    : code == orb::scan::page_down ? list_rows
                                                   : 0;
  return static_cast<std::size_t>(std::clamp(static_cast<long>(first) + step, 0L, static_cast<long>(last_first)));
}

}  // namespace

char FixSession::page_through(const PagedView& view, const std::string& help, const std::string& exits) {
  const ViewRows rows = view_rows(view, orb::screen_columns);
  draw_frame("", help);
  con.color(fix_colour::title, fix_colour::background);
  const int head_row = print_rows(1, rows.title);
  con.color(fix_colour::text, fix_colour::background);
  print_rows(head_row, rows.head);
  print_rows(list_top - 1, {rows.header});
  std::size_t first = 0;
  const std::size_t last_first = last_page_first(rows.lines.size());
  for (;;) {
    clear_notice();
    for (int r = 0; r < list_rows; ++r) {
      const std::size_t i = first + static_cast<std::size_t>(r);
      clear_row(list_top + r);
      if (i < rows.lines.size()) con.print(" " + rows.lines[i]);
    }
    clear_row(page_status_row);
    print_rows(page_status_row, {page_status(first, rows.lines.size())});
    show_notice();
    con.locate(help_row, 1);
    const orb::KeyText key = con.key_wait();
    if (const int code = scan_code(key); code != 0) {
      first = scrolled(first, code, last_first);
      continue;
    }
    if (key.size() != 1) continue;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (c == 27 || exits == any_key || (c != 0 && exits.find(c) != std::string::npos)) return c;
  }
}

FixSession::View FixSession::show_fix() {
  for (;;) {
    const char key = page_through(fix_view(fix), std::string(screen_help("fix")), "PSX");
    if (key == 'P') return View::plot;
    if (key == 'X') {
      save_gpx();
      continue;
    }
    if (key != 'S') return View::list;
    save_svg();
  }
}

void FixSession::show_problems() {
  page_through({"Lines of " + sight_log.path + " left out", {}, "", sight_log.problems},
               " \x18\x19 PgUp PgDn Scroll  Esc Back to the list", "");
}

}  // namespace orbfix
