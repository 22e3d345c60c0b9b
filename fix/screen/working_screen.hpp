// A logged sight's working on one screen (W, and after N logs a sight),
// reduced with the session's almanac, until a key is typed. It reads the
// sight only.
#pragma once

#include "fix/ground/almanac.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/screen/screen_dialogue.hpp"

namespace orbfix {

// The notice of W and R when there is no sight to work.
inline constexpr const char* nothing_to_work_text = "There is no sight to work: N types one in";

void show_working(ScreenDialogue& io, const LoggedSight& sight, const Almanac& almanac);

}  // namespace orbfix
