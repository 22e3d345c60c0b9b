#include <gtest/gtest.h>

#include <cmath>

#include "common/notation.hpp"
#include "sight/tests/sight_fixture.hpp"

namespace orbsight {
namespace {

// The time base for a date and a Greenwich time.
void time_base_at(Sight& sight, float month, float day, float year, double gmt_hours) {
  sight.date_month = month;
  sight.date_day = day;
  sight.date_year = year;
  sight.gmt_hours = gmt_hours;
  sight.compute_time_base();
}

struct JulianCase {
  const char* name;
  float month, day, year;
  double gmt_hours;
  double julian_date;
  double day_number;
};

TEST(JulianDate, GregorianCalendarDates) {
  const JulianCase cases[] = {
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
  for (const JulianCase& c : cases) {
    testing::SightOnScreen s;
    s.sight.gmt_hours = c.gmt_hours;
    s.sight.compute_julian_date(c.month, c.day, c.year);
    EXPECT_EQ(s.sight.julian_date, c.julian_date) << c.name;
    EXPECT_EQ(s.sight.day_number, c.day_number) << c.name;
    EXPECT_EQ(s.sight.century_number, c.day_number / 36525.0 + 1.0) << c.name;
  }
}

TEST(JulianDate, PrintsItsBlockWhereTheCursorStands) {
  testing::SightOnScreen s;
  s.sight.gmt_hours = 12.0;
  s.sight.compute_julian_date(6, 15, 1991);
  EXPECT_EQ(testing::row(s.screen, 1), "");
  EXPECT_EQ(testing::row(s.screen, 2), "");
  EXPECT_EQ(testing::row(s.screen, 3), std::string(26, ' ') + "Julian date = 2448423.000");
  EXPECT_EQ(testing::row(s.screen, 4), "");
  EXPECT_EQ(s.screen.row(), 5);
  EXPECT_EQ(s.screen.column(), 1);
}

TEST(JulianDate, YearBeyondSinglePrecisionStaysFinite) {
  // A ten-character date such as 01/01/3e38 passes the date entry.
  testing::SightOnScreen s;
  time_base_at(s.sight, 1, 1, 3e38f, 0.0);
  EXPECT_TRUE(std::isfinite(s.sight.julian_date));
  EXPECT_TRUE(std::isfinite(s.sight.gha_aries));
  EXPECT_GE(s.sight.gha_aries, 0.0);
  EXPECT_LT(s.sight.gha_aries, 360.0);
  EXPECT_EQ(s.screen.row_text(3).find('?'), std::string::npos);
}

TEST(TimeBase, EpochCenturyCount) {
  testing::SightOnScreen s;
  time_base_at(s.sight, 1, 1, 2000, 0.0);
  EXPECT_NEAR(s.sight.century_number, 0.99998631, 5e-9);
}

struct TimeBaseCase {
  const char* name;
  double gmt_hours;
  double century_number, century_tolerance;
  double gha_aries, gha_tolerance;
  double moon_node, node_tolerance;
};

TEST(TimeBase, SightOf15June1991) {
  const TimeBaseCase cases[] = {
      {"12:00:00", 12.0, 0.91452430, 5e-9, 83.26926, 5e-6, 0, 0},
      {"19:30:00", orb::dms_to_degrees(19, 30, 0), 0.914533, 5e-7, 196.0773, 5e-5, 290.3488, 5e-5},
  };
  for (const TimeBaseCase& c : cases) {
    testing::SightOnScreen s;
    time_base_at(s.sight, 6, 15, 1991, c.gmt_hours);
    EXPECT_NEAR(s.sight.century_number, c.century_number, c.century_tolerance) << c.name;
    EXPECT_NEAR(s.sight.gha_aries, c.gha_aries, c.gha_tolerance) << c.name;
    if (c.node_tolerance > 0) {
      EXPECT_NEAR(s.sight.moon_node, c.moon_node, c.node_tolerance) << c.name;
    }
    // The elements grow with the days and are not reduced.
    EXPECT_EQ(s.sight.moon_d, s.sight.moon_l - s.sight.sun_l) << c.name;
    EXPECT_EQ(s.sight.moon_node, s.sight.moon_l - s.sight.moon_f) << c.name;
  }
}

TEST(TimeBase, SingleAndDoublePrecisionConstantsAtDayZero) {
  // At day 0 each element is its value at day 0: the marked ones are the
  // single-precision roundings of their decimals.
  testing::SightOnScreen s;
  time_base_at(s.sight, 1, 1, 2000, 12.0);
  ASSERT_EQ(s.sight.day_number, 0.0);
  EXPECT_EQ(s.sight.moon_f, 93.27275848388672);
  EXPECT_EQ(s.sight.sun_m, double(-2.47464f));
  EXPECT_EQ(s.sight.venus_m, double(50.40828f));
  EXPECT_EQ(s.sight.mars_l, double(-4.55292f));
  EXPECT_EQ(s.sight.moon_l, 218.31624);
  EXPECT_EQ(s.sight.sun_l, 280.46592);
  EXPECT_EQ(s.sight.saturn_m, 317.87532);
  EXPECT_EQ(s.sight.jupiter_l, 32.258881);
}

}  // namespace
}  // namespace orbsight
