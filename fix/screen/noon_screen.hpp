// Noon on the screen (M): local apparent noon and the noon position from
// the latest Sun sight of the log, or for a day and a DR typed, carried
// along the run. It reads the log and the run only.
#pragma once

#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

// What M says, until any key, when it is asked for the noon of the latest
// Sun sight and the log has none.
inline constexpr const char* no_sun_for_noon_text =
    "There is no Sun sight in the log, so no noon of the latest one: type a day and its DR for that day's noon, "
    "or log a Sun sight with N. Any key: back to the list.";

void show_noon(ScreenDialogue& io, const SessionLog& log, const SessionRun& run);

}  // namespace orbfix
