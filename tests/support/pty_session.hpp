// End-to-end test harness: runs a real executable of the suite in a
// pseudo-terminal and reads its output through a terminal emulator
// (libvterm), so tests see the screen as a user's terminal would show it.
//
// A test waits for what it looks for, never for a time: a loaded machine
// can hold a program back for seconds, and deliver a frame in pieces. Two
// variables make the tests' machine that way on purpose:
//   ORB_PTY_READ_LIMIT=n  reads at most n bytes at a time (a random count
//                         from 1 to n), so every part-drawn screen is seen;
//   ORB_PTY_STARVE=1      runs the programs at idle priority, so that beside
//                         any other load they lag well behind the test.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb::pty {

using namespace std::chrono_literals;

// How long a wait goes on before the test fails: far beyond what any step
// takes even on a slow, busy machine, so that only a fault reaches it.
inline constexpr std::chrono::milliseconds patience = 30s;

// The directory the suite's executables are built into.
std::string bin_dir();

struct Options {
  std::string program;                   // a name in bin_dir(), e.g. "ORBHUB"
  std::string working_directory;         // empty: the current one
  std::vector<std::string> environment;  // extra "NAME=value" entries
  int rows = 25;
  int columns = 80;
  // Full path of an executable to run instead of bin_dir()/program.
  std::string path;
  // Runs the program as a shell runs a job: in a process group of its own
  // in the foreground, under a small parent in the same session that ends
  // as the program ends, so that Ctrl-Z can stop it. Off: the program is
  // the session leader itself, whose group the kernel never stops.
  bool job_control = true;
  // Signals the program starts with ignored, as under nohup or in a
  // background job of a shell without job control.
  std::vector<int> ignored_signals;
};

// A terminal cell as the emulator holds it.
struct CellView {
  std::string text;   // UTF-8 of the glyph ("" for an empty cell)
  int fg_index = -1;  // ANSI palette index 0..15, -1 for the default
  int bg_index = -1;
  bool reverse = false;
};

class Session {
 public:
  explicit Session(const Options& options);
  ~Session();  // kills the child if it still runs
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Writes bytes to the terminal as if typed.
  void send(std::string_view bytes);
  // Pumps output until `text` appears anywhere on the screen.
  bool wait_for(std::string_view text, std::chrono::milliseconds timeout = patience);
  // Pumps output until row `row` (1-based) contains `text`.
  bool wait_for_row(int row, std::string_view text, std::chrono::milliseconds timeout = patience);
  // Pumps output until `done(*this)` holds, asking after each step of it
  // (an escape sequence and the text after it): a state the program shows
  // for a moment is seen however late the test looks, and the screen stays
  // as it stood then, what came after it shown by the next wait.
  bool wait_until(const std::function<bool(const Session&)>& done, std::chrono::milliseconds timeout = patience);
  // Pumps whatever output is waiting, for up to `quiet` with no new bytes:
  // no proof that the program is done, only for looking at what did not
  // change.
  void settle(std::chrono::milliseconds quiet = 100ms);

  // A row's text (1-based), trailing blanks removed.
  [[nodiscard]] std::string row(int row) const;
  // All rows joined with line ends.
  [[nodiscard]] std::string screen_text() const;
  [[nodiscard]] CellView cell(int row, int column) const;
  // The cursor, 1-based.
  [[nodiscard]] std::pair<int, int> cursor() const;
  [[nodiscard]] bool cursor_visible() const;

  // Waits for the child (and whatever it exec'd into) to exit; its exit
  // status, or a negated signal number, or nothing on timeout.
  std::optional<int> wait_exit(std::chrono::milliseconds timeout = patience);
  // The program's process id (under job control, not its parent's).
  [[nodiscard]] pid_t pid() const;
  // Whether the program is stopped (as by Ctrl-Z).
  [[nodiscard]] bool stopped() const;
  [[nodiscard]] int master_fd() const;
  // The terminal settings as the child's side sees them now.
  [[nodiscard]] termios terminal_settings() const;
  // Sends a signal to the child.
  void signal(int signo);
  // Closes the master side (a hang-up for the child).
  void hang_up();
  // Every byte of the child's the terminal has shown so far.
  [[nodiscard]] const std::string& output() const;
  // Resizes the terminal (sends SIGWINCH to the child).
  void resize(int rows, int columns);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orb::pty
