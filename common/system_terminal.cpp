#include "common/system_terminal.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>

#include "common/program_names.hpp"
#include "common/raw_mode.hpp"
#include "common/renderer.hpp"
#include "common/signals.hpp"
#include "common/start_by_name.hpp"
#include "common/terminal_undo.hpp"

namespace orb {

namespace {

using Clock = KeyDecoder::Clock;

// Undoes what the frames change: the colours and the hidden cursor.
constexpr const char* reset_pen_and_cursor = "\x1b[0m\x1b[?25h";

void write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      ::poll(&p, 1, 100);
      continue;
    }
    if (n <= 0) return;  // the terminal is gone: nothing more to show
    done += static_cast<std::size_t>(n);
  }
}

TerminalSize size_of(int fd) {
  winsize w{};
  if (::ioctl(fd, TIOCGWINSZ, &w) != 0 || w.ws_row == 0 || w.ws_col == 0) return TerminalSize{};
  return TerminalSize{w.ws_row, w.ws_col};
}

bool colour_wanted() {
  const char* value = std::getenv("NO_COLOR");
  return value == nullptr || *value == '\0';
}

int milliseconds_until(Clock::time_point when) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now()).count();
  return static_cast<int>(std::max<long long>(0, left));
}

}  // namespace

struct SystemTerminal::State {
  int in = 0;
  int out = 1;
  bool input_is_tty = false;
  bool output_is_tty = false;
  bool raw = false;
  termios found{};
  Renderer renderer{colour_wanted()};
  bool frames_written = false;
  KeyDecoder decoder;
  std::deque<KeyText> keys;
  bool ended = false;
  bool text_written = false;
  const Screen* last_screen = nullptr;

  void draw(const Screen& screen) {
    if (!output_is_tty) return;
    const std::string bytes = renderer.frame(screen);
    write_frame(bytes);
  }

  void write_frame(const std::string& bytes) {
    if (bytes.empty()) return;
    if (!frames_written) {
      frames_written = true;
      terminal_undo::push_write(out, reset_pen_and_cursor);
    }
    // Holds back the recorded signals (end, suspend, resize) while the frame
    // goes out, so that its writes are not broken off by them (EINTR, short
    // counts) and resumed. Their handlers only note what came, and it is
    // acted on after the frame either way. A fatal signal is not held back:
    // its handler's restore can cut into the frame, and begins with CAN.
    const signals::Block block;
    write_all(out, bytes);
  }

  void redraw() {
    if (last_screen != nullptr) draw(*last_screen);
  }

  // Ctrl-Z: the terminal as found, stopped; on continuing, raw mode again
  // and everything drawn afresh.
  void suspend() {
    if (output_is_tty && last_screen != nullptr) write_all(out, renderer.leave(*last_screen));
    terminal_undo::run_and_keep();
    signals::stop_self();
    resume();
  }

  void resume() {
    if (raw) {
      const termios settings = raw_settings(found);
      ::tcsetattr(in, TCSANOW, &settings);
    }
    renderer.redraw_all();
  }

  // Acts on the signals that arrived; throws Interrupted for an ending one.
  // `draw_now`: bring the terminal up to date here (a wait), rather than
  // leaving it to the frame about to be drawn.
  void handle_events(bool draw_now) {
    bool dirty = false;
    while (const std::optional<signals::Event> event = signals::take()) {
      switch (*event) {
        case signals::Event::end:
          throw Interrupted{signals::ending_signal()};
        case signals::Event::suspend:
          suspend();
          dirty = true;
          break;
        case signals::Event::resumed:
          resume();
          dirty = true;
          break;
        case signals::Event::resized:
          if (output_is_tty) renderer.resize(size_of(out));
          dirty = true;
          break;
      }
    }
    if (dirty && draw_now) redraw();
  }

  // On a terminal too small for any screen, keys wait in the terminal until
  // it is made larger. One row short, keys are read even while a screen
  // without a row to leave out shows the size notice: the next key may
  // well free a row (a cleared screen), and the screen comes back by itself.
  [[nodiscard]] bool holding_keys() const {
    const TerminalSize size = renderer.size();
    return output_is_tty && input_is_tty && !fits(size) && !one_row_short(size);
  }

