// The time of a sight as it was kept on board, and the UTC it gives: by a
// clock keeping UTC, by a deck watch with a known error and daily rate, or
// by the ship's clock in zone time with its zone description. As Bowditch,
// "The American Practical Navigator" (2002), ch. 18 (Time): the watch
// error is fast (+) or slow (-), UTC = watch time - error; the error grows
// by the daily rate (gaining +) from the day it was found; the zone
// description is the correction of zone time to UTC, UTC = ZT + ZD, west
// of Greenwich positive, -14..+12.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fix/ground/utc_time.hpp"

namespace orbfix {

struct TimeKeeping {
  enum class Kind { utc, watch, zone };
  Kind kind = Kind::utc;
  // The watch: its error on `error_date` (seconds, fast positive) and its
  // daily rate (seconds a day, gaining positive; 0 without a date).
  double error_s = 0;
  double rate_s_per_day = 0;
  std::optional<UtcTime> error_date;  // 00:00 UTC of the day the error was found
  // The zone description, minutes, UTC = ZT + ZD (+180 for "+3").
  int zone_minutes = 0;
};

// The limits of what a navigator's keeping may give.
inline constexpr double watch_max_error_s = 3600;  // one hour
inline constexpr double watch_max_rate_s_per_day = 60;
inline constexpr int zone_min_hours = -14;
inline constexpr int zone_max_hours = 12;

// The forms a keeping is written in, for every refusal.
inline constexpr std::string_view time_kept_forms =
    "utc; watch 12 s fast, watch 0:45 slow, watch +12s, watch +12s +1.5s/d 2025-11-01 (error up to 1 h, rate up to "
    "60 s a day); zone +3, zone -5:30 (-14 to +12)";

struct TimeKeptReading {
  std::optional<TimeKeeping> keeping;
  std::string refusal;  // when none: why, with the accepted forms
};

// A keeping as the log's time_kept or an answer writes it: "utc" (or
// empty), "watch" with its error ("+12s", "-45s", "12 s fast", "0:45 slow",
// "1:02:03 fast") and optionally its rate from a date ("+1.5s/d
// 2025-11-01"), "zone" with its description ("+3", "-5:30", "−5:30").
// Words in any case.
TimeKeptReading read_time_kept(std::string_view text);

// The keeping as the log writes it: "" for UTC, "watch +12s", "watch -45s
// +1.5s/d 2025-11-01", "zone +3", "zone -5:30".
std::string time_kept_text(const TimeKeeping& k);

// The keeping as a navigator reads it: "UTC", "the watch 12 s fast",
// "the watch 45 s slow, gaining 1.5 s a day since 2025-11-01", "zone +3".
std::string time_kept_words(const TimeKeeping& k);

// The watch's error at the moment `utc`, seconds, fast positive: the error
// on its day and the rate for the days since (a fraction of a day counted);
// 0 for a keeping that is not a watch.
double watch_error_s(const TimeKeeping& k, const UtcTime& utc);

// The UTC of a moment as kept (the watch's reading, or the zone time).
UtcTime utc_of_kept(const UtcTime& kept, const TimeKeeping& k);

// Why this keeping cannot give a time at `utc`: its watch error there over
// an hour; nothing when it can.
std::optional<std::string> time_kept_refusal(const TimeKeeping& k, const UtcTime& utc);

// A time typed as kept: a time (full "1991-06-15T19:30:12", or of day
// alone "19:30:12") followed, optionally, by its keeping ("19:30:12 watch
// 12 s fast", "07:30 zone +3"); without one, `offered` (the previous
// sight's) is the keeping, and a full time ending in "Z" is UTC whatever
// was offered. A time of day alone is converted to UTC first, then dated by
// `date_time_of_day` from the UTC time of day.
struct KeptTime {
  std::optional<UtcTime> utc;
  TimeKeeping keeping;
  std::string time_typed;  // the time as typed, without the keeping
  std::string refusal;     // when no utc: why, with the accepted forms
};
KeptTime read_kept_time(std::string_view answer, const TimeKeeping& offered, const std::optional<UtcTime>& latest);

}  // namespace orbfix
