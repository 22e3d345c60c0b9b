// The text of the sight plan's screen, built from the plan: the best three
// and four bodies for a fix above the table (each shown whole below it when
// too long for its row), then every body in the order of azimuth with its
// Hc, Hs, Zn, magnitude and its place in the best sets, the columns sized
// from their widest cells.
#pragma once

#include "fix/days_work/sight_planner.hpp"
#include "fix/screen/paged_view.hpp"

namespace orbfix {

PagedView plan_view(const PlanData& plan);

}  // namespace orbfix
