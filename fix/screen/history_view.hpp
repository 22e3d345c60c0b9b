// The text of the voyage's history screen, built from the history: its
// rounds in the table of the text report, then the navigator's own error,
// each sentence cut after its colons.
#pragma once

#include <string>

#include "fix/model/voyage_history.hpp"
#include "fix/screen/paged_view.hpp"

namespace orbfix {

PagedView history_view(const VoyageHistory& h, const std::string& log_name);

}  // namespace orbfix
