// What the screens keep of a session beside its log, for the next start:
// the run (course, speed and their standard errors), the sights taken out
// of the fix and the fix time. A text of one item a line under a first
// line that names it, so that a foreign file is told from a damaged one.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "fix/ground/utc_time.hpp"

namespace orbfix {

// The file beside the log `log_path`: its name with ".orbfix" added.
std::string session_memory_path(const std::string& log_path);

struct SessionMemory {
  std::optional<double> course_deg;  // both or neither: nothing, stationary
  std::optional<double> speed_kn;
  double course_sigma_deg = 0;
  double speed_sigma_pct = 0;
  std::set<int> unused_lines;     // log lines taken out of the fix
  std::optional<UtcTime> fix_at;  // nothing: the latest sight's time
};

// The memory as the file holds it.
std::string session_memory_text(const SessionMemory& memory);

// The memory read back from `text`; nothing, with `why` saying what is
// wrong ("not a file of ORBFIX's", or the line that cannot be read), when
// it is foreign or damaged.
std::optional<SessionMemory> read_session_memory(std::string_view text, std::string& why);

}  // namespace orbfix
