// A moment in Coordinated Universal Time as the sight log writes it
// (ISO 8601, "1991-06-15T19:30:00Z"), and the arithmetic on such moments
// that a fix needs: the interval between two sights, a moment moved by an
// interval.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbfix {

// Civil date and time in UTC. month 1..12, day 1..31 (valid for the month),
// hour 0..23, minute 0..59, second 0 <= s < 61 (60.x only in a leap second).
struct UtcTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  double second = 0.0;
};

// Reads "YYYY-MM-DDTHH:MM:SS[.sss]Z" (the "Z" may be left out, a space may
// stand for the "T", "HH:MM" alone is taken with zero seconds). Years
// 1000..2999; 23:59:60 only on a day that ended with a leap second. Nothing
// for any other text or a date that does not exist.
std::optional<UtcTime> parse_utc(std::string_view text);

// Whether the day ended with a leap second (1972-06-30 to 2016-12-31, the
// days of the IERS's table; none has been announced since).
bool leap_second_day(int year, int month, int day);

// Why a text that is a time in every other way is refused: 23:59:60 on a
// day without a leap second. Nothing for any other text.
std::optional<std::string> leap_second_refusal(std::string_view text);

// A time of day alone, "HH:MM" or "HH:MM:SS[.s]" (hour 0..23), on the
// placeholder date 2000-01-01; nothing for any other text.
std::optional<UtcTime> parse_time_of_day(std::string_view text);

// The instant whose time of day is that of `clock` (its date is not read)
// nearest `near`: on near's date, the day before or the day after, so
// within 12 h of it (the later of the two at exactly 12 h). A round of
// sights across 00:00 UTC keeps its dates: 00:02 after a sight at 23:58 is
// four minutes later, on the next day.
UtcTime nearest_instant(const UtcTime& clock, const UtcTime& near);

// A full moment as parse_utc reads it, or a time of day alone taken as the
// instant nearest `near` (nearest_instant); nothing for a time alone when
// there is no `near`.
std::optional<UtcTime> parse_utc_near(std::string_view text, const std::optional<UtcTime>& near);

// The date part "YYYY-MM-DD" of `t`.
std::string date_text(const UtcTime& t);
// The examples a question shows, on the date of `near` (the log's latest
// sight) so that they look like tonight's answer, or on 1991-06-15 with no
// sight: "2024-09-22", and "2024-09-22T19:30:00Z or 19:30:00" for the time
// of day `clock` (a time alone being read nearest `near`; with no `near`
// only the full form).
std::string date_example(const std::optional<UtcTime>& near);
std::string time_example(const std::optional<UtcTime>& near, std::string_view clock);
// Whether `a` and `b` fall on the same UTC date.
bool same_date(const UtcTime& a, const UtcTime& b);

// "YYYY-MM-DDTHH:MM:SSZ", seconds rounded to the whole second (a fraction
// is written with one decimal when it is not whole).
std::string format_utc(const UtcTime& t);

// Seconds from `from` to `to` (negative when `to` is earlier), counting
// every day as 86400 s: leap seconds are not counted, as a ship's clock
// keeping UTC does not.
double seconds_between(const UtcTime& from, const UtcTime& to);

// The moment `seconds` after `t` (before it for a negative interval).
UtcTime add_seconds(const UtcTime& t, double seconds);

// The moment rounded to the nearest whole second, carried into the minute,
// hour and day (23:59:59.6 is 00:00:00 of the next day).
UtcTime whole_second(const UtcTime& t);

// "HH:MM" of `hours` 0 <= hours < 24 past midnight, rounded to the minute
// ("24:00" when it rounds up to midnight).
std::string clock_text(double hours);
// The time of day of `t` as "HH:MM", rounded to the minute ("00:00" when
// it rounds up to midnight).
std::string clock_text(const UtcTime& t);

// The time of day of `t` as "HH:MM:SS", rounded to the whole second (its
// carry into the minute and the hour; "00:00:00" when it rounds up to
// midnight): the sheet's and the chart's sight and fix times.
std::string clock_seconds_text(const UtcTime& t);

// Julian date of the moment on the UTC time scale (days), the form the
// almanacs start from: 2451545.0 is 2000-01-01T12:00:00Z.
double julian_date_utc(const UtcTime& t);

}  // namespace orbfix
