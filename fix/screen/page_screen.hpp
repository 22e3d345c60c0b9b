// The daily page on the screen (G), for a day asked: by default that of
// the latest sight of the log, which it only reads.
#pragma once

#include <string>

#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

// Why `answer` is not a date of the daily pages (YYYY-MM-DD within the
// precise almanac's years), in the code page's characters; empty when it is
// one or is empty.
std::string page_date_refusal(const std::string& answer);

void show_page(ScreenDialogue& io, const SessionLog& log);

}  // namespace orbfix
