#include "common/terminal_undo.hpp"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace orb::terminal_undo {

namespace {

struct Step {
  enum Kind { settings, bytes } kind = settings;
  int fd = -1;
  termios saved{};
  const char* text = nullptr;
};

// Fixed storage: a signal handler may read it at any moment, so nothing is
// ever allocated or moved. `count` is written last when a step is pushed.
constexpr std::size_t capacity = 8;
std::array<Step, capacity> steps{};
volatile std::sig_atomic_t count = 0;

void push(const Step& step) {
  if (count >= static_cast<std::sig_atomic_t>(capacity)) return;
  steps[static_cast<std::size_t>(count)] = step;
  count = count + 1;
}

void run_step(const Step& step) {
  if (step.kind == Step::settings) {
    while (::tcsetattr(step.fd, TCSANOW, &step.saved) != 0 && errno == EINTR) {
    }
    return;
  }
  const char* p = step.text;
  std::size_t left = std::strlen(p);
  while (left > 0) {
    const ssize_t n = ::write(step.fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void run_all() {
  const int saved_errno = errno;
  for (std::sig_atomic_t i = count; i > 0; --i) run_step(steps[static_cast<std::size_t>(i - 1)]);
  errno = saved_errno;
}

}  // namespace

void push_settings(int fd, const termios& settings) {
  Step step;
  step.kind = Step::settings;
  step.fd = fd;
  step.saved = settings;
  push(step);
}

void push_write(int fd, const char* bytes) {
  Step step;
  step.kind = Step::bytes;
  step.fd = fd;
  step.text = bytes;
  push(step);
}

void run() {
  run_all();
  count = 0;
}

void run_and_keep() { run_all(); }

bool empty() { return count == 0; }

}  // namespace orb::terminal_undo
