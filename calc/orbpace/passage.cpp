#include "calc/orbpace/passage.hpp"

#include <cmath>

namespace orbpace {

namespace {

Quantity quotient(float dividend, float divisor) {
  if (divisor == 0.0f) return Quantity{0, Outcome::zero_divisor};
  const auto value = static_cast<float>(double(dividend) / double(divisor));
  if (!std::isfinite(value)) return Quantity{0, Outcome::too_large};
  return Quantity{value, Outcome::computed};
}

}  // namespace

Quantity time_for(float rate, float distance) { return quotient(distance, rate); }

Quantity rate_for(float hours, float distance) { return quotient(distance, hours); }

Quantity distance_for(float hours, float rate) {
  const auto value = static_cast<float>(double(rate) * double(hours));
  if (!std::isfinite(value)) return Quantity{0, Outcome::too_large};
  return Quantity{value, Outcome::computed};
}

DaysAndHours split_days(float time) {
  DaysAndHours out;
  out.days = static_cast<float>(std::floor(double(time) / 24.0));
  out.hours = static_cast<float>(double(time) - double(out.days) * 24.0);
  out.exact = out.hours >= 0.0f && out.hours < 24.0f;
  return out;
}

}  // namespace orbpace
