// The moments the almanac page and the sight planner work with: a date or
// a moment typed on the command line, a moment some hours after another,
// the system clock, and the clock-face forms they are printed in. All in
// UTC, on the proleptic Gregorian calendar (ERFA's eraCal2jd/eraJd2cal),
// counting every day as 86400 s.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fix/utc_time.hpp"

namespace orbfix {

// "YYYY-MM-DD", a date that exists: midnight UTC of that day. Nothing for
// any other text.
std::optional<UtcTime> parse_page_date(std::string_view text);

// "YYYY-MM-DD[THH:MM[:SS[.s]]][Z]" (a space may stand for the "T"), a
// moment that exists: hour 0..23, minute 0..59, second 0 <= s < 60.
// Nothing for any other text.
std::optional<UtcTime> parse_plan_moment(std::string_view text);

// The moment `hours` after `t` (before it when negative), to the nearest
// millisecond.
UtcTime hours_after(const UtcTime& t, double hours);

// Hours from `from` to `to`, negative when `to` is earlier.
double hours_between(const UtcTime& from, const UtcTime& to);

// The system clock's present moment, to the second.
UtcTime utc_now();

// "YYYY-MM-DD" and "YYYY-MM-DDTHH:MM:SSZ" (seconds rounded).
std::string date_text(const UtcTime& t);
std::string moment_text(const UtcTime& t);

// "HH:MM" of `hours` 0 <= hours < 24 past midnight, rounded to the minute
// ("24:00" when it rounds up to midnight).
std::string clock_text(double hours);

}  // namespace orbfix
