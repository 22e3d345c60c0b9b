/*
 * Rewrites UTF-8 text and UTC moments in the form the screens print.
 */
#include "fix/screen/screen_text.hpp"

#include <utility>

#include "common/cp437.hpp"

namespace orbfix {

std::string screen_text(std::string_view utf8) {
  static constexpr std::pair<std::string_view, std::string_view> drawn_as[] = {
      {"\u2032", "'"}, {"\u2033", "\""}, {"\u2019", "'"}};
  std::string text(utf8);
  for (const auto& [from, to] : drawn_as) {
    // The search goes on after the replacement, before the code page conversion, which would lose
    // the primes.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  }
  return orb::cp437::text_from_utf8(text);
}

std::string title_time_text(const UtcTime& t) {
  const std::string text = format_utc(t);
  // Drops character 10 and the last: of 20 characters, 8 are kept from 11 on.
  return text.substr(0, 10) + " " + text.substr(11, text.size() - 12) + " UTC";
}

}  // namespace orbfix
