#include "common/system_terminal.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>
#include <string>
#include <thread>

#include "common/cp437.hpp"
#include "common/program_names.hpp"

namespace orb {

namespace {

// The colour pair handed to the next program, "fg,bg".
constexpr const char* colours_variable = "ORB_COLOURS";

Colours colours_from_environment() {
  const char* value = std::getenv(colours_variable);
  if (value == nullptr) return Colours{7, 0};
  int fg = -1, bg = -1;
  char extra = 0;
  if (std::sscanf(value, "%d,%d%c", &fg, &bg, &extra) != 2 || fg < 0 || fg > 15 || bg < 0 || bg > 15) {
    return Colours{7, 0};
  }
  return Colours{static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
}

void write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

std::string plain_text(const Screen& screen) {
  std::string out;
  for (int r = 1; r <= screen_rows; ++r) {
    out += cp437::text_to_utf8(screen.row_trimmed(r));
    out += '\n';
  }
  return out;
}

}  // namespace

struct SystemTerminal::State {
  bool input_is_tty = false;
  bool output_is_tty = false;
  bool raw = false;
  termios saved{};
  KeyDecoder decoder;
  std::deque<KeyText> keys;
  bool ended = false;
  bool text_written = false;
};

SystemTerminal::SystemTerminal() : state_(std::make_unique<State>()), initial_(colours_from_environment()) {
  ::unsetenv(colours_variable);
  state_->input_is_tty = ::isatty(0) != 0;
  state_->output_is_tty = ::isatty(1) != 0;
  if (state_->input_is_tty && ::tcgetattr(0, &state_->saved) == 0) {
    termios raw = state_->saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    state_->raw = ::tcsetattr(0, TCSANOW, &raw) == 0;
  }
}

SystemTerminal::~SystemTerminal() {
  if (state_->raw) ::tcsetattr(0, TCSANOW, &state_->saved);
}

void SystemTerminal::present(const Screen& screen) {
  if (!state_->output_is_tty) return;
  std::string out = "\x1b[?25l\x1b[H";
  static constexpr int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  Colours current{255, 255};
  for (int r = 1; r <= screen_rows; ++r) {
    out += "\x1b[" + std::to_string(r) + ";1H";
    for (int c = 1; c <= screen_columns; ++c) {
      const Cell& cell = screen.cell(r, c);
      if (!(cell.colours == current)) {
        current = cell.colours;
        out += "\x1b[0;" + std::to_string((current.fg & 8 ? 90 : 30) + ansi[current.fg & 7]) + ";" +
               std::to_string((current.bg & 8 ? 100 : 40) + ansi[current.bg & 7]) + "m";
      }
      out += cp437::to_utf8(cell.ch);
    }
  }
  out += "\x1b[" + std::to_string(screen.row()) + ";" + std::to_string(screen.column()) + "H";
  if (screen.cursor_visible()) out += "\x1b[?25h";
  write_all(1, out);
}

KeyText SystemTerminal::read_key() {
  for (;;) {
    if (!state_->keys.empty()) {
      KeyText key = state_->keys.front();
      state_->keys.pop_front();
      return key;
    }
    if (state_->ended) throw EndOfInput{};
    const auto now = KeyDecoder::Clock::now();
    if (state_->decoder.pending()) {
      pollfd p{0, POLLIN, 0};
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(state_->decoder.deadline() - now);
      const int ready = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, wait.count())));
      if (ready == 0) {
        if (auto key = state_->decoder.idle(KeyDecoder::Clock::now())) state_->keys.push_back(*key);
        continue;
      }
    }
    unsigned char byte = 0;
    const ssize_t n = ::read(0, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      state_->ended = true;
      if (auto key = state_->decoder.idle(KeyDecoder::Clock::now(), true)) state_->keys.push_back(*key);
      continue;
    }
    state_->decoder.feed(byte, KeyDecoder::Clock::now(), state_->keys);
  }
}

KeyText SystemTerminal::poll_key() {
  pollfd p{0, POLLIN, 0};
  if (state_->keys.empty() && !state_->ended && ::poll(&p, 1, 0) <= 0) return {};
  return read_key();
}

void SystemTerminal::beep() {
  if (state_->output_is_tty) write_all(1, "\a");
}

void SystemTerminal::sleep(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

bool SystemTerminal::can_start(std::string_view name) const {
  const std::string path = suite_program_path(name);
  return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

void SystemTerminal::finish(const Screen& screen) {
  if (state_->output_is_tty) {
    present(screen);
    write_all(1, "\x1b[0m\x1b[?25h\x1b[25;1H\r\n");
  } else if (!state_->text_written) {
    write_all(1, plain_text(screen));
    state_->text_written = true;
  }
  if (state_->raw) {
    ::tcsetattr(0, TCSANOW, &state_->saved);
    state_->raw = false;
  }
}

void SystemTerminal::hand_over(const Screen& screen, std::string_view name) {
  const std::string path = suite_program_path(name);
  if (path.empty()) return;
  if (state_->output_is_tty) present(screen);
  else if (!state_->text_written) {
    write_all(1, plain_text(screen));
    state_->text_written = true;
  }
  if (state_->raw) ::tcsetattr(0, TCSANOW, &state_->saved);
  const std::string colours =
      std::to_string(screen.colours().fg) + "," + std::to_string(screen.colours().bg);
  ::setenv(colours_variable, colours.c_str(), 1);
  const std::string program(suite_program_name(name).value_or(name));
  char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
  ::execv(path.c_str(), argv);
  ::unsetenv(colours_variable);
  if (state_->raw) {
    termios raw{};
    ::tcgetattr(0, &raw);
  }
}

std::string suite_program_path(std::string_view name) {
  const std::optional<std::string_view> known = suite_program_name(name);
  if (!known) return {};
  char exe[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return {};
  std::string path(exe, static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return path.substr(0, slash + 1) + std::string(*known);
}

}  // namespace orb
