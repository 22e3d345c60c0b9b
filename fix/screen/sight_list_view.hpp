// The sight list's table, built from the log's sights alone: each sight's
// mark on the sheet (its place among those used, '-' when taken out), its
// log line, body, limb, time, Hs and whether it is used, the columns sized
// from their widest cells (line numbers to 999,999). UTF-8.
#pragma once

#include <set>
#include <vector>

#include "fix/model/sight_log.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

TextTable sight_list_table(const std::vector<LoggedSight>& sights, const std::set<int>& unused_lines);

}  // namespace orbfix
