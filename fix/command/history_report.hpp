// The voyage's history (fix/model/voyage_history.hpp) as the command
// prints it: a table of the rounds and the navigator's own error in
// words, or one JSON object; and its plot (fix/command/history_plot_svg.hpp).
#pragma once

#include <string>
#include <vector>

#include "fix/model/voyage_history.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

// The table of the rounds, a row a round (from and to in UTC, month, day
// and time: the JSON has the year), its columns sized from their widest
// cells (within 80 columns for fewer than a thousand rounds); `degree` the
// degree sign of the text or the screen.
TextTable history_table(const VoyageHistory& h, std::string_view degree);
// "Over 14 rounds your altitudes run +0.8′ ± 0.2′ high: check the index
// error, or allow a personal error of +0.8′", and whether it holds over
// the rounds (UTF-8).
std::vector<std::string> personal_error_lines(const VoyageHistory& h);

// "1 round", "12 rounds": the headings' count.
std::string rounds_text(std::size_t rounds);
std::string history_text(const VoyageHistory& h, const std::string& log_name, const std::string& almanac);
std::string history_json(const VoyageHistory& h);

}  // namespace orbfix
