// The rule that a direction is shown as 0.0, never 360.0.
#include "common/direction.hpp"

#include <gtest/gtest.h>

#include "common/print_template.hpp"

namespace {

TEST(Direction, NeverPrintsAs360) {
  struct Case {
    double degrees;
    int places;
    const char* printed;
  } cases[] = {
      {359.96, 1, "0.0"},   {359.94, 1, "359.9"}, {-0.01, 1, "0.0"},   {-0.06, 1, "359.9"},
      {359.996, 2, "0.00"}, {359.994, 2, "359.99"}, {360.04, 1, "0.0"}, {101.537, 1, "101.5"},
      // 359.95 is held just below its digits, so the template shows 359.9
      // and the value is kept.
      {359.95, 1, "359.9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(orb::format_fixed(orb::display_direction(c.degrees, c.places), c.places), c.printed)
        << c.degrees;
  }
}

}  // namespace
