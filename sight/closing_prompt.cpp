// The close of a reduced sight: the results stay on the screen until a key,
// then the menu starts on a cleared white-on-black screen. The Sun asks for
// the menu as "ORBHUB", the other bodies as "orbhub" (the same program).
#include <string_view>

#include "sight/sight_dialogue.hpp"

namespace orbsight {

void Sight::close_body_sight(std::string_view closing_line, std::string_view menu_name) {
  con.locate(24, 5);
  con.print(closing_line);
  con.key_wait();
  con.color(7, 0);
  con.cls();
  con.start(menu_name);
}

}  // namespace orbsight
