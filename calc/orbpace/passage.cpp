#include "calc/orbpace/passage.hpp"

#include <cmath>

#include "common/no_result.hpp"

namespace orbpace {

namespace {

Quantity quotient(float dividend, float divisor) {
  if (divisor == 0.0f) return Quantity{0, Outcome::zero_divisor};
  const double value = double(dividend) / double(divisor);
  if (!orb::fits_single(value)) return Quantity{0, Outcome::too_large};
  return Quantity{static_cast<float>(value), Outcome::computed};
}

}  // namespace

Quantity time_for(float rate, float distance) { return quotient(distance, rate); }

Quantity rate_for(float hours, float distance) { return quotient(distance, hours); }

Quantity distance_for(float hours, float rate) {
  const double value = double(rate) * double(hours);
  if (!orb::fits_single(value)) return Quantity{0, Outcome::too_large};
  return Quantity{static_cast<float>(value), Outcome::computed};
}

DaysAndHours split_days(float time) {
  DaysAndHours out;
  out.days = static_cast<float>(std::floor(double(time) / 24.0));
  out.hours = static_cast<float>(double(time) - double(out.days) * 24.0);
  out.exact = out.hours >= 0.0f && out.hours < 24.0f;
  return out;
}

}  // namespace orbpace
