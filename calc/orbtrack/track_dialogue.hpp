// ORBTRACK: the dead-reckoning position from a departure, course and
// distance.
#pragma once

#include "common/console.hpp"

namespace orbtrack {

// The whole dialogue: four entries, the position (or why there is none),
// then the closing question. Prints in the colours it finds.
void run_track(orb::Console& con);

}  // namespace orbtrack
