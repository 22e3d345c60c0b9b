// ORBFIX on the screen: the sight log's sights in a list with a highlight
// bar (choose with Space which to use), the course and speed made good and
// the fix time, new sights typed in and appended to the log, the fix with
// its ellipse, residuals and warnings, the plotting sheet in the screen and
// the sheet written as SVG, and the sight planner for a time and a DR.
//
// Every screen is 80 x 25 with the key help on row 25 and row 24 left
// blank, so that a terminal one row short shows it whole. The arithmetic is
// that of the command (the reader, the solver, the sheet); this file and its
// companions only ask, check and show.
//
// FixSession holds the program's state (the log as read, the selection,
// the run, the fix, the names of the files written) and the list's key
// loop, which hands each screen only the state it reads or writes: each
// screen is a free function in its own file (compass_screen.hpp,
// plan_screen.hpp, sight_entry.hpp, ...), drawn and asked with a
// ScreenDialogue, its text built by the views (fix_view.hpp,
// plan_view.hpp, ...) from data alone.
#pragma once

#include <memory>
#include <vector>

#include "common/console.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/model/fix_result.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/screen/fix_screen.hpp"
#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

class FixSession {
 public:
  explicit FixSession(orb::Console& console);
  // The whole dialogue: the list and its keys until Esc or Q.
  [[noreturn]] void run();

 private:
  ScreenDialogue io;
  std::unique_ptr<Almanac> almanac;

  SessionLog sight_log;
  SightSelection selection;
  SessionRun ship_run;
  FixResult fix;
  WrittenNames written;

  // Reads the log afresh; the sights taken out stay out.
  void read_log();
  // The log read again, the bar on the sight of log line `line` (the line
  // the writer put a new sight on, whatever the lines before it hold).
  void read_log_at(int line);
  // The sights the fix uses: those not taken out.
  [[nodiscard]] std::vector<LoggedSight> chosen_sights() const;
  // Computes `fix` from the chosen sights, the run and the fix time;
  // false (with a notice) when no sight is chosen.
  bool compute();

  // --- The list's keys ----------------------------------------------------
  // The fix's screens from `first` until one hands back to the list.
  void show_fix_screens(NextScreen first);
  // The bodies of the log's undecided unknown sights picked, and the log
  // read again with them.
  void pick_bodies();
  // The run, the sights taken out and the fix time written beside the log
  // (a notice when they cannot be); and, at the start, those of the last
  // session offered again: Enter keeps them, any other key starts afresh.
  // A foreign or damaged file is named in the notice and left alone.
  void remember();
  void offer_remembered();
  // N: a new sight typed in and appended to the log, the log read again
  // and the sight's working shown.
  void enter_new_sight();
  [[noreturn]] void finish();
};

// The dialogue as main and the tests run it.
void run_fix_dialogue(orb::Console& con);

}  // namespace orbfix
