// The log's lines left out, paged as any list of lines is.
#include "fix/screen/left_out_screen.hpp"

namespace orbfix {

void show_left_out(ScreenDialogue& io, const SessionLog& log) {
  io.page_through({"Lines of " + log.path + " left out", {}, "", log.problems}, scroll_help, "");
}

}  // namespace orbfix
