// The voyage's history on the screen, by H from the list: the log's rounds
// from its end, each fixed (fix/model/voyage_history.hpp), in a table
// paged as the fix's is, the navigator's own error below it; P plots the
// common error and sigma0 round by round in the code page's characters.
#include <string>
#include <vector>

#include "common/signals.hpp"
#include "fix/command/history_plot_text.hpp"
#include "fix/command/history_report.hpp"
#include "fix/model/shot_run.hpp"
#include "fix/model/voyage_history.hpp"
#include "fix/screen/fix_dialogue.hpp"
#include "fix/screen/key_table.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

// A sentence of the personal error in lines of the screen: cut after each
// colon, the parts after the first indented.
std::vector<std::string> sentence_lines(std::string rest) {
  std::vector<std::string> out;
  for (std::size_t colon = rest.find(": "); colon != std::string::npos; colon = rest.find(": ")) {
    out.push_back((out.empty() ? "" : "  ") + rest.substr(0, colon + 1));
    rest = rest.substr(colon + 2);
  }
  out.push_back((out.empty() ? "" : "  ") + rest);
  return out;
}

}  // namespace

void FixSession::show_history() {
  if (sights.empty()) {
    notice = "There is no sight in the log: no history";
    return;
  }
  std::vector<std::string> runs_taken;
  VoyageHistory h;
  try {
    FixOptions options;
    options.stop = orb::signals::end_requested;
    h = voyage_history(with_logged_runs(sights, false, runs_taken), *almanac, options);
  } catch (const AlmanacRefusal& e) {
    notice = screen_text(e.what());
    return;
  }
  if (orb::signals::end_requested()) return;
  const std::string title = "VOYAGE HISTORY  " + std::to_string(h.rounds.size()) + " rounds of " + log_path;
  std::vector<std::string> lines = history_lines(h, utf8_degree);
  lines.emplace_back();
  for (const std::string& sentence : personal_error_lines(h)) {
    for (const std::string& l : sentence_lines(sentence)) lines.push_back(l);
  }
  for (;;) {
    if (page_through({title, {}, history_heading(), lines}, std::string(screen_help("history")), "P") != 'P') return;
    show_drawing(title + ": common error and sigma0", " Any key Back to the table",
                 history_plot_rows(h, notice_row - 2, orb::screen_columns));
  }
}

}  // namespace orbfix
