#include "fix/option_values.hpp"

#include <charconv>
#include <cmath>

#include "fix/almanac.hpp"

namespace orbfix {

std::optional<double> decimal_number(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v, std::chars_format::fixed);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> whole_number(std::string_view text) {
  int v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return v;
}

Dut1Value dut1_value(std::string_view text) {
  const auto v = decimal_number(text);
  if (!v) return {0, "DUT1 \"" + std::string(text) + "\" is not a number of seconds"};
  if (std::fabs(*v) > almanac_max_dut1_s) {
    return {0, "DUT1 " + std::string(text) + " s is beyond 0.9 s (UT1 - UTC is kept within it)"};
  }
  return {*v, {}};
}

SharedOption shared_option(const std::vector<std::string>& args, std::size_t& i, double& dut1_s, bool& json) {
  if (args[i] == "--json") {
    json = true;
    return {true, {}};
  }
  if (args[i] != "--dut1") return {};
  if (i + 1 >= args.size()) return {true, "--dut1 wants a value"};
  const Dut1Value d = dut1_value(args[++i]);
  if (d.refusal.empty()) dut1_s = d.seconds;
  return {true, d.refusal};
}

}  // namespace orbfix
