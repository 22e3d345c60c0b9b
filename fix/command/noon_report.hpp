// The noon sight as ORBFIX writes it: lines of text (with the output's
// degree sign) and one JSON object with the keys every report of the
// command's JSON output carries and, beyond them, "dr_at_lan", "hc_lan" and the meridian altitude's
// working under "meridian".
#pragma once

#include <string>
#include <vector>

#include "fix/days_work/noon_sight.hpp"

namespace orbfix {

std::vector<std::string> noon_lines(const NoonResult& noon, const std::vector<LoggedSight>& logged,
                                    const std::string& degree_sign);
std::string noon_json(const NoonResult& noon);

}  // namespace orbfix
