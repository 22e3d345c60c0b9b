// The first screen: the sight list with its highlight bar, the log's
// state above it, the day's work keys under it and the run and fix time.
#include "fix/screen/sight_list_screen.hpp"

#include <string>
#include <vector>

#include "fix/screen/key_table.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/sight_list_view.hpp"
#include "fix/text/wrapped_lines.hpp"

namespace orbfix {

namespace {

constexpr int run_row = 22;

const std::string list_help(screen_help("sight list"));
// The day's work, on the row under the list.
constexpr int day_keys_row = list_bottom + 1;
const std::string day_keys(screen_help("day's work"));

void draw_list_rows(ScreenDialogue& io, const SessionLog& log, const SightSelection& selection) {
  orb::Console& con = io.console();
  const std::vector<std::string> rows = sight_list_table(log.sights, selection.unused_lines).rows();
  for (int r = 0; r < list_rows; ++r) {
    const std::size_t i = selection.first_shown + static_cast<std::size_t>(r);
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

void draw_run_line(ScreenDialogue& io, const SessionRun& run) {
  orb::Console& con = io.console();
  io.clear_row(run_row);
  con.locate(run_row, 2);
  con.print(run_text(run) + "    " + fix_time_text(run));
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
    std::string status = log.path + ": " + std::to_string(log.sights.size()) +
                         (log.sights.size() == 1 ? " usable sight" : " usable sights");
    if (!log.problems.empty()) {
      status += ", " + std::to_string(log.problems.size()) + (log.problems.size() == 1 ? " line" : " lines") +
                " left out (B shows them)";
    }
    if (log.sights.empty()) status += ": N types in a new sight";
    io.print_rows(2, wrapped_lines(screen_text(status), orb::screen_columns - 2, 2));
  }
  if (!log.sights.empty()) {
    con.locate(list_top - 1, 1);
    con.print(screen_text(sight_list_table(log.sights, selection.unused_lines).header()));
    draw_list_rows(io, log, selection);
  }
  con.locate(day_keys_row, 2);
  con.print(day_keys);
  draw_run_line(io, run);
  io.show_notice();
  con.locate(help_row, 1);
}

}  // namespace orbfix
