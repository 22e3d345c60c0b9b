// The fix as the command prints it: a text report for the navigator and a
// JSON object for scripts, and a body's place for --place (with the
// offset of its centre of light from its disc's centre for Venus and Mars).
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/fix_result.hpp"
#include "fix/model/fix_summary.hpp"
#include "fix/model/shot_run.hpp"
#include "fix/model/sight_working.hpp"

namespace orbfix {

std::string text_report(const FixResult& fix);
// "R FIX" for a running fix, "FIX" otherwise: the fix's name on the report,
// the sheet and the chart.
const char* fix_name(const FixResult& fix);
// "Current since the 07:55 fix: set 095°, drift 0.8 kn (9.1 nm in 11 h
// 20 min)", the earlier fix's time as hours and minutes of UTC.
std::string current_text(const Current& c);
// The report's lines of the current: that one and its standard errors, or
// the note of why there is none; none when there is no previous fix.
std::vector<std::string> current_lines(const FixResult& fix);
// A sight's working by its log line, made when asked; nothing for a line
// that has none.
using SightWorkingOf = std::function<std::optional<SightWorking>(int line)>;

// One JSON object with the keys the command's JSON output documents, and a
// line end.
// With `working_of`, each sight of the JSON carries its "working" object.
std::string json_report(const FixResult& fix, const SightWorkingOf& working_of = {});
// The same written to `out` as it is made, a sight at a time.
void write_json_report(std::ostream& out, const FixResult& fix, const SightWorkingOf& working_of = {});
// Each sight's working, the workbook's form, one after the other, written
// to `out` a sight at a time.
void write_working_report(std::ostream& out, const FixResult& fix, const SightWorkingOf& working_of);

// One run of shots taken as one sight, in a line: its shots' lines, the
// sight's time and sigma, each shot's residual from the computed curve
// ("line 7: 8.4' left out" for the outlier).
std::string run_summary(const ShotRunResult& run);

std::string place_text(std::string_view body, const UtcTime& utc, const BodyPlace& place, std::string_view almanac);
// The place as a JSON object, indented over several lines or, `one_line`,
// on one line.
std::string place_json(std::string_view body, const UtcTime& utc, const BodyPlace& place,
                       std::optional<double> phase_offset_min = std::nullopt, bool one_line = false);
// The place on one line: body, time, GHA, Dec, HP and SD (degrees).
std::string place_line(std::string_view body, const UtcTime& utc, const BodyPlace& place);

}  // namespace orbfix
