// What the pseudo-terminal tests look at: terminal settings against those
// of a fresh terminal, the last attributes written, and a process's state,
// open files and memory as /proc shows them.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>

namespace orb::support {

// The settings a new pseudo-terminal starts with (the ones every session
// of the harness starts with).
termios fresh_terminal_settings();
// Empty when equal; otherwise which fields differ.
std::string settings_difference(const termios& expected, const termios& actual);
// Whether the settings are the program's raw mode (no line editing, no echo).
bool is_raw(const termios& t);

// The parameters of the last "select graphic rendition" sequence in a byte
// stream ("0" or "" for a reset); nothing found gives "none".
std::string last_attributes(const std::string& output);

// The state letter of a process (R, S, T, Z...), '?' when it is gone.
char process_state(pid_t pid);
int open_file_count(pid_t pid);
long resident_kib(pid_t pid);

}  // namespace orb::support
