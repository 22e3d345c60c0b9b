#include "fix/model/date_and_moment.hpp"

#include <chrono>

namespace orbfix {

std::optional<UtcTime> parse_page_date(std::string_view text) {
  if (text.size() != 10) return std::nullopt;
  return parse_utc(std::string(text) + "T00:00");
}

std::optional<UtcTime> parse_plan_moment(std::string_view text) {
  std::string_view date = text;
  if (!date.empty() && (date.back() == 'Z' || date.back() == 'z')) date.remove_suffix(1);
  if (date.size() == 10) return parse_page_date(date);
  const auto t = parse_utc(text);
  if (!t || t->second >= 60.0) return std::nullopt;
  return t;
}

UtcTime utc_now() {
  const auto now = std::chrono::system_clock::now();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  return add_seconds(UtcTime{1970, 1, 1, 0, 0, 0.0}, static_cast<double>(seconds));
}

}  // namespace orbfix
