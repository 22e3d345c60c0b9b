// The entry checks on typed values, packed angles and times still packed.
#include "calc/drift/entry_checks.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PackedDigits, MinutesAndSecondsUnder60AsTyped) {
  struct Case {
    double typed;
    bool valid;
    const char* name;
  } cases[] = {
      {12.45, true, "12 deg 45 min, held just below its digits"},
      {33.3015, true, "33 deg 30 min 15 s"},
      {-45.2030, true, "south or east: the sign does not matter"},
      {40.5959, true, "59 min 59 s"},
      {40.595999, true, "59 min 59.99 s"},
      {359.5959, true, "the largest whole-second bearing"},
      {0.0, true, "zero"},
      {90.0, true, "whole degrees"},
      {40.5999, false, "59 min 99 s"},
      {-40.5999, false, "59 min 99 s, negative"},
      {12.4560, false, "60 s"},
      {12.6, false, "60 min"},
      {12.60, false, "60 min, written with a zero"},
      {12.7530, false, "75 min"},
      {0.0060, false, "60 s in a time under a minute"},
      {179.9999, false, "99 min 99 s"},
  };
  for (const Case& c : cases) EXPECT_EQ(drift::packed_digits_valid(c.typed), c.valid) << c.name;
}

TEST(EntryRefusals, MessageOrNothing) {
  using drift::drift_message;
  using drift::latitude_message;
  using drift::minutes_message;
  using drift::speed_message;
  using drift::time_message;
  struct Case {
    std::string_view refusal;
    std::string_view expected;
    const char* name;
  } cases[] = {
      {drift::position_refusal(40.0, 70.0), "", "an ordinary position"},
      {drift::position_refusal(90.0, 0.0), "", "the north pole"},
      {drift::position_refusal(-90.0, -179.5959), "", "the south pole, far east"},
      {drift::position_refusal(90.0001, 0.0), latitude_message, "one second past the pole"},
      {drift::position_refusal(-91.0, 0.0), latitude_message, "beyond the south pole"},
      {drift::position_refusal(40.5999, 70.0), minutes_message, "latitude seconds 99"},
      {drift::position_refusal(40.0, 70.6), minutes_message, "longitude minutes 60"},
      {drift::position_refusal(95.70, 0.0), minutes_message, "bad digits are reported before the range"},
      {drift::time_refusal(2.0), "", "two hours"},
      {drift::time_refusal(0.0001), "", "one second"},
      {drift::time_refusal(0.0), time_message, "no time"},
      {drift::time_refusal(-1.3), time_message, "negative time"},
      {drift::time_refusal(1.60), minutes_message, "60 minutes"},
      {drift::course_refusal(359.5959), "", "a course"},
      {drift::course_refusal(-45.30), "", "a negative course is a direction too"},
      {drift::course_refusal(90.0075), minutes_message, "75 seconds"},
      {drift::speed_refusal(0.5), "", "half a knot"},
      {drift::speed_refusal(0.0), speed_message, "stopped"},
      {drift::speed_refusal(-3.0), speed_message, "astern"},
      {drift::current_refusal(90.0, 2.0), "", "a current"},
      {drift::current_refusal(90.0, 0.0), "", "slack water"},
      {drift::current_refusal(90.0, -0.5), drift_message, "negative drift"},
      {drift::current_refusal(90.6, 2.0), minutes_message, "set minutes 60"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.refusal, c.expected) << c.name;
}

}  // namespace
