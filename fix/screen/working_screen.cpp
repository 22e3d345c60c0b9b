// A logged sight's working on the screen, each line whole, a long one
// wrapped under a hanging indent, until a key is typed.
#include "fix/screen/working_screen.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "fix/command/working_text.hpp"
#include "fix/model/sight_working.hpp"
#include "fix/screen/screen_text.hpp"

namespace orbfix {

namespace {

constexpr const char* working_help = " Any key Back to the list";

}  // namespace

void show_working(ScreenDialogue& io, const LoggedSight& s, const Almanac& almanac) {
  orb::Console& con = io.console();
  io.draw_frame("The working of line " + std::to_string(s.line), working_help);
  const SightWorking w = sight_working(s.obs, s.lat_n, s.lon_w, almanac);
  const std::vector<std::string> lines = working_lines(w, std::string(almanac.name()) + " almanac");
  // Each line whole, a long one wrapped under a hanging indent.
  int row = 3;
  for (const std::string& line : lines) {
    const std::string shown = screen_text(line);
    const std::size_t own = std::min(shown.find_first_not_of(' '), shown.size());
    row = io.show_wrapped(row, shown, notice_row, own + 2);
  }
  con.locate(help_row, 1);
  con.key_wait();
}

}  // namespace orbfix
