// The closing question of the calculators.
#pragma once

#include "common/console.hpp"

namespace orb {

// Prints "                         RUN AGAIN ? (Y/N)" and waits for a key:
// Y or y clears the screen and starts the program over; N or n starts the
// menu; any other key beeps and the question is printed again on the next
// row. Never returns.
[[noreturn]] void ask_run_again(Console& con);

}  // namespace orb
