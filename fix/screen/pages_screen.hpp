// The printed almanac written from the screen (Y): the days from that of
// the latest sight of the log, which it only reads, to a file whose name
// is kept as the next default.
#pragma once

#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

void save_pages(ScreenDialogue& io, const SessionLog& log, WrittenNames& written);

}  // namespace orbfix
