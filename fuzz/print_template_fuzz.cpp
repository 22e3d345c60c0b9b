// Template print on arbitrary templates and values (NaN and infinities
// included): no crash, no "nan" or "inf" in the output, no byte that the
// template did not have except digits, sign, point, blanks and "?".
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/print_template.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // First byte: how many values follow (each 8 bytes); the rest is the
  // template.
  const std::size_t count = data[0] % 6;
  std::size_t pos = 1;
  std::vector<double> values;
  for (std::size_t i = 0; i < count && pos + 8 <= size; ++i, pos += 8) {
    double v = 0;
    std::memcpy(&v, data + pos, 8);
    values.push_back(v);
  }
  const std::string tmpl(reinterpret_cast<const char*>(data + pos), size - pos);
  if (tmpl.size() > 2000) return 0;
  const std::string out = orb::format_template(tmpl, values);

  bool allowed[256] = {};
  for (char c : tmpl) allowed[static_cast<unsigned char>(c)] = true;
  for (char c : std::string("0123456789-. ?")) allowed[static_cast<unsigned char>(c)] = true;
  for (char c : out) {
    if (!allowed[static_cast<unsigned char>(c)]) std::abort();
  }
  if (out.find("nan") != std::string::npos || out.find("inf") != std::string::npos) {
    if (tmpl.find("nan") == std::string::npos && tmpl.find("inf") == std::string::npos) std::abort();
  }

  // format_fixed reads back as the value, to within half a unit of its
  // last place.
  for (double v : values) {
    if (!std::isfinite(v) || std::fabs(v) > 1e15) continue;
    const int places = static_cast<int>(data[0] / 6 % 10);
    const std::string fixed = orb::format_fixed(v, places);
    const double back = std::strtod(fixed.c_str(), nullptr);
    if (std::fabs(back - v) > 0.5 * std::pow(10.0, -places) * (1 + 1e-9) + std::fabs(v) * 1e-15) std::abort();
  }
  return 0;
}
