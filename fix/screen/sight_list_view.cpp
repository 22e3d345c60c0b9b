/*
 * Builds the rows in the order of the sights given and keeps nothing between calls, so taking a
 * sight out re-marks those after it.
 */
#include "fix/screen/sight_list_view.hpp"

#include <string>

#include "fix/sheet/sheet_screen.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

TextTable sight_list_table(const std::vector<LoggedSight>& sights, const std::set<int>& unused_lines) {
  using Align = Column::Align;
  TextTable table(
      {{"No", 4, Align::right}, {"Line", 6}, {"Body", 17}, {"Limb", 6}, {"Time (UTC)", 24}, {"Hs", 11}, {"Use"}}, " ");
  std::size_t chosen = 0;
  for (const LoggedSight& s : sights) {
    const bool used = unused_lines.count(s.line) == 0;
    // Only a used sight advances the count: with the second of three taken out, the marks are
    // sight_mark(0), '-', sight_mark(1).
    table.add({std::string(1, used ? sight_mark(chosen++) : '-'), std::to_string(s.line), s.obs.body,
               s.obs.limb != 0 ? std::string(1, s.obs.limb) : std::string(), format_utc(s.obs.utc),
               altitude_text(s.obs.hs_deg), used ? "yes" : "no"});
  }
  return table;
}

}  // namespace orbfix
