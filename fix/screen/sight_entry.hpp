// A new sight typed in (N) and appended to the log file: the previous
// sight of the log, which it reads, offers its figures, and the run its
// course and speed for a DR carried on.
#pragma once

#include <optional>

#include "fix/ground/almanac.hpp"
#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

// Where the sight typed was appended: its log line, and whether its
// working is to be shown (not for a body left unknown or picked).
struct SightAppended {
  int line = 0;
  bool show_working = false;
};

// The notice says what became of the sight; nothing when no line was
// appended.
std::optional<SightAppended> enter_sight(ScreenDialogue& io, const SessionLog& log, const SessionRun& run,
                                         const Almanac& almanac);

}  // namespace orbfix
