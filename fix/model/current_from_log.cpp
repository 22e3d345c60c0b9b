#include "fix/model/current_from_log.hpp"

#include "fix/model/log_rounds.hpp"
#include "fix/model/shot_run.hpp"

namespace orbfix {

std::optional<FixResult> previous_fix(const FixResult& fix, const std::vector<LoggedSight>& log_sights,
                                      const Almanac& almanac, const FixOptions& options) {
  // The earliest sight of this fix's round.
  const SightResult* first = nullptr;
  for (const SightResult& s : fix.sights) {
    if (s.older) continue;
    if (first == nullptr || seconds_between(s.utc, first->utc) > 0) first = &s;
  }
  if (first == nullptr) return std::nullopt;
  std::vector<LoggedSight> before;
  for (const LoggedSight& s : log_sights) {
    if (seconds_between(s.obs.utc, first->utc) > 0) before.push_back(s);
  }
  std::optional<FixResult> found;
  FixOptions o = options;
  o.at.reset();
  rounds_from_end(before, almanac, o, [&](LogRound& r) {
    if (seconds_between(r.fix.fix_utc, first->utc) > current_reach_s) return false;
    if (!r.fix.has_fix) return true;
    found = std::move(r.fix);
    return false;
  });
  return found;
}

void add_current(FixResult& fix, const std::vector<LoggedSight>& log_sights, const Almanac& almanac,
                 const FixOptions& options, const std::optional<WaterRun>& run) {
  const auto later = fix_point(fix);
  if (!later || (!run && !(options.course_deg && options.speed_kn))) return;
  std::optional<FixResult> earlier;
  try {
    // A run of shots logged as one sight stands for its shots.
    std::vector<std::string> runs_taken;
    earlier = has_logged_runs(log_sights)
                  ? previous_fix(fix, with_logged_runs(log_sights, false, runs_taken), almanac, options)
                  : previous_fix(fix, log_sights, almanac, options);
  } catch (const AlmanacRefusal&) {
    // An earlier sight the almanac refuses gives no previous fix.
  }
  if (!earlier) return;
  if (!run) {
    fix.current_note = current_wants_water_run;
    return;
  }
  if (const auto e = fix_point(*earlier)) fix.current = current_since(*e, *later, *run);
}

}  // namespace orbfix
