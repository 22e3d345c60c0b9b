// The state the ORBFIX screens share, in three parts: the sight log as
// read, the navigator's choice of sights (and the list's bar), and the run
// between the sights with the fix time. The fix computed from them is the
// fourth (fix/model/fix_result.hpp); the names of the files written last
// are kept beside them.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fix/ground/utc_time.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/model/unknown_body.hpp"
#include "fix/screen/entry_question.hpp"
#include "fix/screen/key_table.hpp"

namespace orbfix {

// The sight log as the session last read it.
struct SessionLog {
  std::string path{written_file::log};
  std::vector<LoggedSight> sights;    // the usable lines, in log order
  std::vector<std::string> problems;  // the lines left out, named (UTF-8)
  std::string error;                  // why the log cannot be used (the code page's); empty when it can
  bool missing = false;               // there is no log file at all
  // The log's unknown sights that several bodies fit and none is picked
  // for, with what fits them; and the bodies the navigator picked, by line,
  // which the session's fixes use.
  std::vector<std::pair<LoggedSight, Identification>> undecided;
  std::map<int, std::string> picked_bodies;
};

// The sights chosen for the fix and the list's bar.
struct SightSelection {
  std::set<int> unused_lines;   // log lines the navigator took out of the fix
  std::size_t selected = 0;     // index into the log's sights of the highlighted sight
  std::size_t first_shown = 0;  // index of the sight on the list's top row
};

// The course and speed made good, their standard errors, the water run
// for the current, and the fix time.
struct SessionRun {
  std::optional<double> course_deg;  // both or neither
  std::optional<double> speed_kn;
  std::optional<UtcTime> fix_at;  // nothing: the latest sight's time
  // The run's standard errors, the course's in degrees, the speed's in
  // per cent.
  double course_sigma_deg = run_course_error_deg;
  double speed_sigma_pct = run_speed_error * 100.0;
  // The heading and the speed through the water, for the current since
  // the previous fix; both or neither.
  std::optional<double> heading_deg;
  std::optional<double> log_speed_kn;
};

// The names the files were last written under, each the default offered
// the next time.
struct WrittenNames {
  std::string svg{written_file::sheet_svg};
  std::string pdf{written_file::sheet_pdf};    // the sheet as PDF
  std::string pages{written_file::pages_pdf};  // the printed pages
  std::string gpx{written_file::chart_gpx};    // the chart's GPX file
};

// The bar moved `step` sights (up when negative) within the log's
// sights, the list scrolled to keep it shown.
void move_bar(SightSelection& selection, const SessionLog& log, int step);
// Space: the selected sight taken out of the fix, or put back; false when
// the log has no sight.
bool toggle_use(SightSelection& selection, const SessionLog& log);

// The latest sight of the log by time, or null.
[[nodiscard]] const LoggedSight* latest_sight(const SessionLog& log);

// What a screen offers for an empty answer from one sight of the log: its
// time (a time alone is also read as the instant nearest it), its DR and
// its observing conditions. Without a sight: no time, no DR, and the log's
// default conditions.
struct SightDefaults {
  const LoggedSight* sight = nullptr;  // the sight offered from, or null
  std::optional<UtcTime> utc;          // its time
  std::optional<DrEntry> dr;           // its DR
  Observation obs;                     // its eye, index error, temperature, pressure and DUT1
};
[[nodiscard]] SightDefaults sight_defaults(const LoggedSight* sight);
// The defaults from the latest sight of the log by time.
[[nodiscard]] SightDefaults latest_defaults(const SessionLog& log);

// "Run: stationary" or "Run: course 045.0° at 12.0 kn".
[[nodiscard]] std::string run_text(const SessionRun& run);
// "Fix time: " and the fix time, or "the latest sight's".
[[nodiscard]] std::string fix_time_text(const SessionRun& run);

}  // namespace orbfix
