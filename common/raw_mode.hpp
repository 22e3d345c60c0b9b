// Raw mode of the terminal on standard input: keys one at a time, no echo,
// no line editing, CR not turned into LF. Ctrl-C, Ctrl-Z and Ctrl-\ keep
// raising their signals, which the program handles.
#pragma once

#include <termios.h>

namespace orb {

// The raw form of `found`.
termios raw_settings(const termios& found);

// Puts `fd` into raw mode with TCSANOW, so that keys typed ahead (while
// the previous program handed over) are kept. On success stores the
// settings found in `found` and returns true.
bool enter_raw_mode(int fd, termios& found);

}  // namespace orb
