#include "fix/model/log_rounds.hpp"

#include <algorithm>

#include "fix/model/sight_round.hpp"

namespace orbfix {

void rounds_from_end(const std::vector<LoggedSight>& sights, const Almanac& almanac, const FixOptions& options,
                     const std::function<bool(LogRound&)>& take) {
  const std::vector<std::size_t> order = in_time_order(sights);
  std::vector<bool> taken(sights.size(), false);
  const double reach_s = round_hours_reach * 3600.0;
  FixOptions round_options = options;
  round_options.rule = "latest";
  round_options.left_out = 0;
  std::size_t end = order.size();  // order[end..] are all taken
  std::size_t lo = end;            // first of the window, by time
  while (end > 0) {
    const UtcTime latest = sights[order[end - 1]].obs.utc;
    lo = std::min(lo, end);
    while (lo > 0 && seconds_between(sights[order[lo - 1]].obs.utc, latest) <= reach_s) --lo;
    // The window's sights not yet in a round, in log order.
    std::vector<std::size_t> window;
    for (std::size_t k = lo; k < end; ++k) {
      if (!taken[order[k]]) window.push_back(order[k]);
    }
    std::sort(window.begin(), window.end());
    std::vector<LoggedSight> candidates;
    candidates.reserve(window.size());
    for (std::size_t i : window) candidates.push_back(sights[i]);
    LogRound round;
    FixResult fix = compute_fix(candidates, almanac, round_options);
    if (fix.sights.size() != candidates.size()) return;  // stopped
    round.fix = std::move(fix);
    std::vector<SightResult> in_round;
    for (std::size_t k = 0; k < window.size(); ++k) {
      if (round.fix.sights[k].older) continue;
      taken[window[k]] = true;
      round.sights.push_back(candidates[k]);
      in_round.push_back(round.fix.sights[k]);
    }
    round.fix.sights = std::move(in_round);
    round.fix.selection.left_out = 0;
    if (round.sights.empty()) return;  // cannot happen: the latest is always in its round
    while (end > 0 && taken[order[end - 1]]) --end;
    if (!take(round)) return;
  }
}

}  // namespace orbfix
