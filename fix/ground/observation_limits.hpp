// The figures of an observation that a sight carries besides its time,
// body and altitude, in one table: for each, the least and the greatest
// value taken and the value taken when none is given. The sight log's
// reader, the screens that ask for a sight and the command line take their
// ranges from here, and their messages print the figures from here. The
// values a log line without the column reads as are the log's own
// (common/sight_log.hpp), which the sight program writes by too.
#pragma once

#include <string>

#include "common/sight_log.hpp"

namespace orbfix {

struct ObservationLimit {
  double least = 0;
  double most = 0;
  double fallback = 0;  // the value when none is given

  // Whether `value` lies from least to most, both taken.
  [[nodiscard]] constexpr bool holds(double value) const { return value >= least && value <= most; }
};

// Height of eye, feet.
inline constexpr ObservationLimit eye_limit{0.0, 1000.0, 0.0};
// Index error and personal error, minutes of arc (on the arc positive).
inline constexpr ObservationLimit index_error_limit{-30.0, 30.0, orb::log_default_ie_min};
inline constexpr ObservationLimit personal_error_limit{-30.0, 30.0, 0.0};
// Air temperature, degrees Celsius, and pressure, hectopascals.
inline constexpr ObservationLimit temperature_limit{-60.0, 60.0, orb::log_default_temp_c};
inline constexpr ObservationLimit pressure_limit{800.0, 1100.0, orb::log_default_pressure_hpa};
// UT1 - UTC, seconds: the time service keeps it within 0.9 s.
inline constexpr ObservationLimit dut1_limit{-0.9, 0.9, orb::log_default_dut1_s};
// A sight's standard error, minutes of arc.
inline constexpr ObservationLimit sigma_limit{0.01, 60.0, orb::log_default_sigma_min};

// A figure of the table as the messages print it: the shortest decimal
// that reads back as the value ("1000", "-0.9", "0.01").
std::string limit_figure(double value);

// "800 to 1100": the range of `limit` as the messages word it.
std::string limit_range(const ObservationLimit& limit);

}  // namespace orbfix
