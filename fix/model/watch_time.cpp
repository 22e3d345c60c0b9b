#include "fix/model/watch_time.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "fix/text/number_reader.hpp"

namespace orbfix {

namespace {

constexpr double seconds_per_day = 86400;
constexpr std::string_view unicode_minus = "\xE2\x88\x92";

std::string lower(std::string_view t) {
  std::string out(t);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// The text with the Unicode minus sign written as '-'.
std::string ascii_minus(std::string_view t) {
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t.substr(i, unicode_minus.size()) == unicode_minus) {
      out += '-';
      i += unicode_minus.size() - 1;
    } else {
      out += t[i];
    }
  }
  return out;
}

std::vector<std::string> words(std::string_view t) {
  std::vector<std::string> out;
  std::string w;
  for (char c : t) {
    if (c == ' ' || c == '\t') {
      if (!w.empty()) out.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  if (!w.empty()) out.push_back(w);
  return out;
}

// The shortest text that reads back as the same number.
std::string exact(double v) {
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}

std::string signed_exact(double v) { return (v >= 0 ? "+" : "") + exact(v); }

// Seconds of "12", "12.5", "0:45", "1:02:03" (unsigned).
std::optional<double> seconds_of(std::string_view t) {
  double total = 0;
  int parts = 0;
  while (true) {
    const std::size_t colon = t.find(':');
    const std::string_view part = t.substr(0, colon);
    if (part.empty() || part.front() == '+' || part.front() == '-') return std::nullopt;
    const auto v = colon == std::string_view::npos ? decimal_number(part) : std::optional<double>(whole_number(part));
    if (!v || *v < 0 || (parts > 0 && *v >= 60)) return std::nullopt;
    total = total * 60 + *v;
    if (++parts > 3) return std::nullopt;
    if (colon == std::string_view::npos) break;
    t.remove_prefix(colon + 1);
  }
  return total;
}

// A watch error: "+12s", "-45s", "+0:45", "12 s fast", "0:45 slow".
std::optional<double> watch_error_of(std::vector<std::string> w) {
  double sign = 0;
  if (!w.empty() && (w.back() == "fast" || w.back() == "slow")) {
    sign = w.back() == "fast" ? 1 : -1;
    w.pop_back();
  }
  std::string t;
  for (const std::string& part : w) t += part;
  if (t.ends_with("s")) t.pop_back();
  if (t.empty()) return std::nullopt;
  const char first = t.front();
  if (first == '+' || first == '-') {
    if (sign != 0) return std::nullopt;
    sign = first == '+' ? 1 : -1;
    t.erase(0, 1);
  }
  if (sign == 0) return std::nullopt;
  const auto s = seconds_of(t);
  if (!s) return std::nullopt;
  return sign * *s;
}

TimeKeptReading refused(const std::string& why) {
  return {std::nullopt, why + "; a time is kept as " + std::string(time_kept_forms)};
}

std::string two(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

std::string date_of(const UtcTime& t) { return std::to_string(t.year) + "-" + two(t.month) + "-" + two(t.day); }

std::string zone_text(int minutes) {
  if (minutes == 0) return "0";
  const int m = std::abs(minutes);
  return std::string(minutes > 0 ? "+" : "-") + std::to_string(m / 60) + (m % 60 != 0 ? ":" + two(m % 60) : "");
}

// A time of day alone, dated on `latest`'s date; nothing when the text is
// not one or there is no latest sight.
std::optional<UtcTime> time_of_day(std::string_view text, const std::optional<UtcTime>& latest) {
  if (parse_utc(text) || !latest) return std::nullopt;
  const auto clock = parse_time_of_day(text);
  if (!clock) return std::nullopt;
  return UtcTime{latest->year, latest->month, latest->day, clock->hour, clock->minute, clock->second};
}

// The UTC instant of a UTC time of day: taken as the log's time alone is,
// the instant nearest the sight before it.
std::optional<UtcTime> date_time_of_day(const UtcTime& utc_clock, const std::optional<UtcTime>& latest) {
  if (!latest) return std::nullopt;
  return nearest_instant(utc_clock, *latest);
}

// "zone" and its description, the words after it run together: "zone +5",
// "zone -5:30".
TimeKeptReading read_zone(const std::vector<std::string>& w, std::string_view text) {
  TimeKeeping k;
  k.kind = TimeKeeping::Kind::zone;
  std::string z;
  for (std::size_t i = 1; i < w.size(); ++i) z += w[i];
  double sign = 1;
  if (!z.empty() && (z.front() == '+' || z.front() == '-')) {
    sign = z.front() == '-' ? -1 : 1;
    z.erase(0, 1);
  }
  const std::size_t colon = z.find(':');
  const auto hours = whole_number(z.substr(0, colon));
  const auto minutes = colon == std::string::npos ? std::optional<int>(0) : whole_number(z.substr(colon + 1));
  if (z.empty() || z.front() == '-' || !hours || !minutes || *minutes < 0 || *minutes >= 60 ||
      (colon != std::string::npos && z.size() - colon != 3)) {
    return refused("\"" + std::string(trimmed(text)) + "\" is not a zone description");
  }
  k.zone_minutes = static_cast<int>(sign) * (*hours * 60 + *minutes);
  if (k.zone_minutes < zone_min_hours * 60 || k.zone_minutes > zone_max_hours * 60) {
    return refused("zone " + zone_text(k.zone_minutes) + " is outside -14 to +12");
  }
  return {k, {}};
}

// The watch's daily rate and its date, when given ("+1.5s/d 2025-11-01"),
// into `k` and taken off `w`; why they are refused, or empty.
std::string read_rate(std::vector<std::string>& w, TimeKeeping& k) {
  std::size_t rate_at = w.size();
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i].find("/d") != std::string::npos) rate_at = i;
  }
  if (rate_at == w.size()) return {};
  std::string r = w[rate_at];
  for (const std::string_view unit : {"s/day", "s/d"}) {
    if (r.ends_with(unit)) {
      r.erase(r.size() - unit.size());
      break;
    }
  }
  const auto rate = decimal_number(r);
  if (!rate || (r.front() != '+' && r.front() != '-')) {
    return "\"" + w[rate_at] + "\" is not a daily rate (+1.5s/d gaining, -0.8s/d losing)";
  }
  if (std::fabs(*rate) > watch_max_rate_s_per_day) return "a daily rate over 60 s is not a watch's";
  if (rate_at + 2 != w.size()) return "a daily rate needs the date the error was found (2025-11-01)";
  const auto day = parse_utc(w.back() + "T00:00:00Z");
  if (!day) return "\"" + w.back() + "\" is not a date (YYYY-MM-DD)";
  k.rate_s_per_day = *rate;
  k.error_date = day;
  w.resize(rate_at);
  return {};
}

// "watch", its error fast or slow and, when given, its daily rate.
TimeKeptReading read_watch(std::vector<std::string> w) {
  TimeKeeping k;
  k.kind = TimeKeeping::Kind::watch;
  w.erase(w.begin());
  if (const std::string why = read_rate(w, k); !why.empty()) return refused(why);
  const auto error = watch_error_of(w);
  if (!error) return refused("the watch's error is not given as fast or slow");
  if (std::fabs(*error) > watch_max_error_s) return refused("a watch error over 1 h is not taken");
  k.error_s = *error;
  return {k, {}};
}

}  // namespace

