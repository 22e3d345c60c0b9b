// The log divided into rounds of sights from its end: the latest round as
// the fix takes it, then the same rule applied to the sights before it,
// and so on back to the log's first sight; each round fixed by the rules
// of the fix (compute_fix with the rule "latest").
//
// Linear in the log: the sights are taken in the order of time and each
// round's fix sees only the sights the round's rule can reach (those
// within round_hours_reach of the latest left), so a log of thousands
// of rounds costs each round's own sights and its neighbours'.
#pragma once

#include <functional>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/fix_result.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/model/sight_log.hpp"

namespace orbfix {

struct LogRound {
  std::vector<LoggedSight> sights;  // the round's sights, in log order
  FixResult fix;                    // their fix: only the round's sights in it
};

// Gives `take` each round of `sights` (usable lines of the log), newest
// first, until it returns false or the sights are used up. `options`
// gives the run, the almanac's stop; its rule is "latest" whatever it says.
void rounds_from_end(const std::vector<LoggedSight>& sights, const Almanac& almanac, const FixOptions& options,
                     const std::function<bool(LogRound&)>& take);

}  // namespace orbfix
