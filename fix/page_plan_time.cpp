#include "fix/page_plan_time.hpp"

#include <erfa.h>
#include <erfam.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace orbfix {

namespace {

constexpr double seconds_per_day = 86400.0;

// The unsigned decimal number of exactly `digits` digits at `pos`.
std::optional<int> digits_at(std::string_view text, std::size_t pos, std::size_t digits) {
  if (pos + digits > text.size()) return std::nullopt;
  int value = 0;
  const char* first = text.data() + pos;
  const auto [end, ec] = std::from_chars(first, first + digits, value);
  if (ec != std::errc() || end != first + digits) return std::nullopt;
  return value;
}

bool date_exists(int year, int month, int day) {
  double d1 = 0, d2 = 0;
  if (eraCal2jd(year, month, day, &d1, &d2) != 0) return false;
  int y = 0, m = 0, d = 0;
  double f = 0;
  eraJd2cal(d1, d2, &y, &m, &d, &f);
  return y == year && m == month && d == day;
}

// Julian date split as (whole day number at 0h, seconds of the day).
struct DaySeconds {
  double mjd = 0;
  double seconds = 0;
};

DaySeconds day_seconds(const UtcTime& t) {
  double d1 = 0, d2 = 0;
  eraCal2jd(t.year, t.month, t.day, &d1, &d2);
  return {d2, t.hour * 3600.0 + t.minute * 60.0 + t.second};
}

UtcTime from_day_seconds(double mjd, double seconds) {
  const double whole_days = std::floor(seconds / seconds_per_day);
  mjd += whole_days;
  seconds -= whole_days * seconds_per_day;
  seconds = std::round(seconds * 1000.0) / 1000.0;
  if (seconds >= seconds_per_day) {
    mjd += 1;
    seconds -= seconds_per_day;
  }
  int y = 0, m = 0, d = 0;
  double f = 0;
  eraJd2cal(ERFA_DJM0, mjd, &y, &m, &d, &f);
  UtcTime t{y, m, d, 0, 0, 0.0};
  t.hour = static_cast<int>(seconds / 3600.0);
  t.minute = static_cast<int>((seconds - t.hour * 3600.0) / 60.0);
  t.second = seconds - t.hour * 3600.0 - t.minute * 60.0;
  return t;
}

}  // namespace

std::optional<UtcTime> parse_page_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto y = digits_at(text, 0, 4), m = digits_at(text, 5, 2), d = digits_at(text, 8, 2);
  if (!y || !m || !d || !date_exists(*y, *m, *d)) return std::nullopt;
  return UtcTime{*y, *m, *d, 0, 0, 0.0};
}

std::optional<UtcTime> parse_plan_moment(std::string_view text) {
  if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) text.remove_suffix(1);
  auto t = parse_page_date(text.substr(0, std::min<std::size_t>(text.size(), 10)));
  if (!t) return std::nullopt;
  if (text.size() == 10) return t;
  if (text.size() < 16 || (text[10] != 'T' && text[10] != 't' && text[10] != ' ') || text[13] != ':') {
    return std::nullopt;
  }
  const auto h = digits_at(text, 11, 2), mi = digits_at(text, 14, 2);
  if (!h || !mi || *h > 23 || *mi > 59) return std::nullopt;
  t->hour = *h;
  t->minute = *mi;
  if (text.size() == 16) return t;
  if (text[16] != ':') return std::nullopt;
  const auto s = digits_at(text, 17, 2);
  if (!s || *s > 59) return std::nullopt;
  t->second = *s;
  if (text.size() == 19) return t;
  if (text[19] != '.' || text.size() == 20) return std::nullopt;
  for (std::size_t i = 20; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  t->second += std::stod("0" + std::string(text.substr(19)));
  return t;
}

UtcTime hours_after(const UtcTime& t, double hours) {
  const DaySeconds ds = day_seconds(t);
  return from_day_seconds(ds.mjd, ds.seconds + hours * 3600.0);
}

double hours_between(const UtcTime& from, const UtcTime& to) {
  const DaySeconds a = day_seconds(from), b = day_seconds(to);
  return ((b.mjd - a.mjd) * seconds_per_day + (b.seconds - a.seconds)) / 3600.0;
}

UtcTime utc_now() {
  const auto now = std::chrono::system_clock::now();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  // The Unix epoch, 1970-01-01T00:00:00Z, is MJD 40587.
  return from_day_seconds(40587.0, static_cast<double>(seconds));
}

std::string date_text(const UtcTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

std::string moment_text(const UtcTime& t) {
  const DaySeconds ds = day_seconds(t);
  const UtcTime r = from_day_seconds(ds.mjd, std::round(ds.seconds));
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", r.year, r.month, r.day, r.hour, r.minute,
                static_cast<int>(r.second));
  return buf;
}

std::string clock_text(double hours) {
  const long minutes = std::lround(hours * 60.0);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld", minutes / 60, minutes % 60);
  return buf;
}

}  // namespace orbfix
