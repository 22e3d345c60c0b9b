// The speed triangle of a passage in single precision: time in hours, rate
// in knots, distance in nautical miles.
#pragma once

namespace orbpace {

// Why a quantity could not be computed.
enum class Outcome {
  computed,
  zero_divisor,  // the rate or the time divided by is zero
  too_large,     // the result is beyond the range of a single
};

struct Quantity {
  float value = 0;  // valid when outcome is computed
  Outcome outcome = Outcome::computed;
};

// Time = distance / rate, stored single.
Quantity time_for(float rate, float distance);
// Rate = distance / time, stored single; `hours` already in decimal hours.
Quantity rate_for(float hours, float distance);
// Distance = rate x time, stored single.
Quantity distance_for(float hours, float rate);

// A time of 24 hours or more as whole days and the hours left:
// days = floor(time / 24), time = time - days x 24, each stored single.
// The hours left lie in 0..24 for every time a single holds to the hour;
// `exact` is false where the time is too large for that.
struct DaysAndHours {
  float days = 0;
  float hours = 0;
  bool exact = true;
};
DaysAndHours split_days(float time);

}  // namespace orbpace
