// The values ORBFIX reads from its command line and its log: decimal
// numbers, whole numbers, and the options every command takes (--dut1 S,
// --json).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbfix {

// A finite decimal number and nothing else: an optional sign ("+" or
// "-"), digits with an optional fraction, no exponent, no blanks.
std::optional<double> decimal_number(std::string_view text);

// A whole decimal number (an optional "-", digits) that fits an int.
std::optional<int> whole_number(std::string_view text);

// UT1 - UTC, seconds, from the value of --dut1: a decimal number within
// almanac_max_dut1_s. The value, or what is wrong with the text.
struct Dut1Value {
  double seconds = 0;
  std::string refusal;  // empty when the value is good
};
Dut1Value dut1_value(std::string_view text);

// The options every command takes, at args[i]: --json sets `json`;
// --dut1 takes the next argument (i moves onto it) into `dut1_s`. `taken`
// when args[i] is one of them; `refusal` says what is wrong when its value
// is missing or bad.
struct SharedOption {
  bool taken = false;
  std::string refusal;
};
SharedOption shared_option(const std::vector<std::string>& args, std::size_t& i, double& dut1_s, bool& json);

}  // namespace orbfix
