// The fix on the screen (its text is fix_view's).
#include <algorithm>
#include <string>
#include <vector>

#include "fix/screen/fix_session.hpp"
#include "fix/screen/fix_view.hpp"
#include "fix/screen/key_table.hpp"

namespace orbfix {

FixSession::View FixSession::show_fix() {
  for (;;) {
    const char key = io.page_through(fix_view(fix), std::string(screen_help("fix")), "PSX");
    if (key == 'P') return View::plot;
    if (key == 'X') {
      save_gpx();
      continue;
    }
    if (key != 'S') return View::list;
    save_svg();
  }
}

}  // namespace orbfix
