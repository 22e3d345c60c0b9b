// The daily page and the sight planner run from the command line:
//   --page DATE [--lat LAT] [--dut1 S] [--json]
//   --plan [UTC] --dr LAT,LON [--after UTC] [--dut1 S] [--json]
// as parse_command_line read them. The result is printed on `out`; a
// moment the almanac refuses gives one line on `err` and status 2.
#pragma once

#include <ostream>

#include "fix/command/command_line.hpp"

namespace orbfix {

int run_page(const Command& command, std::ostream& out, std::ostream& err);
int run_plan(const Command& command, std::ostream& out, std::ostream& err);

}  // namespace orbfix
