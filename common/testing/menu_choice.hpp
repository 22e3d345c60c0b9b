// End-to-end runs that begin at the menu: choosing an item in a
// pseudo-terminal session of ORBHUB, as a user does with the arrow keys.
#pragma once

#include <string>

#include "common/testing/pty_session.hpp"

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

// Whether the menu is drawn: its help line on row 18.
inline bool menu_shown(Session& s) { return s.wait_for_row(18, "to Hi-Lite, Enter to Sel."); }

// Waits for the menu, moves the bar from item 1 down to `item` (1..13) and
// presses Enter. False when the menu did not appear.
inline bool choose_menu_item(Session& s, int item) {
  if (!menu_shown(s)) return false;
  for (int i = 1; i < item; ++i) s.send("\x1b[B");
  s.send("\r");
  return true;
}

}  // namespace orb::pty
