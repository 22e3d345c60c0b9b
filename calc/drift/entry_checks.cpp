#include "calc/drift/entry_checks.hpp"

#include <cmath>

namespace drift {

namespace {

// The slack, in minutes or in seconds, allowed for the binary rounding of
// the typed decimals: for a typed value below 1000 (every angle, and times
// up to 999 hours) that rounding stays under 10^-9 of a second.
constexpr double typed_slack = 1e-6;

}  // namespace

bool packed_digits_valid(double packed) {
  const double magnitude = std::fabs(packed);
  // The decimals as the number mmss.ff... (5999 for 40.5999).
  const double mmss = (magnitude - std::trunc(magnitude)) * 10000.0;
  const double minutes = std::floor((mmss + typed_slack) / 100.0);
  const double seconds = mmss - minutes * 100.0;
  return minutes < 60.0 && seconds + typed_slack < 60.0;
}

std::string_view position_refusal(double packed_latitude, double packed_longitude) {
  if (!packed_digits_valid(packed_latitude) || !packed_digits_valid(packed_longitude)) {
    return minutes_message;
  }
  if (std::fabs(packed_latitude) > 90.0) return latitude_message;
  return {};
}

std::string_view time_refusal(double packed_time) {
  if (!packed_digits_valid(packed_time)) return minutes_message;
  if (!(packed_time > 0.0)) return time_message;
  return {};
}

std::string_view course_refusal(double packed_course) {
  return packed_digits_valid(packed_course) ? std::string_view{} : minutes_message;
}

std::string_view speed_refusal(double speed) { return speed > 0.0 ? std::string_view{} : speed_message; }

std::string_view current_refusal(double packed_set, double drift) {
  if (!packed_digits_valid(packed_set)) return minutes_message;
  if (drift < 0.0) return drift_message;
  return {};
}

}  // namespace drift
