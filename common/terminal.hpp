// What the console services need from the outside world: somewhere to show
// the screen model, a source of keys, a bell, a clock to sleep on, and the
// means to tell whether a program can be started. The system form drives a
// real terminal or pipes; the headless form serves the tests.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/key_decoder.hpp"
#include "common/screen.hpp"

namespace orb {

// Raised by a terminal when its input has ended: the program ends at once,
// without handing over.
struct EndOfInput : std::runtime_error {
  EndOfInput() : std::runtime_error("end of input") {}
};

class Terminal {
 public:
  Terminal() = default;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  virtual ~Terminal() = default;

  // The colour pair the program starts in.
  [[nodiscard]] virtual Colours initial_colours() const { return Colours{7, 0}; }
  // Brings what the user sees up to date with the model.
  virtual void present(const Screen& screen) = 0;
  // Blocks until a key arrives (presenting nothing itself); throws
  // EndOfInput when there will be none.
  virtual KeyText read_key() = 0;
  virtual void beep() = 0;
  virtual void sleep(std::chrono::milliseconds duration) = 0;
  // Whether the suite program of this name (any case) can be started.
  [[nodiscard]] virtual bool can_start(std::string_view name) const = 0;
};

}  // namespace orb
