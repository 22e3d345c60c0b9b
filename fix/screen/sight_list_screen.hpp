// The sight list drawn (the first screen): the log's sights with the bar
// on the selected one and those taken out marked, from the log, the
// selection and the run, which it only reads.
#pragma once

#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

// The text the first screen shows when the working directory holds no log.
inline constexpr const char* no_log_text = "No sight log here: N types in a new sight";

void draw_sight_list(ScreenDialogue& io, const SessionLog& log, const SightSelection& selection, const SessionRun& run);

}  // namespace orbfix
