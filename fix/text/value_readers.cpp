#include "fix/text/value_readers.hpp"

#include "fix/text/angle_reader.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

std::optional<double> course_value(std::string_view text) {
  const auto d = read_angle(text, AngleKind::direction).degrees;
  if (!d) return std::nullopt;
  return *d == 360 ? 0.0 : *d;
}

std::optional<double> speed_value(std::string_view text) {
  const auto d = decimal_number(text);
  if (!d || *d < 0 || *d > 60) return std::nullopt;
  return d;
}

}  // namespace orbfix
