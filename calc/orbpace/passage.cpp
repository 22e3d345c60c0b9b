/*
 * Computes time, rate and distance in double and stores each as a single, reporting a zero divisor
 * or an overflow as an outcome instead of a number.
 */
#include "calc/orbpace/passage.hpp"

#include <cmath>

#include "common/no_result.hpp"

namespace orbpace {

namespace {

Quantity quotient(float dividend, float divisor) {
  if (divisor == 0.0f) return Quantity{0, Outcome::zero_divisor};
  float value = 0;
  if (!orb::store_single(double(dividend) / double(divisor), value)) return Quantity{0, Outcome::too_large};
  return Quantity{value, Outcome::computed};
}

}  // namespace

Quantity time_for(float rate, float distance) { return quotient(distance, rate); }

Quantity rate_for(float hours, float distance) { return quotient(distance, hours); }

Quantity distance_for(float hours, float rate) {
  float value = 0;
  if (!orb::store_single(double(rate) * double(hours), value)) return Quantity{0, Outcome::too_large};
  return Quantity{value, Outcome::computed};
}

DaysAndHours split_days(float time) {
  DaysAndHours out;
  out.days = static_cast<float>(std::floor(double(time) / 24.0));
  out.hours = static_cast<float>(double(time) - double(out.days) * 24.0);
  // For 1e10 hours the day count rounds to a single that is 10 days short, leaving 256 hours, so
  // exact is false.
  out.exact = out.hours >= 0.0f && out.hours < 24.0f;
  return out;
}

}  // namespace orbpace
