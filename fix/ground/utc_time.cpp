// Civil dates by the proleptic Gregorian calendar; day counts by the
// days-from-civil algorithm (H. Hinnant, "chrono-Compatible Low-Level Date
// Algorithms"), exact for every year of the range.
#include "fix/ground/utc_time.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace orbfix {

namespace {

// A century year is leap only when 400 divides it: 2000 is, 1900 is not.
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // `m` must already be 1..12, since it indexes the table.
  return m == 2 && leap(y) ? 29 : days[m - 1];
}

// Days from 1970-01-01 to the civil date.
long days_from_civil(int y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at the very end.
  y -= m <= 2 ? 1 : 0;
  // Division truncates toward zero; the shift by 399 makes it round down for negative years, which
  // keeps yoe within 0..399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  // Day of the March-based year, 1 March being 0. Five months from March hold 153 days, and the
  // integer division spreads the 30s and 31s correctly.
  const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the days in 400 years. For 1970-01-01, era is 4, yoe 369, doy 306 and doe 135080, so
  // 584388 + 135080 - 719468 gives 0.
  return era * 146097 + doe - 719468;
}

// The inverse of days_from_civil, through the same March-based year and 400-year eras.
void civil_from_days(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. The last term matters on an era's final day:
  // doe 146096 gives 145999 / 365 = 399, where without it the year would come out as 400.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March: 0..9 are March to December, 10 and 11 are January and February,
  // which go back to the next civil year below.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// Exactly `count` decimal digits at `pos`.
bool digits(std::string_view t, std::size_t pos, std::size_t count, int& value) {
  // Text that is too short fails here, before any character is read. After a failure `value` may
  // hold a partial number and must not be used.
  if (pos + count > t.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    value = value * 10 + (t[i] - '0');
  }
  return true;
}

// In a leap second this reaches 86400 or more.
double seconds_of_day(const UtcTime& t) { return t.hour * 3600.0 + t.minute * 60.0 + t.second; }

}  // namespace

namespace {

// The days that ended with a leap second, 23:59:60 UTC (IERS Bulletin C,
// as ERFA's table of TAI - UTC has them): the only days a time may read
// 23:59:60.
constexpr int leap_second_days[][3] = {
    {1972, 6, 30},  {1972, 12, 31}, {1973, 12, 31}, {1974, 12, 31}, {1975, 12, 31}, {1976, 12, 31}, {1977, 12, 31},
    {1978, 12, 31}, {1979, 12, 31}, {1981, 6, 30},  {1982, 6, 30},  {1983, 6, 30},  {1985, 6, 30},  {1987, 12, 31},
    {1989, 12, 31}, {1990, 12, 31}, {1992, 6, 30},  {1993, 6, 30},  {1994, 6, 30},  {1995, 12, 31}, {1997, 6, 30},
    {1998, 12, 31}, {2005, 12, 31}, {2008, 12, 31}, {2012, 6, 30},  {2015, 6, 30},  {2016, 12, 31},
};

// The text read with 23:59:60 taken on any day; the caller checks the day.
std::optional<UtcTime> parse_utc_any_leap(std::string_view t) {
  UtcTime u;
  if (!t.empty() && (t.back() == 'Z' || t.back() == 'z')) t.remove_suffix(1);
  // 16 is the length of "YYYY-MM-DDTHH:MM". The length is tested first, so the fixed positions
  // indexed after it exist.
  if (t.size() < 16 || !digits(t, 0, 4, u.year) || t[4] != '-' || !digits(t, 5, 2, u.month) || t[7] != '-' ||
      !digits(t, 8, 2, u.day) || (t[10] != 'T' && t[10] != 't' && t[10] != ' ') || !digits(t, 11, 2, u.hour) ||
      t[13] != ':' || !digits(t, 14, 2, u.minute)) {
    return std::nullopt;
  }
  u.second = 0;
  if (t.size() > 16) {
    int whole = 0;
    if (t[16] != ':' || !digits(t, 17, 2, whole)) return std::nullopt;
    u.second = whole;
    if (t.size() > 19) {
      // A point with no digit after it is refused.
      if (t[19] != '.' || t.size() == 20) return std::nullopt;
      double fraction = 0, scale = 0.1;
      for (std::size_t i = 20; i < t.size(); ++i) {
        // Index 28 is the ninth decimal; longer fractions are refused.
        if (t[i] < '0' || t[i] > '9' || i > 28) return std::nullopt;
        fraction += (t[i] - '0') * scale;
        scale /= 10;
      }
      u.second += fraction;
    }
  }
  // The month is checked before days_in_month is called with it. A second of 60 or more passes
  // only at 23:59.
  if (u.year < 1000 || u.year > 2999 || u.month < 1 || u.month > 12 || u.day < 1 ||
      u.day > days_in_month(u.year, u.month) || u.hour > 23 || u.minute > 59 || u.second >= 61.0 ||
      (u.second >= 60.0 && !(u.hour == 23 && u.minute == 59))) {
    return std::nullopt;
  }
  return u;
}

}  // namespace

bool leap_second_day(int year, int month, int day) {
  for (const auto& d : leap_second_days) {
    if (d[0] == year && d[1] == month && d[2] == day) return true;
  }
  return false;
}

std::optional<UtcTime> parse_utc(std::string_view t) {
  const auto u = parse_utc_any_leap(t);
  // Below 60 seconds the day need not be in the leap second table.
  if (u && u->second >= 60.0 && !leap_second_day(u->year, u->month, u->day)) return std::nullopt;
  return u;
}

