// The values of a run and of a moment as ORBFIX reads them, on its command
// line and on its screens alike: the value, or nothing for a text that is
// not one, and the words a refusal asks for them in.
#pragma once

#include <optional>
#include <string_view>

namespace orbfix {

// A true course made good, 0 to 360 degrees (360 is taken as 0), in the
// notation of every angle (fix/text/angle_reader.hpp).
std::optional<double> course_value(std::string_view text);
// A speed made good, 0 to 60 knots.
std::optional<double> speed_value(std::string_view text);
// What the checks ask for, in the words of their messages.
inline constexpr const char* speed_rule = "a speed from 0 to 60 knots";
inline constexpr const char* time_rule = "a time (YYYY-MM-DDTHH:MM:SSZ)";

}  // namespace orbfix
