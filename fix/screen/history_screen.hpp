// The voyage's history on the screen (H): the log's rounds, each fixed with
// the session's almanac, and the navigator's own error. It only reads the
// log.
#pragma once

#include "fix/ground/almanac.hpp"
#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

void show_history(ScreenDialogue& io, const SessionLog& log, const Almanac& almanac);

}  // namespace orbfix
