// The speed triangle's arithmetic.
#include "calc/orbpace/passage.hpp"

#include <gtest/gtest.h>

namespace {

using orbpace::Outcome;

// Arguments are rate and distance for time_for, time and distance for rate_for, time and rate for
// distance_for. Exact comparison works where the expected literal is the very single the division
// yields; the rate is only checked to 1e-4.
TEST(Passage, QuotientsAndProduct) {
  EXPECT_EQ(orbpace::time_for(12, 45).value, 3.75f);
  EXPECT_EQ(orbpace::time_for(3, 100).value, 33.333332f);
  EXPECT_NEAR(orbpace::rate_for(1.5000026f, 100).value, 66.66655, 1e-4);
  EXPECT_EQ(orbpace::distance_for(2, 10).value, 20.0f);
  EXPECT_EQ(orbpace::time_for(-12, 45).value, -3.75f);
}

TEST(Passage, ZeroDivisorsAndOverflow) {
  struct Case {
    const char* name;
    orbpace::Quantity q;
    Outcome outcome;
  } cases[] = {
      {"rate zero", orbpace::time_for(0, 45), Outcome::zero_divisor},
      {"rate and distance zero", orbpace::time_for(0, 0), Outcome::zero_divisor},
      {"time zero", orbpace::rate_for(0, 45), Outcome::zero_divisor},
      {"negative zero time", orbpace::rate_for(-0.0f, 45), Outcome::zero_divisor},
      {"time past the range of a single", orbpace::time_for(1e-40f, 100), Outcome::too_large},
      {"rate past the range", orbpace::rate_for(1e-6f, 3e38f), Outcome::too_large},
      {"distance past the range", orbpace::distance_for(24, 3e38f), Outcome::too_large},
      {"zero distance is a result", orbpace::time_for(5, 0), Outcome::computed},
  };
  for (const Case& c : cases) EXPECT_EQ(c.q.outcome, c.outcome) << c.name;
}

TEST(Passage, DaysAndHoursLeft) {
  struct Case {
    float time;
    float days, hours;
    // False when the rounded day count leaves hours that do not fit in a day; the dialogue answers
    // such a time with its too-large notice.
    bool exact;
  } cases[] = {
      {40, 1, 16, true},
      {24, 1, 0, true},
      {33.333332f, 1, 9.333332f, true},
      {1e7f, 416666, 16, true},
      // 2^30 hours: floor(2^30 / 24) = 44739242 is held as 44739240, which
      // leaves 64 hours.
      {1073741824.0f, 44739240, 64, false},
  };
  for (const Case& c : cases) {
    const orbpace::DaysAndHours s = orbpace::split_days(c.time);
    EXPECT_EQ(s.days, c.days) << c.time;
    EXPECT_EQ(s.hours, c.hours) << c.time;
    EXPECT_EQ(s.exact, c.exact) << c.time;
  }
}

}  // namespace
