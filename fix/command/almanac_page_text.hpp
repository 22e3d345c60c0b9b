// The daily almanac page written out: the text a navigator reads and the
// JSON object scripts read.
#pragma once

#include <string>

#include "fix/days_work/almanac_page.hpp"

namespace orbfix {

// The page as text, every line within 80 columns: three hourly blocks
// (Aries, Venus, Mars; Jupiter, Saturn; Sun, Moon), the stars in two
// columns, the twilight table.
std::string page_text(const PageData& page);

// The page as one JSON object (degrees; times "HH:MM" or the marks
// "above", "below", "none").
std::string page_json(const PageData& page);

}  // namespace orbfix