TimeKeptReading read_time_kept(std::string_view text) {
  const std::string t = lower(ascii_minus(trimmed(text)));
  std::vector<std::string> w = words(t);
  if (w.empty() || (w.size() == 1 && w[0] == "utc")) return {TimeKeeping{}, {}};
  if (w[0] == "zone") return read_zone(w, text);
  if (w[0] != "watch") return refused("\"" + std::string(trimmed(text)) + "\" is not a keeping of time");
  return read_watch(std::move(w));
}

std::string time_kept_text(const TimeKeeping& k) {
  switch (k.kind) {
    case TimeKeeping::Kind::utc: return {};
    case TimeKeeping::Kind::zone: return "zone " + zone_text(k.zone_minutes);
    case TimeKeeping::Kind::watch: break;
  }
  std::string out = "watch " + signed_exact(k.error_s) + "s";
  if (k.error_date) out += " " + signed_exact(k.rate_s_per_day) + "s/d " + date_of(*k.error_date);
  return out;
}

std::string time_kept_words(const TimeKeeping& k) {
  switch (k.kind) {
    case TimeKeeping::Kind::utc: return "UTC";
    case TimeKeeping::Kind::zone: return "zone time, zone " + zone_text(k.zone_minutes);
    case TimeKeeping::Kind::watch: break;
  }
  std::string out = "the watch " + exact(std::fabs(k.error_s)) + " s " + (k.error_s >= 0 ? "fast" : "slow");
  if (k.error_date) {
    out += (k.rate_s_per_day >= 0 ? ", gaining " : ", losing ") + exact(std::fabs(k.rate_s_per_day)) +
           " s a day since " + date_of(*k.error_date);
  }
  return out;
}

