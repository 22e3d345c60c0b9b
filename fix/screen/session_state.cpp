// What the screens read from the session's state.
#include "fix/screen/session_state.hpp"

#include <algorithm>

#include "fix/screen/paged_view.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

void move_bar(SightSelection& selection, const SessionLog& log, int step) {
  if (log.sights.empty()) return;
  const auto last = static_cast<long>(log.sights.size()) - 1;
  // The sum is signed, so a step up from index 0 gives -1 and is clamped to 0 instead of wrapping
  // round.
  selection.selected = static_cast<std::size_t>(std::clamp(static_cast<long>(selection.selected) + step, 0L, last));
  if (selection.selected < selection.first_shown) selection.first_shown = selection.selected;
  // The list scrolls just far enough: with first_shown 0, a bar at index list_rows makes
  // first_shown 1, which puts the bar on the bottom row.
  if (selection.selected >= selection.first_shown + list_rows)
    selection.first_shown = selection.selected - list_rows + 1;
}

bool toggle_use(SightSelection& selection, const SessionLog& log) {
  if (log.sights.empty()) return false;
  const int line = log.sights[selection.selected].line;
  // erase gives 0 when the line was not in the set, which is when it has to go in. The set holds
  // log line numbers, not indexes into the sights.
  if (selection.unused_lines.erase(line) == 0) selection.unused_lines.insert(line);
  return true;
}

const LoggedSight* latest_sight(const SessionLog& log) {
  const LoggedSight* latest = nullptr;
  for (const LoggedSight& s : log.sights) {
    // Of sights at the same time, the one further down the log wins. The pointer returned is into
    // log.sights and holds only while that vector is unchanged.
    if (latest == nullptr || seconds_between(latest->obs.utc, s.obs.utc) >= 0) latest = &s;
  }
  return latest;
}

SightDefaults sight_defaults(const LoggedSight* sight) {
  if (sight == nullptr) return SightDefaults{};
  return SightDefaults{sight, sight->obs.utc, DrEntry{sight->lat_n, sight->lon_w}, sight->obs};
}

SightDefaults latest_defaults(const SessionLog& log) { return sight_defaults(latest_sight(log)); }

std::string run_text(const SessionRun& run) {
  // Either value missing counts as stationary, so both are there when they are read below.
  if (!run.course_deg || !run.speed_kn) return "Run: stationary";
  return "Run: course " + azimuth_text(*run.course_deg, 1, screen_degree) + " at " + fixed_text(*run.speed_kn, 1) +
         " kn";
}

std::string fix_time_text(const SessionRun& run) {
  return run.fix_at ? "Fix time: " + format_utc(*run.fix_at) : "Fix time: the latest sight's";
}

}  // namespace orbfix
