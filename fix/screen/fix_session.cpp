// The session and its first screen: the sight list with its highlight bar,
// the keys, the line input with its checks, and the end.
#include "fix/screen/fix_session.hpp"
#include "fix/screen/compass_screen.hpp"
#include "fix/screen/history_screen.hpp"
#include "fix/screen/key_table.hpp"
#include "fix/screen/left_out_screen.hpp"
#include "fix/screen/lunar_screen.hpp"
#include "fix/screen/noon_screen.hpp"
#include "fix/screen/page_screen.hpp"
#include "fix/screen/pages_screen.hpp"
#include "fix/screen/plan_screen.hpp"
#include "fix/screen/polaris_screen.hpp"
#include "fix/screen/remembered_session.hpp"
#include "fix/screen/run_and_time_entry.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/shot_run_screen.hpp"
#include "fix/screen/sight_entry.hpp"
#include "fix/screen/sight_list_screen.hpp"
#include "fix/screen/unknown_pick.hpp"
#include "fix/screen/working_screen.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/cp437.hpp"
#include "common/signals.hpp"
#include "fix/almanac/almanac_factory.hpp"
#include "fix/almanac/catalogue_bodies.hpp"
#include "fix/model/current_from_log.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/model/shot_run.hpp"
#include "fix/model/sight_doubts.hpp"
#include "fix/model/unknown_body.hpp"
#include "fix/sheet/sheet_screen.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/number_reader.hpp"
#include "fix/text/wrapped_lines.hpp"

