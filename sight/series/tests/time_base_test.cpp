// The time base of an instant: day counts, mean elements and the hour
// angle of Aries, against the Julian dates of calendar dates and the
// worked sights of 06/15/1991.
#include "sight/series/time_base.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/notation.hpp"
#include "sight/series/tests/worked_figure.hpp"

namespace orbsight {
namespace {

using testing::evening_sight;
using testing::expect_worked;
using testing::noon_sight;

constexpr const char* julian_dates = "Julian dates of the calendar (J. Meeus, Astronomical Algorithms, ch. 7)";

TEST(DayCount, GregorianCalendarDates) {
  struct Case {
    const char* name;
    float month, day, year;
    double gmt_hours;
    double julian_date;
    double day_number;
  };
  // Exact: the calendar arithmetic gives whole and half days.
  const Case cases[] = {
      {"epoch day, 0 h", 1, 1, 2000, 0.0, 2451544.5, -0.5},
      {"06/15/1991 noon", 6, 15, 1991, 12.0, 2448423.0, -3122.0},
      // January and February take g1 = -1.
      {"January", 1, 1, 1991, 0.0, 2448257.5, -3287.5},
      {"February of a leap year", 2, 15, 2000, 0.0, 2451589.5, 44.5},
      {"March after a leap day", 3, 1, 2000, 0.0, 2451604.5, 59.5},
      {"last day of a year", 12, 31, 1999, 0.0, 2451543.5, -1.5},
      {"January, later century", 1, 31, 2024, 0.0, 2460340.5, 8795.5},
      // Month 00, which the date entry accepts, runs through the same steps.
      {"month 00", 0, 15, 1991, 0.0, 2448241.5, -3303.5},
  };
  for (const Case& c : cases) {
    const DayCount days = day_count(c.month, c.day, c.year, c.gmt_hours);
    expect_worked(
        std::string("day_count, ") + c.name,
        {
            {"Julian date", days.julian_date, c.julian_date, 0, julian_dates},
            {"day number", days.day_number, c.day_number, 0, julian_dates},
            {"century number", days.century_number, c.day_number / 36525.0 + 1.0, 0, "1 + day number / 36525"},
        });
  }
}

TEST(DayCount, YearBeyondSinglePrecisionStaysFinite) {
  // A ten-character date such as 01/01/3e38 passes the date entry.
  const TimeBase far = time_base(1, 1, 3e38f, 0.0);
  EXPECT_TRUE(std::isfinite(far.days.julian_date));
  EXPECT_TRUE(std::isfinite(far.gha_aries));
  EXPECT_GE(far.gha_aries, 0.0);
  EXPECT_LT(far.gha_aries, 360.0);
}

TEST(TimeBase, WorkedInstants) {
  const TimeBase epoch = time_base(1, 1, 2000, 0.0);
  const TimeBase noon = time_base(6, 15, 1991, 12.0);
  // The Greenwich time as the entry converts "19:30:00".
  const TimeBase evening = time_base(6, 15, 1991, orb::dms_to_degrees(19, 30, 0));
  EXPECT_EQ(evening.gmt_hours, 19.5);
  expect_worked("time_base", {
                                 {"century number at the epoch day, 0 h", epoch.days.century_number, 0.99998631, 5e-9,
                                  "1 - 0.5 / 36525"},
                                 {"century number at noon", noon.days.century_number, 0.91452430, 5e-9, noon_sight},
                                 {"GHA of Aries at noon", noon.gha_aries, 83.26926, 5e-6, noon_sight},
                                 {"century number", evening.days.century_number, 0.914533, 5e-7, evening_sight},
                                 {"GHA of Aries", evening.gha_aries, 196.0773, 5e-5, evening_sight},
                                 {"Moon's node", evening.elements.moon_node, 290.3488, 5e-5, evening_sight},
                             });
  // The elements grow with the days and are not reduced.
  for (const TimeBase& t : {noon, evening}) {
    EXPECT_EQ(t.elements.moon_d, t.elements.moon_l - t.elements.sun_l);
    EXPECT_EQ(t.elements.moon_node, t.elements.moon_l - t.elements.moon_f);
  }
}

TEST(MeanElements, SingleAndDoublePrecisionConstantsAtDayZero) {
  // At day 0 each element is its value at day 0: the marked ones are the
  // single-precision roundings of their decimals.
  const DayCount days = day_count(1, 1, 2000, 12.0);
  ASSERT_EQ(days.day_number, 0.0);
  const MeanElements e = mean_elements(days.day_number, days.century_number);
  constexpr const char* constants = "the elements' values at day 0";
  expect_worked("mean_elements", {
                                     {"Moon's F", e.moon_f, 93.27275848388672, 0, "93.27276 in single precision"},
                                     {"Sun's M", e.sun_m, double(-2.47464f), 0, constants},
                                     {"Venus's M", e.venus_m, double(50.40828f), 0, constants},
                                     {"Mars's L", e.mars_l, double(-4.55292f), 0, constants},
                                     {"Moon's L", e.moon_l, 218.31624, 0, constants},
                                     {"Sun's L", e.sun_l, 280.46592, 0, constants},
                                     {"Saturn's M", e.saturn_m, 317.87532, 0, constants},
                                     {"Jupiter's L", e.jupiter_l, 32.258881, 0, constants},
                                 });
}

}  // namespace
}  // namespace orbsight
