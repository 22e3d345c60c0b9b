// ORBPACE: time, rate and distance of a passage, chosen from a boxed list
// that comes back above each result.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/orbpace/choice_box.hpp"
#include "calc/orbpace/passage.hpp"
#include "common/console.hpp"

namespace orbpace {

// The program-wide values; every number is single precision.
struct Pace {
  explicit Pace(orb::Console& console) : con(console) {}

  orb::Console& con;
  ChoiceBox box;
  std::array<std::string, 5> choices{};  // indexed 1..4
  float choice = 0;
  float rate = 0;      // knots
  float distance = 0;  // nautical miles
  float time = 0;      // hours (typed as HH.mmss)
  float days = 0;      // whole days of a time of 24 hours or more; never reset
  float hours = 0;
  float minutes = 0;
  float seconds = 0;

  // The whole dialogue. Ends by starting the menu, or at the operating
  // system after a time of 24 hours or more. Never returns.
  [[noreturn]] void run();
  void time_from_rate_and_distance();
  void rate_from_time_and_distance();
  void distance_from_time_and_rate();
  // Typed HH.mmss in `time` to decimal hours.
  void hhmmss_to_hours();
  // Splits `time` into hours, minutes and seconds and, unless a days value
  // is set, prints them.
  void time_display();
  // One line in place of a result that cannot be computed.
  void show_no_result(std::string_view notice);
};

void run_pace(orb::Console& con);

}  // namespace orbpace
