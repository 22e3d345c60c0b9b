// The checks on what the user types into the current calculator. Each check
// takes the values as typed (packed angles and times still packed) and
// gives the message that refuses them, or an empty text when they pass.
#pragma once

#include <string_view>

namespace drift {

inline constexpr std::string_view minutes_message = "MINUTES AND SECONDS MUST BE UNDER 60";
inline constexpr std::string_view latitude_message = "LATITUDE MUST BE FROM -90 TO 90";
inline constexpr std::string_view time_message = "TIME MUST BE MORE THAN ZERO";
inline constexpr std::string_view speed_message = "SPEED MUST BE MORE THAN ZERO";
inline constexpr std::string_view drift_message = "DRIFT MUST NOT BE NEGATIVE";

// Whether the minutes (first two decimals) and the seconds (the next two,
// with any further decimals as their fraction) of a packed angle or time
// are both under 60, judged on the digits as typed: 40.5999 has 59 minutes
// and 99 seconds and fails; 12.45 is 12 deg 45 min and passes, although it
// is held as 12.4499999... A value within a millionth of a second (or of a
// minute) of the next whole number counts as that number, which absorbs the
// binary rounding of the typed decimals.
bool packed_digits_valid(double packed);

// A position typed as packed latitude and longitude: the digits of both,
// then the latitude within -90..90 (judged on the packed value, so 90.0000
// passes and 90.0001 does not).
std::string_view position_refusal(double packed_latitude, double packed_longitude);
// A packed time in hours since the DR position was last fixed: the digits,
// then more than zero.
std::string_view time_refusal(double packed_time);
// A packed true course.
std::string_view course_refusal(double packed_course);
// A speed through the water in knots: more than zero.
std::string_view speed_refusal(double speed);
// A current: the packed set's digits, then a drift in knots of zero or more.
std::string_view current_refusal(double packed_set, double drift);

}  // namespace drift
