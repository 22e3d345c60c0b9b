// The worked figures of the series' tests: one table a routine, each row
// the figure's name, the value the routine gives, the worked value, the
// tolerance (0: exactly) and where the worked value comes from.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace orbsight::testing {

// Where the figures come from.
inline constexpr const char* noon_sight = "worked Sun sight, 06/15/1991 12:00:00 GMT";
inline constexpr const char* evening_sight = "worked sights, 06/15/1991 19:30:00 GMT";
inline constexpr const char* worked_separately = "worked separately";

struct WorkedFigure {
  const char* figure;
  double value;     // as the routine gives it
  double expected;  // the worked figure
  double tolerance;
  const char* source;
};

// Every row of `routine`'s table within its tolerance.
inline void expect_worked(std::string_view routine, std::initializer_list<WorkedFigure> table) {
  for (const WorkedFigure& f : table) {
    EXPECT_NEAR(f.value, f.expected, f.tolerance) << routine << ": " << f.figure << " (" << f.source << ")";
  }
}

}  // namespace orbsight::testing
