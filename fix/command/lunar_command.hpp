// The time from a lunar distance as a command:
//   --lunar UTC --dr LAT,LON --body BODY --distance ANGLE --limb near|far
//           [--moon-hs HS[L|U] --body-hs HS[L|U]] [--eye FT] [--ie MIN]
//           [--temp C --pressure HPA] [--dut1 S] [--json]
// UTC the watch's time of the distance; with the precise almanac. The
// working or the JSON to `out`, a refusal to `err` with status 2.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "fix/command/command_line.hpp"
#include "fix/days_work/lunar_distance.hpp"

namespace orbfix {

int run_lunar(const Command& command, std::ostream& out, std::ostream& err);

// The working as text (UTF-8): each clearing term, the cleared and the
// almanac's distances, the time found and the watch's error.
std::vector<std::string> lunar_lines(const LunarObservation& o, const LunarClearing& c);

}  // namespace orbfix
