// The run, the sights taken out and the fix time kept beside the log
// between sessions, and offered again at the start. A foreign or damaged
// file is named in the notice and left alone.
#pragma once

#include <optional>
#include <string>

#include "fix/model/session_memory.hpp"
#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

// The run, the sights taken out and the fix time written beside the log
// at `log_path` (a notice when they cannot be).
void remember_session(ScreenDialogue& io, const std::string& log_path, const SessionRun& run,
                      const SightSelection& selection);
// Those of the last session, when they differ from a fresh start's, with
// the offer in the notice ("... from last time: Enter keeps it"); nothing
// when there is none to offer.
std::optional<SessionMemory> remembered_offer(ScreenDialogue& io, const std::string& log_path, const SessionRun& run);
// The last session's run, sights taken out and fix time taken up.
void take_remembered(const SessionMemory& m, SessionRun& run, SightSelection& selection);

}  // namespace orbfix