  // Reads one byte into the decoder, waiting at most `timeout_ms` (-1:
  // no limit). Returns false when the wait ended without a byte.
  bool read_byte(int timeout_ms) {
    pollfd fds[2] = {{signals::wake_fd(), POLLIN, 0}, {in, POLLIN, 0}};
    const nfds_t count = holding_keys() ? 1 : 2;
    const int ready = ::poll(fds, count, timeout_ms);
    if (ready <= 0) return false;  // timed out, or a signal
    if (count < 2 || fds[1].revents == 0) return false;
    unsigned char byte = 0;
    const ssize_t n = ::read(in, &byte, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (n <= 0) {
      ended = true;
      if (std::optional<KeyText> key = decoder.idle(Clock::now(), true)) keys.push_back(*key);
      return false;
    }
    decoder.feed(byte, Clock::now(), keys);
    return true;
  }

  std::optional<KeyText> next_key() {
    if (keys.empty()) return std::nullopt;
    KeyText key = std::move(keys.front());
    keys.pop_front();
    return key;
  }
};

SystemTerminal::SystemTerminal(int in_fd, int out_fd) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.in = in_fd;
  s.out = out_fd;
  const HandedOver handed = take_handed_over();
  initial_ = handed.colours;
  s.decoder.set_after_carriage_return(handed.after_cr);
  signals::install();
  s.input_is_tty = ::isatty(in_fd) != 0;
  s.output_is_tty = ::isatty(out_fd) != 0;
  if (s.input_is_tty && enter_raw_mode(in_fd, s.found)) {
    s.raw = true;
    terminal_undo::push_settings(in_fd, s.found);
  }
  if (s.output_is_tty) s.renderer.resize(size_of(out_fd));
}

SystemTerminal::~SystemTerminal() { terminal_undo::run(); }

void SystemTerminal::present(const Screen& screen) {
  state_->handle_events(false);
  state_->last_screen = &screen;
  state_->draw(screen);
}

KeyText SystemTerminal::read_key() {
  State& s = *state_;
  for (;;) {
    if (std::optional<KeyText> key = s.next_key()) return *key;
    s.handle_events(true);
    if (s.ended) throw EndOfInput{};
    const int timeout = s.decoder.pending() ? milliseconds_until(s.decoder.deadline()) : -1;
    if (!s.read_byte(timeout) && s.decoder.pending() && Clock::now() >= s.decoder.deadline()) {
      if (std::optional<KeyText> key = s.decoder.idle(Clock::now())) s.keys.push_back(*key);
    }
  }
}

void SystemTerminal::beep() {
  if (state_->output_is_tty) state_->renderer.ring_bell();
}

void SystemTerminal::sleep(std::chrono::milliseconds duration) {
  State& s = *state_;
  const auto until = Clock::now() + duration;
  for (;;) {
    s.handle_events(true);
    const int left = milliseconds_until(until);
    if (left == 0) return;
    pollfd wake{signals::wake_fd(), POLLIN, 0};
    ::poll(&wake, 1, left);
  }
}

bool SystemTerminal::can_start(std::string_view name) const {
  const std::string path = suite_program_path(name);
  return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

void SystemTerminal::finish(const Screen& screen) {
  State& s = *state_;
  if (s.output_is_tty) {
    s.write_frame(s.renderer.end(screen));
  } else if (!s.text_written) {
    write_all(s.out, plain_text(screen));
    s.text_written = true;
  }
  terminal_undo::run();
}

int SystemTerminal::hand_over(const Screen& screen, std::string_view name) {
  State& s = *state_;
  const std::string path = suite_program_path(name);
  if (path.empty()) return ENOENT;
  if (s.output_is_tty) {
    s.draw(screen);
  } else if (!s.text_written) {
    write_all(s.out, plain_text(screen));
    s.text_written = true;
  }
  // Signals that arrive from here on stay pending into the next program,
  // which acts on them once its own handlers are in place.
  const signals::Block block;
  terminal_undo::run();
  const std::string program(suite_program_name(name).value_or(name));
  return exec_program(path, program, screen.colours(), s.decoder.after_carriage_return());
}

}  // namespace orb