std::optional<std::string> leap_second_refusal(std::string_view t) {
  const auto u = parse_utc_any_leap(t);
  // Unreadable text gets no reason here, so nothing returned does not mean that the text is a
  // time.
  if (!u || u->second < 60.0 || leap_second_day(u->year, u->month, u->day)) return std::nullopt;
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", u->year, u->month, u->day);
  return std::string(date) +
         " had no leap second: 23:59:60 is a time only on the days that ended with one (1972-06-30 to 2016-12-31)";
}

std::optional<UtcTime> parse_time_of_day(std::string_view t) {
  // "HH:MM" or "HH:MM:SS[.s]" read as that clock on a day with no leap second.
  if (t.size() < 5 || t.size() > 14 || t[2] != ':') return std::nullopt;
  // A trailing Z is accepted too, as parse_utc takes it off.
  return parse_utc("2000-01-01T" + std::string(t));
}

UtcTime nearest_instant(const UtcTime& clock, const UtcTime& near) {
  const UtcTime same_day{near.year, near.month, near.day, clock.hour, clock.minute, clock.second};
  const double from_near = seconds_between(near, same_day);
  // The two tests differ at exactly 12 h so that the later instant wins: -43200 s moves on a day
  // to +43200 s, while +43200 s stays.
  if (from_near <= -43200.0) return add_seconds(same_day, 86400.0);
  if (from_near > 43200.0) return add_seconds(same_day, -86400.0);
  return same_day;
}

std::optional<UtcTime> parse_utc_near(std::string_view t, const std::optional<UtcTime>& near) {
  // The full form is tried first, so a text with its own date is not moved toward `near`.
  if (auto full = parse_utc(t)) return full;
  if (!near) return std::nullopt;
  const auto clock = parse_time_of_day(t);
  if (!clock) return std::nullopt;
  return nearest_instant(*clock, *near);
}

std::string date_example(const std::optional<UtcTime>& near) {
  return near ? date_text(*near) : std::string("1991-06-15");
}

std::string time_example(const std::optional<UtcTime>& near, std::string_view clock) {
  const std::string full = date_example(near) + "T" + std::string(clock) + "Z";
  return near ? full + " or " + std::string(clock) : full;
}

std::string date_text(const UtcTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buffer;
}

bool same_date(const UtcTime& a, const UtcTime& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

std::string format_utc(const UtcTime& t) {
  char buffer[48];
  const double rounded = std::round(t.second);
  // Within 0.05 s of a whole second the fraction is dropped.
  if (std::fabs(t.second - rounded) < 0.05) {
    // 59.97 s is the next minute's 00 (a leap second's 60.x stays 60).
    const UtcTime w = rounded >= 60 && t.second < 60 ? whole_second(t) : t;
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", w.year, w.month, w.day, w.hour, w.minute,
                  static_cast<int>(std::round(w.second)));
  } else {
    // The tenth is cut, not rounded, so 12.37 prints as 12.3 and a second just under 59.95 cannot
    // print as 60.0.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%04.1fZ", t.year, t.month, t.day, t.hour, t.minute,
                  std::floor(t.second * 10.0) / 10.0);
  }
  return buffer;
}

double seconds_between(const UtcTime& from, const UtcTime& to) {
  const double days =
      double(days_from_civil(to.year, to.month, to.day) - days_from_civil(from.year, from.month, from.day));
  // 23:58 to 00:02 on the next day is 86400 + 120 - 86280 = 240 s.
  return days * 86400.0 + seconds_of_day(to) - seconds_of_day(from);
}

UtcTime add_seconds(const UtcTime& t, double seconds) {
  const double total = seconds_of_day(t) + seconds;
  // floor, not truncation, makes times before midnight borrow a day: 00:01:00 less 120 s totals
  // -60, so the shift is -1 and the rest 86340 s, 23:59:00 the day before.
  const double day_shift = std::floor(total / 86400.0);
  double rest = total - day_shift * 86400.0;
  if (rest >= 86400.0) rest = 0;  // rounding just below a day's end
  UtcTime out;
  civil_from_days(days_from_civil(t.year, t.month, t.day) + static_cast<long>(day_shift), out.year, out.month, out.day);
  out.hour = static_cast<int>(rest / 3600.0);
  rest -= out.hour * 3600.0;
  out.minute = static_cast<int>(rest / 60.0);
  out.second = rest - out.minute * 60.0;
  if (out.minute > 59) out.minute = 59;
  return out;
}

UtcTime whole_second(const UtcTime& t) {
  // Rounding the whole count from midnight lets add_seconds do every carry. A leap second's
  // 23:59:60 counts 86400 s and so becomes 00:00:00 of the next day, which is why format_utc does
  // not send one here.
  return add_seconds(UtcTime{t.year, t.month, t.day, 0, 0, 0.0}, std::round(seconds_of_day(t)));
}

std::string clock_text(double hours) {
  const long minutes = std::lround(hours * 60.0);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld", minutes / 60, minutes % 60);
  return buf;
}

std::string clock_text(const UtcTime& t) {
  // The remainder is taken after rounding: 23:59:40 rounds to minute 1440, which wraps to 0.
  return clock_text(double(std::lround(seconds_of_day(t) / 60.0) % 1440) / 60.0);
}

// Position 11 is where the clock starts after a four-digit year's date and the "T"; whole_second
// comes first so that no decimal is printed.
std::string clock_seconds_text(const UtcTime& t) { return format_utc(whole_second(t)).substr(11, 8); }

double julian_date_utc(const UtcTime& t) {
  // 2440587.5 is the Julian date of 1970-01-01 at midnight; the half is there because Julian days
  // begin at noon. For 2000-01-01 at 12:00, 2440587.5 + 10957 + 0.5 gives 2451545.0.
  return 2440587.5 + double(days_from_civil(t.year, t.month, t.day)) + seconds_of_day(t) / 86400.0;
}

}  // namespace orbfix
