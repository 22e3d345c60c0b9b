// The time from a lunar distance on the screen (X), typed in; the DR and
// the sextant's and the air's figures taken from the latest sight of the
// log, which it only reads.
#pragma once

#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

void show_lunar(ScreenDialogue& io, const SessionLog& log);

}  // namespace orbfix
