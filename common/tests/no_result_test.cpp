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

}  // namespace
