// The undo list of the changes a program makes to its terminal. Each change
// made at start (raw mode, hidden cursor, colours) pushes the step that
// undoes it; every way out (end, hand-over, exit signal, fatal signal) runs
// the list once, newest first. Every step is a termios restore or a write of
// constant bytes, so the list can also be run from a signal handler.
#pragma once

#include <termios.h>

#include <cstddef>

namespace orb::terminal_undo {

// Undo by restoring `settings` on `fd` (TCSANOW).
void push_settings(int fd, const termios& settings);
// Undo by writing `bytes` (a string literal, kept by pointer) to `fd`.
void push_write(int fd, const char* bytes);

// Runs every step, newest first, and empties the list. Async-signal-safe.
void run();
// As run(), from the handler of a signal that may have cut a write of the
// program short, in the middle of an escape sequence: each write step's
// bytes are preceded by CAN (0x18), which makes the terminal drop the
// half-read sequence and read the step's bytes as their own.
// Async-signal-safe.
void run_after_interruption();
// Runs every step but keeps them, for a suspend: the changes are made
// again on resume and undone again at the end. Async-signal-safe.
void run_and_keep();

}  // namespace orb::terminal_undo
