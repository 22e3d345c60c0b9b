// The judging of a fix in words, one line each, as the report and the fix
// screen show them: the ellipse's basis, the consistency test, the cocked
// hat, the common error and the selection of sights.
#pragma once

#include <string>
#include <vector>

#include "fix/model/fix_result.hpp"

namespace orbfix {

// "FIX" or "R FIX", with "allowing a common error of +3.0'" when the fix
// allows for one; `minute` the sign for minutes of arc.
std::string fix_headline(const FixResult& fix, const std::string& minute);

// "Consistency: ...", "Cocked hat: ...", "Common error: ..." for those the
// fix has; `minute` is the sign for minutes of arc, `position` writes a
// position as the caller's output does.
std::vector<std::string> judging_lines(const FixResult& fix, const std::string& minute,
                                       std::string (*position)(double lat_n, double lon_w));

// "the latest round, 3 usable lines left out as older (--all uses them)".
std::string selection_text(const Selection& s);

}  // namespace orbfix
