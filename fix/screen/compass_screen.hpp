// The compass checked on the screen, against a body (K) or by the Sun's
// amplitude (A): the time and the DR offered from the latest sight of the
// log, which they only read.
#pragma once

#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

void show_compass(ScreenDialogue& io, const SessionLog& log);
void show_amplitude(ScreenDialogue& io, const SessionLog& log);

}  // namespace orbfix
