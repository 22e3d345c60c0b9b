// A text written `n` times over: keys pressed again and again, the same
// bytes expected on each row.
#pragma once

#include <string>
#include <string_view>

namespace orb::support {

inline std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace orb::support
