// The daily page's screen, built from the page's text: its first line the
// title, the rest paged, each line within the screen's width by narrowing
// its widest run of blanks (the page's lines are at most 80 wide).
#pragma once

#include <string>

#include "fix/screen/paged_view.hpp"

namespace orbfix {

PagedView page_view(const std::string& page_text);

}  // namespace orbfix
