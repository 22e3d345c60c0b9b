// End-to-end runs that begin at the menu: choosing an item in a
// pseudo-terminal session of ORBHUB, as a user does with the arrow keys.
#pragma once

#include <string>

#include "tests/support/pty_session.hpp"

namespace orb::pty {

// The menu's highlight pair, black on white, as ANSI palette numbers: the
// colours that a program started from the menu finds.
inline constexpr int highlight_fg = 0;
inline constexpr int highlight_bg = 7;

// Options that start the menu.
inline Options menu_options() {
  Options o;
  o.program = "ORBHUB";
  return o;
}

// Whether the menu is drawn whole: its help line on row 18, and the box's
// bottom on row 20, drawn after it.
inline bool menu_shown(Session& s) {
  return s.wait_until([](const Session& t) {
    return t.row(18).find("to Hi-Lite, Enter to Sel.") != std::string::npos && t.row(20).find("╝") != std::string::npos;
  });
}

// Waits for the menu, moves the bar from item 1 down to `item` (1..13) and
// presses Enter. False when the menu did not appear.
inline bool choose_menu_item(Session& s, int item) {
  if (!menu_shown(s)) return false;
  for (int i = 1; i < item; ++i) s.send("\x1b[B");
  s.send("\r");
  return true;
}

// Whether the cell shows `text` in the menu's highlight colours: started
// from the menu, a program that sets no colours prints in the ones it finds.
inline bool in_found_colours(const Session& s, int row, int column, const std::string& text) {
  const CellView c = s.cell(row, column);
  return c.text == text && c.fg_index == highlight_fg && c.bg_index == highlight_bg;
}

// Answers the closing question with `key` (n or N) and waits for the menu,
// drawn afresh with its first item.
inline bool back_to_menu(Session& s, const std::string& key = "n") {
  s.send(key);
  return menu_shown(s) && s.wait_for_row(6, "Celestial Navigation");
}

}  // namespace orb::pty
