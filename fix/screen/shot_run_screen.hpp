// A run of shots on the screen (R): the run the selected sight of the log
// is one of, fitted along the session's run, which it reads; Enter appends
// its one sight to the log file.
#pragma once

#include <optional>

#include "fix/ground/almanac.hpp"
#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

// The log line the run's sight was appended on; nothing when none was
// (a notice says why, or the navigator went back).
std::optional<int> show_shot_run(ScreenDialogue& io, const SessionLog& log, const SightSelection& selection,
                                 const SessionRun& run, const Almanac& almanac);

}  // namespace orbfix
