// The close of a Moon or planet sight: the results stay on the screen until
// a key, then the menu starts on a cleared white-on-black screen.
#include <string_view>

#include "sight/sight.hpp"

namespace orbsight {

void Sight::close_body_sight(std::string_view closing_line) {
  con.locate(24, 5);
  con.print(closing_line);
  con.key_wait();
  con.color(7, 0);
  con.cls();
  con.start("orbhub");
}

}  // namespace orbsight
