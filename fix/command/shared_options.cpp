#include "fix/command/shared_options.hpp"

#include "fix/ground/almanac.hpp"
#include "fix/ground/observation_limits.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

Dut1Value dut1_value(std::string_view text) {
  const auto v = decimal_number(text);
  if (!v) return {0, "DUT1 \"" + std::string(text) + "\" is not a number of seconds"};
  if (!dut1_limit.holds(*v)) {
    return {0, "DUT1 " + std::string(text) + " s is beyond " + limit_figure(dut1_limit.most) +
                   " s (UT1 - UTC is kept within it)"};
  }
  return {*v, {}};
}

}  // namespace orbfix
