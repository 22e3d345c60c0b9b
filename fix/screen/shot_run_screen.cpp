// A run of shots of one body on the screen: the run the selected sight is
// one of, shown by shot_run_view; Enter logs that sight as a new line whose note names the
// shots, Esc goes back to the list.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/cp437.hpp"
#include "common/sight_log_writer.hpp"
#include "fix/model/log_entry.hpp"
#include "fix/model/shot_run.hpp"
#include "fix/model/sight_reduction.hpp"
#include "fix/screen/key_table.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/shot_run_screen.hpp"
#include "fix/screen/shot_run_view.hpp"
#include "fix/screen/working_screen.hpp"

namespace orbfix {

std::optional<int> show_shot_run(ScreenDialogue& io, const SessionLog& log, const SightSelection& selection,
                                 const SessionRun& run, const Almanac& almanac) {
  if (log.sights.empty()) {
    io.tell(nothing_to_work_text);
    return std::nullopt;
  }
  std::vector<std::string> unused;
  const std::vector<LoggedSight> shots_logged = with_logged_runs(log.sights, true, unused);
  const auto runs = find_shot_runs(shots_logged);
  const int line = log.sights[selection.selected].line;
  std::vector<LoggedSight> shots;
  for (const auto& r : runs) {
    if (std::any_of(r.begin(), r.end(), [&](std::size_t i) { return shots_logged[i].line == line; })) {
      for (std::size_t i : r) shots.push_back(shots_logged[i]);
    }
  }
  if (shots.empty()) {
    io.tell("Line " + std::to_string(line) +
            " is in no run of shots: three or more of one body, each within 5 minutes of the last");
    return std::nullopt;
  }
  ShotRunResult shot_run;
  SightAtDr at_dr;
  try {
    shot_run = reduce_shot_run(shots, almanac, ShipRun{run.course_deg, run.speed_kn});
    at_dr = reduce_at_dr(shot_run.sight, almanac);
  } catch (const AlmanacRefusal& e) {
    io.tell(screen_text(e.what()));
    return std::nullopt;
  }
  if (io.page_through(shot_run_view(shots, shot_run, at_dr), std::string(screen_help("run of shots")), "\r") != '\r')
    return std::nullopt;
  const LoggedSight& s = shot_run.sight;
  const orb::SightLogAppend appended = orb::append_sight(log.path, log_entry(s, at_dr), orb::fix_log_header);
  if (!appended.logged) {
    io.tell("The run's sight is not logged: " + screen_text(appended.reason));
    return std::nullopt;
  }
  io.tell("Line " + std::to_string(appended.line) + " logged: the run of " + std::to_string(shots.size()) +
          " shots as one sight");
  return appended.line;
}

}  // namespace orbfix
