// The voyage's history on the screen, by H from the list: the log's rounds
// from its end, each fixed (fix/model/voyage_history.hpp), in a table
// paged as the fix's is, the navigator's own error below it; P plots the
// common error and sigma0 round by round in the code page's characters.
#include <string>
#include <vector>

#include "common/signals.hpp"
#include "fix/command/history_plot_text.hpp"
#include "fix/model/shot_run.hpp"
#include "fix/model/voyage_history.hpp"
#include "fix/screen/history_screen.hpp"
#include "fix/screen/history_view.hpp"
#include "fix/screen/key_table.hpp"
#include "fix/screen/screen_text.hpp"

namespace orbfix {

void show_history(ScreenDialogue& io, const SessionLog& log, const Almanac& almanac) {
  if (log.sights.empty()) {
    io.tell("There is no sight in the log: no history");
    return;
  }
  std::vector<std::string> runs_taken;
  VoyageHistory h;
  try {
    FixOptions options;
    options.stop = orb::signals::end_requested;
    h = voyage_history(with_logged_runs(log.sights, false, runs_taken), almanac, options);
  } catch (const AlmanacRefusal& e) {
    io.tell(screen_text(e.what()));
    return;
  }
  if (orb::signals::end_requested()) return;
  const PagedView view = history_view(h, log.path);
  for (;;) {
    if (io.page_through(view, std::string(screen_help("history")), "P") != 'P') return;
    io.show_drawing(screen_text(view.title) + ": common error and sigma0", " Any key Back to the table",
                    history_plot_rows(h, notice_row - 2, orb::screen_columns));
  }
}

}  // namespace orbfix
