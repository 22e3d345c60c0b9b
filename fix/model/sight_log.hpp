// Reading the sight log, SightLog.csv: the header by column name (any
// order, unknown columns ignored), each line checked, every line that
// cannot be used named with its line number and left out.
//
// Choices: a header that names a column twice makes the log unusable (which
// of the two is meant cannot be told); the first line that is neither empty
// nor a comment is the header; a line whose field count is not the
// header's is left out (a decimal comma or a lost field would shift every
// column after it). Sextant altitudes are taken from 0 to 90
// degrees inclusive (to 130 from an artificial horizon, which reads twice
// the altitude); the height of eye, the index and personal errors, the
// air, UT1 - UTC and the standard error within the ranges of
// fix/ground/observation_limits.hpp. A bubble sextant's sight without
// sigma_min has bubble_sigma_min.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sight_log.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/model/rare_value.hpp"

namespace orbfix {

using orb::sight_log_line_limit;
using orb::sight_log_size_limit;
// The lines left out are named one by one up to this many; the rest in one
// line with their count and range, so a log of garbage gives a report of
// sane size.
inline constexpr std::size_t sight_log_named_problems = 1000;

// One usable line of the log.
struct LoggedSight {
  int line = 0;                       // line number, the header is line 1
  bool dut1_given = false;            // the line has its own dut1_s
  bool personal_error_given = false;  // the line has its own personal_error_min
  bool bearing_true = false;          // true bearing (else compass)
  Observation obs;
  double lat_n = 0;  // the DR used, its own or the previous sight's
  double lon_w = 0;
  double sigma_min = sigma_limit.fallback;  // standard error, minutes of arc
  // The fields few lines give, held only where given (rare_value.hpp).
  Rare<std::string> note;
  Rare<std::vector<int>> run_of;  // the shots' lines, for the one sight of a run of shots
  Rare<std::string> time_typed;   // the time as typed and how it was kept (watch_time.hpp), as logged
  Rare<std::string> time_kept;
  std::optional<double> bearing_deg;  // a bearing of the body, degrees 0..360
};

struct SightLog {
  std::vector<LoggedSight> sights;
  // The sights of an unknown body (body "?", fix/model/unknown_body.hpp),
  // kept apart: no reduction takes them until they are identified.
  std::vector<LoggedSight> unknown;
  // One line per line left out: "SightLog.csv line 7: ..."; and a last
  // line used though it has no line end: "SightLog.csv line 7 has no line
  // end: check it".
  std::vector<std::string> problems;
};

struct SightLogRead {
  std::optional<SightLog> log;  // nothing when the log cannot be used at all
  std::string error;            // then: why, in one line
};

// The sextant altitude of a log field, degrees, in the notation of every
// angle (fix/text/angle_reader.hpp): "78.1667", "78:10.0", "78 10.0",
// "78°10'00\"", "78-10.0", "78:10:00" (the last summed in single
// precision as the sight program sums it). Nothing for any other text.
std::optional<double> parse_altitude(std::string_view text);

// The time of the latest of `sights`, nothing when there are none: the
// date a time of day typed alone is taken on.
std::optional<UtcTime> latest_time(const std::vector<LoggedSight>& sights);

// The indices of `sights` in the order of their times, in log order among
// the sights of one time.
std::vector<std::size_t> in_time_order(const std::vector<LoggedSight>& sights);

// The values a command gives the lines that give none of their own: UT1 -
// UTC, seconds, and (when given) the personal error, minutes of arc.
void give_line_defaults(std::vector<LoggedSight>& sights, double dut1_s, std::optional<double> personal_error_min);

// Reads a log held in memory; `name` is the name its messages use.
SightLogRead parse_sight_log(std::string_view text, std::string_view name, const Almanac& almanac);

// Reads the log file at `path`, at most sight_log_size_limit + 1 bytes of it:
// a longer file is refused, as is one that cannot be opened or is not a
// regular file.
SightLogRead read_sight_log(const std::string& path, const Almanac& almanac);

}  // namespace orbfix
