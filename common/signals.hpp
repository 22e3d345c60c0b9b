// Signals on the real terminal. Handlers only record what arrived (and wake
// the main loop through a pipe); the program acts on it where it waits for
// input, sleeps or draws. Fatal signals restore the terminal and re-raise.
#pragma once

#include <csignal>
#include <optional>

namespace orb::signals {

// What the main loop is asked to do.
enum class Event {
  end,      // SIGINT, SIGTERM, SIGHUP, SIGQUIT: end the program cleanly
  suspend,  // SIGTSTP (Ctrl-Z): restore the terminal, stop, resume
  resumed,  // SIGCONT: the terminal may have been changed while stopped
  resized,  // SIGWINCH
};

// Installs the handlers (once per process) and unblocks the recorded
// signals, which a program that handed over may have left blocked. A signal
// found ignored at start keeps being ignored; only one whose action is the
// default gets a handler.
void install();
// The read end of the wake-up pipe: readable while an event is waiting.
int wake_fd();
// The next waiting event, if any, in the order end, suspend, resumed,
// resized. For `end`, `ending_signal()` tells which signal it was.
std::optional<Event> take();
// Whether an end is waiting (without taking it).
bool end_requested();
int ending_signal();

// Stops the process as the default Ctrl-Z would; returns when continued.
void stop_self();

// Holds the recorded signals back while in scope (around a frame write,
// and across the hand-over into the next program, which unblocks them once
// its own handlers are in place).
class Block {
 public:
  Block();
  ~Block();
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  // Leaves them blocked after this object ends.
  void keep() { keep_ = true; }

 private:
  sigset_t old_{};
  bool keep_ = false;
};

}  // namespace orb::signals