double watch_error_s(const TimeKeeping& k, const UtcTime& utc) {
  if (k.kind != TimeKeeping::Kind::watch) return 0;
  if (!k.error_date) return k.error_s;
  return k.error_s + k.rate_s_per_day * seconds_between(*k.error_date, utc) / seconds_per_day;
}

UtcTime utc_of_kept(const UtcTime& kept, const TimeKeeping& k) {
  switch (k.kind) {
    case TimeKeeping::Kind::utc: return kept;
    case TimeKeeping::Kind::zone: return add_seconds(kept, k.zone_minutes * 60.0);
    case TimeKeeping::Kind::watch: break;
  }
  // The error at the watch's own reading, then at the UTC it gives (the
  // rate's change over the error itself is far below a second).
  const double first = watch_error_s(k, kept);
  return add_seconds(kept, -watch_error_s(k, add_seconds(kept, -first)));
}

std::optional<std::string> time_kept_refusal(const TimeKeeping& k, const UtcTime& utc) {
  const double e = watch_error_s(k, utc);
  if (std::fabs(e) > watch_max_error_s) {
    return "the watch's error would be " + exact(std::round(e)) + " s at that time, over 1 h: not taken";
  }
  return std::nullopt;
}

KeptTime read_kept_time(std::string_view answer, const TimeKeeping& offered, const std::optional<UtcTime>& latest) {
  KeptTime out;
  const std::string text = std::string(trimmed(answer));
  const std::string low = lower(text);
  std::size_t at = std::string::npos;
  for (const std::string_view word : {"utc", "watch", "zone"}) {
    for (std::size_t p = low.find(word); p != std::string::npos; p = low.find(word, p + 1)) {
      if ((p == 0 || low[p - 1] == ' ') && p < at) at = p;
    }
  }
  const std::string time_part = std::string(trimmed(std::string_view(text).substr(0, at)));
  out.keeping = offered;
  if (at != std::string::npos) {
    const TimeKeptReading k = read_time_kept(std::string_view(text).substr(at));
    if (!k.keeping) {
      out.refusal = k.refusal;
      return out;
    }
    out.keeping = *k.keeping;
  } else if (time_part.ends_with('Z') || time_part.ends_with('z')) {
    out.keeping = TimeKeeping{};
  }
  out.time_typed = time_part;
  if (const auto full = parse_utc(time_part)) {
    out.utc = utc_of_kept(*full, out.keeping);
  } else if (const auto clock = time_of_day(time_part, latest)) {
    // The reading dated near the previous sight first, so that a watch's
    // rate is taken on the right day, then its UTC dated by the same rule.
    out.utc = date_time_of_day(utc_of_kept(nearest_instant(*clock, *latest), out.keeping), latest);
  } else {
    out.refusal = "\"" + time_part + "\" is not a time (YYYY-MM-DDTHH:MM:SS" +
                  std::string(latest ? ", or HH:MM[:SS] alone" : "") +
                  "), then how it was kept: " + std::string(time_kept_forms);
    return out;
  }
  if (const auto why = time_kept_refusal(out.keeping, *out.utc)) {
    out.utc.reset();
    out.refusal = *why;
  }
  return out;
}

}  // namespace orbfix
