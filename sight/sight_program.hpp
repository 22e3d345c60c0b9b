// ORBSIGHT's dialogue as one call on a console: what main runs, and what
// the benchmarks, the reliability runs and ORBFIX's comparison with the
// sight program run on a headless one. The dialogue's values and steps
// are Sight's (sight/sight_dialogue.hpp).
#pragma once

#include "common/console.hpp"

namespace orbsight {

// One sight from the stored-date question to the hand-over to the menu.
void run_sight(orb::Console& con);

}  // namespace orbsight
