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
  if (!d || *d < 0 || *d > most_speed_kn) return std::nullopt;
  return d;
}

std::optional<double> run_sigma_value(std::string_view text, double most) {
  const auto d = decimal_number(text);
  if (!d || !(*d > 0) || *d > most) return std::nullopt;
  return d;
}

std::string run_sigma_rule(double most, std::string_view unit) {
  return "a standard error over 0 and up to " + std::to_string(static_cast<int>(most)) + " " + std::string(unit);
}

}  // namespace orbfix
