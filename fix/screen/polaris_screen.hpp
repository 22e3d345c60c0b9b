// The latitude by Polaris on the screen (O), from a sight typed in; the
// time, the height of eye, the index error and the DR offered from the
// latest sight of the log, which it only reads.
#pragma once

#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

void show_polaris(ScreenDialogue& io, const SessionLog& log);

}  // namespace orbfix
