// A logged sight's working on one screen (W, and after N logs a sight),
// reduced with the session's almanac, until a key is typed. It reads the
// sight only.
#pragma once

#include "fix/ground/almanac.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/screen/screen_dialogue.hpp"

namespace orbfix {

void show_working(ScreenDialogue& io, const LoggedSight& sight, const Almanac& almanac);

}  // namespace orbfix
