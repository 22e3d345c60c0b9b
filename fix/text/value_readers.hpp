// The values of a run and of a moment as ORBFIX reads them, on its command
// line and on its screens alike: the value, or nothing for a text that is
// not one, and the words a refusal asks for them in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbfix {

// A true course made good, 0 to 360 degrees (360 is taken as 0), in the
// notation of every angle (fix/text/angle_reader.hpp).
std::optional<double> course_value(std::string_view text);
// A speed made good, 0 to 60 knots.
inline constexpr double most_speed_kn = 60;
std::optional<double> speed_value(std::string_view text);
// A standard error of the run, over 0 and up to `most`: the course's in
// degrees (up to most_course_sigma_deg), the speed's in per cent of the
// speed (up to most_speed_sigma_pct).
inline constexpr double most_course_sigma_deg = 45;
inline constexpr double most_speed_sigma_pct = 100;
std::optional<double> run_sigma_value(std::string_view text, double most);
// Its words in a refusal: "a standard error over 0 and up to 45 degrees".
std::string run_sigma_rule(double most, std::string_view unit);
// What the checks ask for, in the words of their messages.
inline constexpr const char* speed_rule = "a speed from 0 to 60 knots";
inline constexpr const char* time_rule = "a time (YYYY-MM-DDTHH:MM:SSZ)";

}  // namespace orbfix
