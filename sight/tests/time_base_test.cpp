// The Julian date block of the time base, printed where the cursor stands
// (the time base itself is the series' own test).
#include <gtest/gtest.h>

#include <string>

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

TEST(JulianDate, PrintsItsBlockWhereTheCursorStands) {
  testing::SightOnScreen s;
  time_base_at(s.sight, 6, 15, 1991, 12.0);
  EXPECT_EQ(testing::row(s.screen, 1), "");
  EXPECT_EQ(testing::row(s.screen, 2), "");
  EXPECT_EQ(testing::row(s.screen, 3), std::string(26, ' ') + "Julian date = 2448423.000");
  EXPECT_EQ(testing::row(s.screen, 4), "");
  EXPECT_EQ(s.screen.row(), 5);
  EXPECT_EQ(s.screen.column(), 1);
}

TEST(JulianDate, YearBeyondSinglePrecisionPrintsANumber) {
  // A ten-character date such as 01/01/3e38 passes the date entry.
  testing::SightOnScreen s;
  time_base_at(s.sight, 1, 1, 3e38f, 0.0);
  EXPECT_EQ(s.screen.row_text(3).find('?'), std::string::npos);
  EXPECT_NE(testing::row(s.screen, 3), "");
}

}  // namespace
}  // namespace orbsight
