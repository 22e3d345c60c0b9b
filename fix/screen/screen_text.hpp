// Text for ORBFIX's screens: UTF-8 in the code page's characters.
#pragma once

#include <string>
#include <string_view>

#include "fix/ground/utc_time.hpp"

namespace orbfix {

// The code page's degree sign, for the screens' texts.
inline constexpr const char* screen_degree = "\xF8";

// UTF-8 text in the code page's characters, as every ORBFIX screen shows
// it: the prime and the double prime (and the typographic apostrophe) are
// drawn as ' and ", which the code page has; a character it lacks is "?".
std::string screen_text(std::string_view utf8);

// A moment as the screens' titles show it: "1991-06-15 19:30:00 UTC".
std::string title_time_text(const UtcTime& t);

}  // namespace orbfix
