// The sight plan written out: the text a navigator reads and the JSON
// object scripts read.
#pragma once

#include <string>

#include "fix/days_work/sight_planner.hpp"

namespace orbfix {

// The plan as text within 80 columns (the best three and four named and
// marked 3 and 4 in the table), and as one JSON object.
std::string plan_text(const PlanData& plan);
std::string plan_json(const PlanData& plan);

}  // namespace orbfix
