// The sight planner on the screen (L): the stars and planets above 10
// degrees at a time and a DR asked, by default the next twilight after the
// latest sight of the log, which it only reads; D shows the same sky as a
// star finder's disc.
#pragma once

#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

void show_plan(ScreenDialogue& io, const SessionLog& log);

}  // namespace orbfix
