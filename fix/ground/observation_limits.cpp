/*
 * Turns limits into message text with to_chars, which ignores the locale.
 */
#include "fix/ground/observation_limits.hpp"

#include <charconv>

namespace orbfix {

std::string limit_figure(double value) {
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, value);
  // to_chars writes no terminating null; r.ptr marks the end.
  return std::string(b, r.ptr);
}

std::string limit_range(const ObservationLimit& limit) {
  return limit_figure(limit.least) + " to " + limit_figure(limit.most);
}

}  // namespace orbfix
