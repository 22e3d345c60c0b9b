// The text of the run-of-shots screen, built from the run fitted: each
// shot's log line, time to the second, Hs and residual from the computed
// curve in a table sized from its widest cells, then the one sight the run
// gives with its intercept from its DR and the run's own doubts.
#pragma once

#include <vector>

#include "fix/model/shot_run.hpp"
#include "fix/model/sight_reduction.hpp"
#include "fix/screen/paged_view.hpp"

namespace orbfix {

// `shots` are the run's shots in the order of `run.shots`; `at_dr` is the
// run's sight reduced at its DR.
PagedView shot_run_view(const std::vector<LoggedSight>& shots, const ShotRunResult& run, const SightAtDr& at_dr);

}  // namespace orbfix
