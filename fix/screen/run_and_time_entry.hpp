// The run between the sights (C) and the fix time (T) typed in, each
// written into the session's run; true when the navigator answered, false
// for Esc from the first question, the run as it was.
#pragma once

#include "fix/ground/almanac.hpp"
#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

// The course and speed made good with their standard errors, and the
// heading and the speed through the water.
bool enter_run(ScreenDialogue& io, SessionRun& run);
// The fix time, a time alone being the one nearest the log's latest sight.
bool enter_fix_time(ScreenDialogue& io, const SessionLog& log, SessionRun& run, const Almanac& almanac);

}  // namespace orbfix
