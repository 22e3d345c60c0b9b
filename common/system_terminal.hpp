// The console on the real standard input and output: a terminal in raw mode
// or pipes. Output to a terminal goes through the renderer, one write per
// frame; output that is not a terminal gets the last screen as plain text.
// Keys are read one byte at a time, so that nothing past what a program
// took is lost to the program it hands over to.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/terminal.hpp"

namespace orb {

// Raised where the program waits, sleeps or draws once an ending signal
// (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT) has arrived: the program ends cleanly.
struct Interrupted {
  int signal = 0;
};

class SystemTerminal : public Terminal {
 public:
  // Takes over `in_fd` and `out_fd` (standard input and output): raw mode
  // when the input is a terminal, signal handlers, and the colours and
  // input state handed over by the program that started this one.
  explicit SystemTerminal(int in_fd = 0, int out_fd = 1);
  ~SystemTerminal() override;

  [[nodiscard]] Colours initial_colours() const override { return initial_; }
  void present(const Screen& screen) override;
  KeyText read_key() override;
  void beep() override;
  void sleep(std::chrono::milliseconds duration) override;
  [[nodiscard]] bool can_start(std::string_view name) const override;

  // The last frame (or the plain text of the screen), then the terminal as
  // it was found, the cursor below the last row of text. Safe to call more
  // than once.
  void finish(const Screen& screen);
  // Replaces this process with the named suite program, started in the
  // colours of `screen`. Returns only when it cannot be started, with the
  // terminal restored, giving the errno of the failure.
  int hand_over(const Screen& screen, std::string_view name);

 private:
  struct State;
  std::unique_ptr<State> state_;
  Colours initial_{7, 0};
};

}  // namespace orb
