#include "common/terminal_undo.hpp"

#include <unistd.h>

#include <array>
#include <atomic>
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
// ever allocated or moved. A step is counted only once it is wholly
// written: `count` is volatile but `steps` is not, so a signal fence keeps
// the compiler from moving the step's stores past the count's.
constexpr std::size_t capacity = 8;
std::array<Step, capacity> steps{};
volatile std::sig_atomic_t count = 0;

constexpr const char* cancel = "\x18";

void push(const Step& step) {
  if (count >= static_cast<std::sig_atomic_t>(capacity)) return;
  steps[static_cast<std::size_t>(count)] = step;
  std::atomic_signal_fence(std::memory_order_release);
  count = count + 1;
}

void write_all(int fd, const char* p) {
  std::size_t left = std::strlen(p);
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void run_step(const Step& step, bool cancel_first) {
  if (step.kind == Step::settings) {
    while (::tcsetattr(step.fd, TCSANOW, &step.saved) != 0 && errno == EINTR) {
    }
    return;
  }
  if (cancel_first) write_all(step.fd, cancel);
  write_all(step.fd, step.text);
}

void run_all(bool cancel_first) {
  const int saved_errno = errno;
  const std::sig_atomic_t counted = count;
  std::atomic_signal_fence(std::memory_order_acquire);
  for (std::sig_atomic_t i = counted; i > 0; --i) run_step(steps[static_cast<std::size_t>(i - 1)], cancel_first);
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
  run_all(false);
  count = 0;
}

void run_after_interruption() {
  run_all(true);
  count = 0;
}

void run_and_keep() { run_all(false); }

}  // namespace orb::terminal_undo
