// The first screen: the sight list with its highlight bar, the log's
// state above it, the day's work keys under it and the run and fix time.
#include "fix/screen/sight_list_screen.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "fix/screen/key_table.hpp"
#include "fix/screen/paged_view.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/sight_list_view.hpp"
#include "fix/text/shortened_path.hpp"
#include "fix/text/wrapped_lines.hpp"

namespace orbfix {

namespace {

constexpr int run_row = 22;

const std::string list_help(screen_help("sight list"));
// The day's work, on the row under the list.
constexpr int day_keys_row = list_bottom + 1;
const std::string day_keys(screen_help("day's work"));

// The list's rows from list_top, `shown` of them (list_rows, or fewer
// while a long notice takes the rows under them), the bar kept in sight.
void draw_list_rows(ScreenDialogue& io, const SessionLog& log, const SightSelection& selection, int shown) {
  orb::Console& con = io.console();
  const std::vector<std::string> rows = sight_list_table(log.sights, selection.unused_lines).rows();
  std::size_t first = selection.first_shown;
  const auto page = static_cast<std::size_t>(shown);
  if (selection.selected >= first + page) first = selection.selected - page + 1;
  for (int r = 0; r < shown; ++r) {
    const std::size_t i = first + static_cast<std::size_t>(r);
    con.locate(list_top + r, 1);
    if (i == selection.selected && i < rows.size()) {
      con.color(fix_colour::bar_text, fix_colour::bar);
    } else {
      con.color(fix_colour::text, fix_colour::background);
    }
    con.print(pad(i < rows.size() ? screen_text(rows[i]) : std::string(), orb::screen_columns));
  }
  con.color(fix_colour::text, fix_colour::background);
}

void draw_run_line(ScreenDialogue& io, const SessionRun& run, int row) {
  orb::Console& con = io.console();
  io.clear_row(row);
  con.locate(row, 2);
  con.print(run_text(run) + "    " + fix_time_text(run));
}

// The log's state on the rows above the list's header: its path, when the
// whole would take more rows, shortened in the middle of its folders.
std::vector<std::string> status_rows(const std::string& path, const std::string& rest) {
  constexpr std::size_t width = orb::screen_columns - 2;
  constexpr std::size_t rows = list_top - 3;  // rows 2 to list_top - 2
  std::vector<std::string> out = wrapped_lines(path + rest, width, 2);
  for (std::size_t most = path.size(); out.size() > rows && most > 0; --most) {
    out = wrapped_lines(shortened_path(path, most - 1) + rest, width, 2);
  }
  return out;
}

}  // namespace

void draw_sight_list(ScreenDialogue& io, const SessionLog& log, const SightSelection& selection,
                     const SessionRun& run) {
  orb::Console& con = io.console();
  io.draw_frame("ORBFIX  The fix from several sights", list_help);
  if (log.missing) {
    io.print_rows(2, {no_log_text});
  } else if (!log.error.empty()) {
    const int next = io.print_rows(2, wrapped_lines(log.error, orb::screen_columns - 2, 2));
    io.print_rows(next, {"N types in a new sight"});
  } else {
    std::string status =
        ": " + std::to_string(log.sights.size()) + (log.sights.size() == 1 ? " usable sight" : " usable sights");
    if (!log.problems.empty()) {
      status += ", " + std::to_string(log.problems.size()) + (log.problems.size() == 1 ? " line" : " lines") +
                " left out (B shows them)";
    }
    if (log.sights.empty()) status += ": N types in a new sight";
    io.print_rows(2, status_rows(screen_text(log.path), screen_text(status)));
  }
  // A notice of several rows takes them from the bottom of the list, the
  // day's work keys and the run line moving up above it, so that no row is
  // drawn over until the notice goes.
  const std::string notice = io.take_notice();
  const int notice_rows_taken = static_cast<int>(notice_rows(notice, orb::screen_columns).size());
  const int lifted = std::clamp(notice_rows_taken - 1, 0, list_rows - 1);
  if (!log.sights.empty()) {
    con.locate(list_top - 1, 1);
    con.print(screen_text(sight_list_table(log.sights, selection.unused_lines).header()));
    draw_list_rows(io, log, selection, list_rows - lifted);
  }
  con.locate(day_keys_row - lifted, 2);
  con.print(day_keys);
  draw_run_line(io, run, run_row - lifted);
  io.tell(notice);
  io.show_notice();
  con.locate(help_row, 1);
}

}  // namespace orbfix
