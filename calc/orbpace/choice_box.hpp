// A boxed list of choices driven by the Up and Down keys, the digits and
// Enter.
#pragma once

#include <span>
#include <string>

#include "common/console.hpp"

namespace orbpace {

// The box keeps its highlight and its memory of an extended key between
// calls.
struct ChoiceBox {
  int highlight = 0;     // line highlighted, counted from 0
  int extended_key = 0;  // 1 after a two-character key until the next move
  orb::KeyText key;      // the key last read

  // Draws the box from row 4 at `column` with `width` characters inside
  // and the texts texts[1]..texts[n] (texts[0] is not used) from row 5,
  // column + 5, then reads keys until the user chooses; sets `choice` to
  // 1..n. Up and Down move the bar only after an extended key and never
  // wrap; a digit 1..n chooses at once; Enter chooses the highlighted line.
  // Clears nothing on the screen.
  void choice_box(orb::Console& con, std::span<const std::string> texts, float& choice, int column, int width);

 private:
  void draw_line(orb::Console& con, std::span<const std::string> texts, int j, int column);
};

}  // namespace orbpace