namespace orbfix {

FixSession::FixSession(orb::Console& console) : io(console), almanac(make_almanac(default_almanac_name())) {}

void FixSession::read_log() {
  // Emptied before reading, so that a log which cannot be read leaves an empty list and an error,
  // not the sights of the reading before. What the navigator chose (picked_bodies, unused_lines)
  // is kept by line number and outlives the reading.
  sight_log.sights.clear();
  sight_log.problems.clear();
  sight_log.error.clear();
  const SightLogRead read = read_sight_log(sight_log.path, *almanac);
  sight_log.missing = !read.log && ::access(sight_log.path.c_str(), F_OK) != 0;
  if (read.log) {
    sight_log.sights = read.log->sights;
    sight_log.problems = read.log->problems;
    // The unknown bodies identified against the log's other sights: one
    // body fitting joins the list as that body; the others are named.
    // Of several, the one the navigator picked (B) joins it as that body.
    sight_log.undecided.clear();
    try {
      const std::vector<Identification> ids =
          identify_unknown(*almanac, read.log->unknown, sight_log.sights, FixOptions{});
      for (std::size_t k = 0; k < ids.size(); ++k) {
        const Identification& i = ids[k];
        if (i.body) continue;
        const LoggedSight& u = read.log->unknown[k];
        const auto pick = sight_log.picked_bodies.find(u.line);
        const bool fits = pick != sight_log.picked_bodies.end() &&
                          std::any_of(i.candidates.begin(), i.candidates.end(),
                                      [&pick](const BodyFit& f) { return f.body == pick->second; });
        if (fits) {
          add_picked(sight_log.sights, u, pick->second);
          continue;
        }
        sight_log.problems.push_back(std::filesystem::path(sight_log.path).filename().string() + " " + i.text);
        if (i.candidates.size() > 1) sight_log.undecided.emplace_back(u, i);
      }
    } catch (const AlmanacRefusal& e) {
      sight_log.problems.push_back(e.what());
    }
  } else {
    sight_log.error = screen_text(read.error);
  }
  // Keeps the bar on a sight after the list has shrunk: index 7 with 5 sights becomes 4. The empty
  // list is handled apart, because size() - 1 would wrap round to a huge index.
  if (selection.selected >= sight_log.sights.size())
    selection.selected = sight_log.sights.empty() ? 0 : sight_log.sights.size() - 1;
}

std::vector<LoggedSight> FixSession::chosen_sights() const {
  std::vector<LoggedSight> out;
  for (const LoggedSight& s : sight_log.sights) {
    // Goes by the log's line, not the place in the list, so a sight taken out stays out when a new
    // reading moves it in the list.
    if (selection.unused_lines.count(s.line) == 0) out.push_back(s);
  }
  return out;
}

// `fix` is replaced only once compute_fix returns, so after a refusal it still holds the earlier
// result and callers must show it on true alone. heading_deg and log_speed_kn must be set
// together, since the call of add_current reads the speed wherever there is a heading.
bool FixSession::compute() {
  // A run of shots logged as one sight stands for its shots.
  std::vector<std::string> runs_taken;
  const std::vector<LoggedSight> chosen = with_logged_runs(chosen_sights(), false, runs_taken);
  if (chosen.empty()) {
    io.tell(sight_log.sights.empty() ? "There is no sight to fix from: N types one in"
                                     : "No sight is chosen: Space on a sight uses it");
    return false;
  }
  if (ship_run.fix_at) {
    if (const auto why = fix_time_refusal(*ship_run.fix_at, chosen, *almanac)) {
      io.tell(screen_text(*why));
      return false;
    }
  }
  // Until the navigator takes a sight out, the latest round of sights; then
  // the sights chosen.
  const bool chosen_by_hand = !selection.unused_lines.empty();
  try {
    fix = compute_fix(
        chosen, *almanac,
        FixOptions{ship_run.course_deg, ship_run.speed_kn, ship_run.fix_at, chosen_by_hand ? "sights" : "latest",
                   static_cast<int>(sight_log.sights.size() - chosen.size()), orb::signals::end_requested,
                   ship_run.course_sigma_deg, ship_run.speed_sigma_pct});
  } catch (const AlmanacRefusal& e) {
    io.tell(screen_text(e.what()));
    return false;
  }
  // Ctrl-C during a long fix: nothing to show, the next frame ends the program.
  if (orb::signals::end_requested()) return false;
  // The log's lines left out come first among the warnings, as in the
  // command's report, so the sheet's legend names them too.
  const std::vector<std::string> doubts = logged_sight_doubts(chosen, *almanac, catalogue_bodies(), sight_log.path);
  // Each insertion goes to the front, so the last one made is read first: the log's problems, then
  // the runs taken, then the doubts, then the solver's own warnings. Swapping these lines changes
  // that order.
  fix.warnings.insert(fix.warnings.begin(), doubts.begin(), doubts.end());
  fix.warnings.insert(fix.warnings.begin(), runs_taken.begin(), runs_taken.end());
  fix.warnings.insert(fix.warnings.begin(), sight_log.problems.begin(), sight_log.problems.end());
  // The current since the log's previous fix.
  add_current(
      fix, sight_log.sights, *almanac,
      FixOptions{ship_run.course_deg, ship_run.speed_kn, {}, "latest", 0, orb::signals::end_requested},
      ship_run.heading_deg ? std::optional(WaterRun{*ship_run.heading_deg, *ship_run.log_speed_kn}) : std::nullopt);
  return true;
}

void FixSession::read_log_at(int line) {
  read_log();
  for (std::size_t i = 0; i < sight_log.sights.size(); ++i) {
    // No match leaves the bar where read_log() put it, as when the line was read as a problem and
    // not as a sight.
    if (sight_log.sights[i].line == line) {
      selection.selected = i;
      move_bar(selection, sight_log, 0);
    }
  }
}

void FixSession::pick_bodies() {
  const std::map<int, std::string> picked = pick_unknown_bodies(io, sight_log);
  if (picked.empty()) return;
  // Merged line by line: a new pick replaces the old one for its line, and the picks for other
  // lines stay. They take effect only through the reading that follows.
  for (const auto& [line, body] : picked) sight_log.picked_bodies[line] = body;
  read_log();
}

void FixSession::remember() { remember_session(io, sight_log.path, ship_run, selection); }

void FixSession::offer_remembered() {
  const std::optional<SessionMemory> m = remembered_offer(io, sight_log.path, ship_run);
  if (!m) return;
  // run() has not drawn the list yet, so it is drawn here before the wait. The key is used up by
  // the offer: F pressed now declines it and computes nothing.
  draw_sight_list(io, sight_log, selection, ship_run);
  const orb::KeyText key = io.console().key_wait();
  if (key == "\r") take_remembered(*m, ship_run, selection);
}

void FixSession::enter_new_sight() {
  const std::optional<SightAppended> appended = enter_sight(io, sight_log, ship_run, *almanac);
  if (!appended) return;
  read_log_at(appended->line);
  if (!appended->show_working) return;
  for (const LoggedSight& logged : sight_log.sights) {
    if (logged.line == appended->line) show_working(io, logged, *almanac);
  }
}

void FixSession::finish() {
  // The shell's prompt then lands on the cleared screen's first line.
  io.console().color(fix_colour::shell_text, fix_colour::shell_background);
  io.console().cls();
  io.console().locate(1, 1);
  // finish() is declared noreturn, so this call has to end the program; case 'Q' in run() goes
  // without a break.
  io.console().end();
}

void FixSession::show_fix_screens(NextScreen first) {
  // Each screen returns before the next one opens, so going back and forth does not nest calls,
  // and the same computed fix is shown throughout: fix, plot, fix, list runs three screens on one
  // compute().
  NextScreen next = first;
  while (next != NextScreen::list) {
    switch (next) {
      case NextScreen::fix: next = show_fix(io, fix, sight_log.path, written); break;
      case NextScreen::plot: next = show_plot(io, fix, sight_log.path, written); break;
      case NextScreen::list: break;
    }
  }
}

void FixSession::run() {
  read_log();
  offer_remembered();
  for (;;) {
    draw_sight_list(io, sight_log, selection, ship_run);
    const orb::KeyText key = io.console().key_wait();
    switch (scan_code(key)) {
      case orb::scan::up: move_bar(selection, sight_log, -1); continue;
      case orb::scan::down: move_bar(selection, sight_log, 1); continue;
      case orb::scan::page_up: move_bar(selection, sight_log, -list_rows); continue;
      case orb::scan::page_down: move_bar(selection, sight_log, list_rows); continue;
      // The step is as long as the list, which overshoots from wherever the bar stands, so Home
      // and End count on move_bar to stop at the first and last sight: from index 3 of 10 the step
      // is -10.
      case orb::scan::home: move_bar(selection, sight_log, -static_cast<int>(sight_log.sights.size())); continue;
      case orb::scan::end: move_bar(selection, sight_log, static_cast<int>(sight_log.sights.size())); continue;
      default: break;
    }
    // Leaves single characters only, which also keeps key[0] below from being read on an empty
    // key.
    if (key.size() != 1) continue;
    switch (std::toupper(static_cast<unsigned char>(key[0]))) {
      case ' ':
        // Saved at once when the call reports true, here and for C and T, not at the end: finish()
        // saves nothing.
        if (toggle_use(selection, sight_log)) remember();
        break;
      case 'C':
        if (enter_run(io, ship_run)) remember();
        break;
      case 'T':
        if (enter_fix_time(io, sight_log, ship_run, *almanac)) remember();
        break;
      case 'N': enter_new_sight(); break;
      case 'W':
        // On an empty list selected is 0, which is no valid index.
        if (sight_log.sights.empty()) {
          io.tell(nothing_to_work_text);
        } else {
          show_working(io, sight_log.sights[selection.selected], *almanac);
        }
        break;
      case 'F':
        // Computed afresh on each F, P and S, since the choice, the run or the log may have
        // changed since the last fix; on false the list is simply drawn again.
        if (compute()) show_fix_screens(NextScreen::fix);
        break;
      case 'P':
        if (compute()) show_fix_screens(NextScreen::plot);
        break;
      case 'S':
        if (compute()) save_sheet(io, fix, sight_log.path, written, false);
        break;
      case 'L': show_plan(io, sight_log); break;
      case 'B':
        if (sight_log.problems.empty() && sight_log.undecided.empty()) io.tell("No line of the log is left out");
        if (!sight_log.problems.empty()) show_left_out(io, sight_log);
        if (!sight_log.undecided.empty()) pick_bodies();
        break;
      case 'M': show_noon(io, sight_log, ship_run); break;
      case 'K': show_compass(io, sight_log); break;
      case 'A': show_amplitude(io, sight_log); break;
      case 'G': show_page(io, sight_log); break;
      case 'Y': save_pages(io, sight_log, written); break;
      case 'R':
        if (const auto line = show_shot_run(io, sight_log, selection, ship_run, *almanac)) read_log_at(*line);
        break;
      case 'H': show_history(io, sight_log, *almanac); break;
      case 'O': show_polaris(io, sight_log); break;
      case 'X': show_lunar(io, sight_log); break;
      case 27:
        // Esc asks, so that Esc after Esc from a screen does not lose the run and the choice.
        if (io.ask_yes_no(notice_row, "End ORBFIX?").value_or(false)) finish();
        break;
      case 'Q': finish();
      default: break;
    }
  }
}

void run_fix_dialogue(orb::Console& con) {
  FixSession session(con);
  // run() does not return, so what must be done at the end belongs in finish(), not after this
  // call.
  session.run();
}

}  // namespace orbfix
