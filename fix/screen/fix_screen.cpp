// The fix on the screen (its text is fix_view's).
#include <algorithm>
#include <string>
#include <vector>

#include "fix/screen/fix_screen.hpp"
#include "fix/screen/fix_view.hpp"
#include "fix/screen/key_table.hpp"

namespace orbfix {

NextScreen show_fix(ScreenDialogue& io, const FixResult& fix, const std::string& log_path, WrittenNames& written) {
  for (;;) {
    const char key = io.page_through(fix_view(fix), std::string(screen_help("fix")), "PSX");
    if (key == 'P') return NextScreen::plot;
    if (key == 'X') {
      save_gpx(io, fix, log_path, written);
      continue;
    }
    if (key != 'S') return NextScreen::list;
    save_sheet(io, fix, log_path, written, false);
  }
}

}  // namespace orbfix
