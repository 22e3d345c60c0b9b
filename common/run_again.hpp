// The closing question of the calculators.
#pragma once

#include <string_view>

#include "common/console.hpp"

namespace orb {

// How a calculator words and spaces its closing question: the line as
// printed (the blanks that centre it included) and whether an empty line
// goes before and after it.
struct RunAgainQuestion {
  std::string_view line = "                         RUN AGAIN ? (Y/N)";
  bool blank_lines_around = false;
};

// Prints the question and waits for a key: Y or y clears the screen and
// starts the program over; N or n starts the menu; any other key beeps and
// the question (with its empty lines) is printed again below. Never returns.
[[noreturn]] void ask_run_again(Console& con, const RunAgainQuestion& question);

// The same with the common form, "                         RUN AGAIN ? (Y/N)".
[[noreturn]] void ask_run_again(Console& con);

}  // namespace orb
