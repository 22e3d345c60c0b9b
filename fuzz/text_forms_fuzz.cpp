// The fixed-position text forms on arbitrary texts and positions: every
// field value is finite, and the text comparison is a consistent order.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/notation.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t first = data[0];
  const std::size_t count = data[1];
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  for (float v : {orb::text_field(text, first, count), orb::text_field_last(text, count),
                  orb::text_field(text, 1, 2), orb::text_field(text, 4, 2), orb::text_field(text, 7, 4),
                  orb::text_field_last(text, 2)}) {
    if (!std::isfinite(v)) std::abort();
  }

  // Split the text in two and compare both ways.
  const std::size_t half = text.size() / 2;
  const std::string_view a = text.substr(0, half), b = text.substr(half);
  const int ab = orb::compare_text(a, b), ba = orb::compare_text(b, a);
  if (ab != -ba || ab < -1 || ab > 1) std::abort();
  if (orb::compare_text(a, a) != 0) std::abort();
  if ((ab == 0) != (a == b)) std::abort();
  return 0;
}
