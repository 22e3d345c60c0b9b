// The values ORBFIX's command line reads: degrees within bounds, a DR as
// LAT,LON, a bearing, a UTC moment; and the way the commands' refusals
// reach standard error (one line "ORBFIX: ...", the usage after an input
// error, status 2).
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/ground/utc_time.hpp"
#include "fix/text/angle_reader.hpp"

namespace orbfix {

inline constexpr int usage_status = 2;

// A usage or input error: the message for standard error.
struct InputError {
  std::string message;
};

// An angle of `kind` in the notation of every angle
// (fix/text/angle_reader.hpp); `what` (the option, or empty) begins the
// message of the reader's refusal. Throws InputError.
double angle_value(std::string_view text, AngleKind kind, const std::string& what);
double latitude(std::string_view text);   // -90..90, north positive
double longitude(std::string_view text);  // -180..180, west positive
// "LAT,LON", longitude west positive.
std::pair<double, double> dr_value(std::string_view text);
// A true bearing 0..360 (360 taken as 0); `what` names it.
double bearing_value(std::string_view text, const std::string& what);
// A UTC moment as parse_plan_moment reads it.
UtcTime moment(std::string_view text);
// Throws the almanac's refusal of a moment (1900..2100 only).
void check_moment(const UtcTime& t, double dut1_s);
// The status of `command`, or its refusal written to `err`: an input
// error with `usage`, the almanac's refusal without it.
int refuse(std::ostream& err, const std::string& message, const char* usage);
template <typename Command>
int refused_or_run(std::ostream& err, const char* usage, Command command) {
  try {
    return command();
  } catch (const InputError& e) {
    return refuse(err, e.message, usage);
  } catch (const AlmanacRefusal& e) {
    return refuse(err, e.what(), nullptr);
  }
}

}  // namespace orbfix
