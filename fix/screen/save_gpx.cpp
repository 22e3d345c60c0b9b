// X on the fix's screen: the fix written as GPX for an electronic chart,
// under a name the navigator gives.
#include "common/cp437.hpp"
#include "fix/command/gpx.hpp"
#include "fix/screen/fix_screen.hpp"
#include "fix/screen/screen_text.hpp"

namespace orbfix {

void save_gpx(ScreenDialogue& io, const FixResult& fix, const std::string& log_path, WrittenNames& written) {
  // Asked above the notice row, as the SVG's name is.
  // Esc on the empty name: back, nothing written.
  const auto name = io.ask_or_leave(list_bottom, "GPX file name [" + written.gpx + "]",
                                    [](const std::string&) { return std::string(); });
  if (!name) return;
  const std::string shown = name->empty() ? written.gpx : *name;
  // Typed in the code page; the file system's names are UTF-8.
  std::string why;
  if (write_gpx(orb::cp437::text_to_utf8(shown), fix, log_path, why)) {
    written.gpx = shown;
    io.tell(shown + " written");
  } else {
    io.tell(shown + " could not be written: " + screen_text(why));
  }
}

}  // namespace orbfix
