// The log's lines left out (B), named and paged until Esc. It only reads
// the log.
#pragma once

#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

void show_left_out(ScreenDialogue& io, const SessionLog& log);

}  // namespace orbfix
