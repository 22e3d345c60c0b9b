// Moments in UTC: the forms read, the text written, intervals and Julian
// dates (expected dates from PyEphem's julian_date).
#include <erfa.h>
#include <gtest/gtest.h>

#include <string>

#include "fix/ground/utc_time.hpp"

#include <tuple>

namespace orbfix {
namespace {

TEST(UtcTime, FormsReadAndRefused) {
  const auto t = parse_utc("1991-06-15T19:30:05.25Z");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->year, 1991);
  EXPECT_EQ(t->month, 6);
  EXPECT_EQ(t->day, 15);
  EXPECT_EQ(t->hour, 19);
  EXPECT_EQ(t->minute, 30);
  EXPECT_DOUBLE_EQ(t->second, 5.25);
  for (const char* good : {"1991-06-15T19:30:00", "1991-06-15 19:30:00Z", "1991-06-15T19:30", "2000-02-29T00:00:00Z",
                           "2016-12-31T23:59:60Z"}) {
    EXPECT_TRUE(parse_utc(good)) << good;
  }
  for (const char* bad :
       {"", "yesterday", "1991-6-15T19:30:00Z", "1991-06-15", "1991-13-01T00:00:00Z", "1900-02-29T00:00:00Z",
        "1991-06-31T00:00:00Z", "1991-06-15T24:00:00Z", "1991-06-15T12:60:00Z", "1991-06-15T12:00:60Z",
        "1991-06-15T19:30:00.Z", "0999-01-01T00:00:00Z", "1991-06-15T19:30:00ZZ", "1991-06-15T19:30:0x"}) {
    EXPECT_FALSE(parse_utc(bad)) << bad;
  }
}

// 23:59:60 is a time on exactly the days after which ERFA's table of
// TAI - UTC steps by a second, and is refused with its reason on any other.
TEST(UtcTime, ALeapSecondOnlyOnTheDaysThatHadOne) {
  int days_with_one = 0;
  for (int year = 1972; year <= 2030; ++year) {
    for (const auto& [month, day] : {std::pair{6, 30}, std::pair{12, 31}}) {
      double before = 0, after = 0;
      ASSERT_GE(eraDat(year, month, day, 0.5, &before), 0);  // 1: a year past the table, no step
      eraDat(month == 12 ? year + 1 : year, month == 12 ? 1 : 7, 1, 0.5, &after);
      const bool had_one = after - before == 1.0;
      days_with_one += had_one;
      char text[32];
      std::snprintf(text, sizeof text, "%04d-%02d-%02dT23:59:60Z", year, month, day);
      SCOPED_TRACE(text);
      EXPECT_EQ(parse_utc(text).has_value(), had_one);
      EXPECT_EQ(leap_second_refusal(text).has_value(), !had_one);
    }
  }
  EXPECT_EQ(days_with_one, 27);
  EXPECT_EQ(*leap_second_refusal("2100-12-31T23:59:60Z"),
            "2100-12-31 had no leap second: 23:59:60 is a time only on the days that ended with one (1972-06-30 to "
            "2016-12-31)");
  EXPECT_FALSE(leap_second_refusal("2100-12-31T23:59:59Z"));
  EXPECT_FALSE(leap_second_refusal("2100-12-31T23:58:60Z"));
  EXPECT_FALSE(parse_utc("2016-12-30T23:59:60Z"));
}

TEST(UtcTime, IntervalsAndMovedMoments) {
  const UtcTime a{1991, 12, 31, 23, 0, 0};
  const UtcTime b{1992, 3, 1, 1, 0, 0};
  // 31 Dec 23h to 1 Mar 1h in a leap year: 60 days and 2 hours.
  EXPECT_DOUBLE_EQ(seconds_between(a, b), 60 * 86400.0 + 7200.0);
  EXPECT_DOUBLE_EQ(seconds_between(b, a), -(60 * 86400.0 + 7200.0));
  EXPECT_EQ(format_utc(add_seconds(a, 3600.0 + 59.0)), "1992-01-01T00:00:59Z");
  EXPECT_EQ(format_utc(add_seconds(b, -2 * 3600.0)), "1992-02-29T23:00:00Z");
  EXPECT_EQ(format_utc(UtcTime{1991, 6, 15, 19, 30, 5.25}), "1991-06-15T19:30:05.2Z");
  // A second that rounds up to 60 carries into the minute, the hour, the day.
  EXPECT_EQ(format_utc(UtcTime{1991, 12, 31, 23, 59, 59.97}), "1992-01-01T00:00:00Z");
}

// A time of day alone is the instant nearest the sight before it, on its
// date, the day before or the day after: a round across 00:00 UTC keeps
// its dates, and at exactly 12 h the later instant is taken.
TEST(UtcTime, ATimeAloneIsTheNearestInstant) {
  for (const auto& [near, clock, expected] : {
           std::tuple{UtcTime{2025, 11, 10, 23, 58, 0}, "00:02", "2025-11-11T00:02:00Z"},
           std::tuple{UtcTime{2025, 11, 11, 0, 3, 0}, "23:58:30", "2025-11-10T23:58:30Z"},
           std::tuple{UtcTime{2025, 11, 10, 10, 0, 0}, "19:40:30", "2025-11-10T19:40:30Z"},
           std::tuple{UtcTime{2025, 11, 10, 12, 0, 0}, "00:00", "2025-11-11T00:00:00Z"},
           std::tuple{UtcTime{2025, 11, 10, 12, 0, 0}, "00:00:01", "2025-11-10T00:00:01Z"},
           std::tuple{UtcTime{2025, 12, 31, 23, 0, 0}, "01:00", "2026-01-01T01:00:00Z"},
           std::tuple{UtcTime{2024, 3, 1, 0, 30, 0}, "23:30", "2024-02-29T23:30:00Z"},
       }) {
    const auto t = parse_utc_near(clock, near);
    ASSERT_TRUE(t) << clock;
    EXPECT_EQ(format_utc(*t), expected) << clock << " near " << format_utc(near);
  }
  // A full moment is read as written, whatever the sight before.
  EXPECT_EQ(format_utc(*parse_utc_near("2025-11-10T00:02:00Z", UtcTime{2025, 11, 10, 23, 58, 0})),
            "2025-11-10T00:02:00Z");
  EXPECT_FALSE(parse_utc_near("00:02", std::nullopt));
  // The questions' examples are on the date a time alone is read near.
  EXPECT_EQ(time_example(UtcTime{2025, 11, 10, 23, 58, 0}, "19:30:00"), "2025-11-10T19:30:00Z or 19:30:00");
  EXPECT_EQ(time_example(std::nullopt, "19:30:00"), "1991-06-15T19:30:00Z");
  EXPECT_EQ(date_example(UtcTime{2025, 11, 10, 23, 58, 0}), "2025-11-10");
  for (const char* bad : {"24:00", "0:02", "00:60", "noon"}) {
    EXPECT_FALSE(parse_utc_near(bad, UtcTime{2025, 11, 10, 23, 58, 0})) << bad;
  }
}

// The sheet's and the chart's times to the second, rounded with the carry.
TEST(UtcTime, ClockToTheSecond) {
  EXPECT_EQ(clock_seconds_text(UtcTime{2025, 11, 10, 13, 48, 44.4}), "13:48:44");
  EXPECT_EQ(clock_seconds_text(UtcTime{2025, 11, 10, 13, 48, 59.5}), "13:49:00");
  EXPECT_EQ(clock_seconds_text(UtcTime{2025, 11, 10, 23, 59, 59.6}), "00:00:00");
}

TEST(UtcTime, JulianDates) {
  EXPECT_DOUBLE_EQ(julian_date_utc(UtcTime{2000, 1, 1, 12, 0, 0}), 2451545.0);
  EXPECT_DOUBLE_EQ(julian_date_utc(UtcTime{1991, 6, 15, 19, 30, 0}), 2448423.3125);
  EXPECT_DOUBLE_EQ(julian_date_utc(UtcTime{1900, 3, 1, 0, 0, 0}), 2415079.5);
}

}  // namespace
}  // namespace orbfix
