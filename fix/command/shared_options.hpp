// The value of --dut1, the option every ORBFIX command takes.
#pragma once

#include <string>
#include <string_view>

namespace orbfix {

// UT1 - UTC, seconds, from the value of --dut1: a decimal number within
// dut1_limit (fix/ground/observation_limits.hpp). The value, or what is wrong with the text.
struct Dut1Value {
  double seconds = 0;
  std::string refusal;  // empty when the value is good
};
Dut1Value dut1_value(std::string_view text);

}  // namespace orbfix
