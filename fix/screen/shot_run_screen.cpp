// A run of shots of one body on the screen: the run the selected sight is
// one of, each shot's residual from the computed curve, the one sight the
// run gives; Enter logs that sight as a new line whose note names the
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
#include "fix/screen/fix_dialogue.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/wrapped_lines.hpp"

namespace orbfix {
namespace {

// "19:30:12": the shots are seconds apart.
std::string seconds_text(const UtcTime& t) { return format_utc(t).substr(11, 8); }

}  // namespace

void FixSession::show_shot_run() {
  if (sights.empty()) {
    notice = nothing_to_work_text;
    return;
  }
  std::vector<std::string> unused;
  const std::vector<LoggedSight> shots_logged = with_logged_runs(sights, true, unused);
  const auto runs = find_shot_runs(shots_logged);
  const int line = sights[selected].line;
  std::vector<LoggedSight> shots;
  for (const auto& r : runs) {
    if (std::any_of(r.begin(), r.end(), [&](std::size_t i) { return shots_logged[i].line == line; })) {
      for (std::size_t i : r) shots.push_back(shots_logged[i]);
    }
  }
  if (shots.empty()) {
    notice = "Line " + std::to_string(line) +
             " is in no run of shots: three or more of one body, each within 5 minutes of the last";
    return;
  }
  ShotRunResult run;
  SightAtDr at_dr;
  try {
    run = reduce_shot_run(shots, *almanac, ShipRun{course_deg, speed_kn});
    at_dr = reduce_at_dr(run.sight, *almanac);
  } catch (const AlmanacRefusal& e) {
    notice = screen_text(e.what());
    return;
  }
  const LoggedSight& s = run.sight;
  const std::string body = s.obs.body + (s.obs.limb ? std::string(" ") + s.obs.limb : std::string());
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < run.shots.size(); ++i) {
    const ShotResidual& r = run.shots[i];
    lines.push_back("Line " + std::to_string(r.line) + "  " + seconds_text(shots[i].obs.utc) + "  Hs " +
                    altitude_text(shots[i].obs.hs_deg, screen_degree) + "  residual " +
                    minutes_text(r.residual_min / 60.0, true) + (r.used ? "" : "  left out: beyond 3 sigma"));
  }
  lines.emplace_back();
  lines.push_back("One sight at " + seconds_text(s.obs.utc) + ": Hs " + altitude_text(s.obs.hs_deg, screen_degree) +
                  ", sigma " + fixed_text(s.sigma_min, 1) + "'");
  lines.push_back("From its DR: intercept " + fixed_text(std::fabs(at_dr.intercept_nm), 1) + " nm " +
                  (at_dr.intercept_nm >= 0 ? "toward" : "away") + ", Zn " +
                  azimuth_text(at_dr.zn_deg, 1, screen_degree));
  // The run's own doubts (a trend in the residuals: the run or the DR
  // wrong), each wrapped under its first word.
  for (const std::string& w : run.warnings) {
    for (std::string& l : wrapped_lines("Check: " + screen_text(w), orb::screen_columns - 2, 7))
      lines.push_back(std::move(l));
  }
  lines.push_back("Enter logs it as one new line, its note naming the shots.");
  draw_frame("A run of " + std::to_string(shots.size()) + " shots of " + screen_text(body) +
                 ", fitted to its computed altitude",
             " \x18\x19 PgUp PgDn Scroll  Enter Log the run's sight  Esc Back to the list");
  if (page_through("", lines, "\r") != '\r') return;
  const orb::SightLogAppend appended = orb::append_sight(log_path, log_entry(s, at_dr), orb::fix_log_header);
  if (!appended.logged) {
    notice = "The run's sight is not logged: " + screen_text(appended.reason);
    return;
  }
  read_log_at(appended.line);
  notice = "Line " + std::to_string(appended.line) + " logged: the run of " + std::to_string(shots.size()) +
           " shots as one sight";
}

}  // namespace orbfix
