// The test that decides whether results can be shown.
#include "common/no_result.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NoResult, OnlyFiniteValuesCanBeShown) {
  EXPECT_TRUE(orb::all_finite({0.0, -1e300, 5.0}));
  EXPECT_TRUE(orb::all_finite({double(std::numeric_limits<float>::max())}));
  EXPECT_FALSE(orb::all_finite({1.0, std::nan("")}));
  EXPECT_FALSE(orb::all_finite({2.0, -HUGE_VAL}));
  EXPECT_FALSE(orb::all_finite({double(std::numeric_limits<float>::infinity()), 3.0}));
}

TEST(NoResult, DoublesThatASingleHolds) {
  const double largest = double(std::numeric_limits<float>::max());
  EXPECT_TRUE(orb::fits_single(0.0));
  EXPECT_TRUE(orb::fits_single(-largest));
  EXPECT_TRUE(orb::fits_single(1e-60));  // underflows to 0, a finite value
  EXPECT_FALSE(orb::fits_single(largest * 1.0000001));
  EXPECT_FALSE(orb::fits_single(-1e60));
  EXPECT_FALSE(orb::fits_single(std::nan("")));
  EXPECT_FALSE(orb::fits_single(HUGE_VAL));
}


TEST(NoResult, CheckedStoreInASingle) {
  const double largest = double(std::numeric_limits<float>::max());
  struct Case {
    const char* name;
    double value;
    bool stored;
    float expected;  // what the float holds afterwards (it starts at 7)
  } cases[] = {
      {"the largest single", -largest, true, -std::numeric_limits<float>::max()},
      {"rounded to the nearest single", 0.1, true, 0.1f},
      // Within half a unit of the last place: the store alone would round
      // it to the largest single.
      {"a hair beyond the largest", largest * (1 + 1.5e-8), false, 7},
      {"far beyond", -1e39, false, 7},
      {"not a number", std::nan(""), false, 7},
  };
  for (const Case& c : cases) {
    float to = 7;
    EXPECT_EQ(orb::store_single(c.value, to), c.stored) << c.name;
    EXPECT_EQ(to, c.expected) << c.name;
  }
}

}  // namespace
