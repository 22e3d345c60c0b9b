// The console on the real standard input and output: a terminal in raw mode
// or pipes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/terminal.hpp"

namespace orb {

class SystemTerminal : public Terminal {
 public:
  // Takes over standard input and output.
  SystemTerminal();
  ~SystemTerminal() override;

  [[nodiscard]] Colours initial_colours() const override { return initial_; }
  void present(const Screen& screen) override;
  KeyText read_key() override;
  KeyText poll_key() override;
  void beep() override;
  void sleep(std::chrono::milliseconds duration) override;
  [[nodiscard]] bool can_start(std::string_view name) const override;

  // The last frame, then the terminal as it was found.
  void finish(const Screen& screen);
  // Replaces this process with the named suite program, started in the
  // colours of `screen`. Returns only when it cannot be started, with the
  // terminal restored.
  void hand_over(const Screen& screen, std::string_view name);

 private:
  struct State;
  std::unique_ptr<State> state_;
  Colours initial_{7, 0};
};

// The full path of a suite program in the directory of the running
// executable; empty when `name` is not one of the suite's programs or the
// directory cannot be found.
std::string suite_program_path(std::string_view name);

}  // namespace orb
