// Dates and moments as a navigator types them, on the command line or in
// the screens' questions (the daily page, the printed pages, the noon sight,
// the sight planner): a date alone, or a moment with the date's midnight as
// its default time; and the system clock's present moment, where no sight
// gives one. The reading and the arithmetic are those of
// fix/ground/utc_time.hpp (UTC, proleptic Gregorian calendar, every day 86400 s).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fix/ground/utc_time.hpp"

namespace orbfix {

// "YYYY-MM-DD", a date that exists: midnight UTC of that day. Nothing for
// any other text.
std::optional<UtcTime> parse_page_date(std::string_view text);

// "YYYY-MM-DD[THH:MM[:SS[.s]]][Z]" (a space may stand for the "T"), a
// moment that exists: hour 0..23, minute 0..59, second 0 <= s < 60 (no
// leap second). Nothing for any other text.
std::optional<UtcTime> parse_plan_moment(std::string_view text);

// The system clock's present moment, to the second.
UtcTime utc_now();

}  // namespace orbfix
