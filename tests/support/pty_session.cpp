#include "tests/support/pty_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

extern char** environ;

namespace orb::pty {

namespace {

using Clock = std::chrono::steady_clock;

// Variables that change how the programs draw: the child gets them only
// when a test asks for them, so the results do not depend on the shell the
// tests were started from.
bool dropped_from_parent(std::string_view entry) {
  for (std::string_view name : {"NO_COLOR=", "ORB_COLOURS=", "TERM="}) {
    if (entry.substr(0, name.size()) == name) return true;
  }
  return false;
}

std::string_view name_of(std::string_view entry) { return entry.substr(0, entry.find('=') + 1); }

std::vector<std::string> child_environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    if (dropped_from_parent(entry)) continue;
    bool overridden = false;
    for (const std::string& x : extra) overridden = overridden || name_of(x) == name_of(entry);
    if (!overridden) env.emplace_back(entry);
  }
  env.emplace_back("TERM=xterm-256color");
  for (const std::string& x : extra) env.push_back(x);
  return env;
}

// UTF-8 of one code point.
void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Stress for the tests themselves (see pty_session.hpp): how many bytes a
// read takes at most, 0 for a whole buffer; whether the programs run at
// idle priority.
std::size_t read_limit_asked() {
  const char* value = std::getenv("ORB_PTY_READ_LIMIT");
  if (value == nullptr) return 0;
  return static_cast<std::size_t>(std::max(0L, std::strtol(value, nullptr, 10)));
}

bool starved_programs() {
  const char* value = std::getenv("ORB_PTY_STARVE");
  return value != nullptr && *value != '\0' && *value != '0';
}

// How many bytes at the end of `bytes` begin a UTF-8 character that the
// next bytes finish.
std::size_t unfinished_utf8_tail(std::string_view bytes) {
  const std::size_t reach = std::min<std::size_t>(bytes.size(), 3);
  for (std::size_t back = 1; back <= reach; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

// In the session leader: starts the program as a foreground job and ends
// as it ends (the same exit status, or the same signal).
[[noreturn]] void run_as_job(const std::string& path, char* const* argv, char* const* env, int report) {
  const pid_t program = ::fork();
  if (program == 0) {
    ::signal(SIGTTOU, SIG_IGN);  // taking the foreground from the background
    ::setpgid(0, 0);
    ::tcsetpgrp(0, ::getpid());
    ::signal(SIGTTOU, SIG_DFL);
    ::execve(path.c_str(), argv, env);
    _exit(127);
  }
  ::setpgid(program, program);
  // A hang-up ends the program; this parent waits to report how.
  ::signal(SIGHUP, SIG_IGN);
  [[maybe_unused]] const ssize_t n = ::write(report, &program, sizeof program);
  ::close(report);
  int status = 0;
  while (::waitpid(program, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    ::signal(WTERMSIG(status), SIG_DFL);
    ::kill(::getpid(), WTERMSIG(status));
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128);
}

}  // namespace

std::string bin_dir() { return ORB_BIN_DIR; }

struct Session::Impl {
  pid_t pid = -1;          // the child of this process
  pid_t program_pid = -1;  // the program itself
  int master = -1;
  bool exited = false;
  int exit_status = 0;
  bool master_done = false;  // no more output will come
  VTerm* vt = nullptr;
  VTermScreen* screen = nullptr;
  bool cursor_visible = true;
  std::string output;
  std::string unshown;  // read, not yet given to the emulator
  std::size_t read_limit = read_limit_asked();
  std::minstd_rand chunks{1};
  termios last_settings{};

  static int on_termprop(VTermProp prop, VTermValue* val, void* user) {
    if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<Impl*>(user)->cursor_visible = val->boolean != 0;
    return 1;
  }

  // Answers the emulator gives to queries go back to the program.
  static void on_output(const char* bytes, size_t len, void* user) {
    auto* self = static_cast<Impl*>(user);
    if (self->master < 0) return;
    while (len > 0) {
      const ssize_t n = ::write(self->master, bytes, len);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      bytes += n;
      len -= static_cast<size_t>(n);
    }
  }

  // Reads what is waiting into `unshown`, waiting at most `timeout` for
  // the first byte. Returns whether anything was read.
  bool read_more(std::chrono::milliseconds timeout) {
    if (master < 0 || master_done) return false;
    pollfd p{master, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
    if (ready <= 0) return false;
    char buffer[4096];
    std::size_t want = sizeof buffer;
    if (read_limit > 0) want = std::uniform_int_distribution<std::size_t>(1, read_limit)(chunks);
    const ssize_t n = ::read(master, buffer, want);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (n <= 0) {  // EIO: every slave side is closed
      master_done = true;
      return false;
    }
    unshown.append(buffer, static_cast<size_t>(n));
    return true;
  }

  // Gives the emulator the next step of what was read: up to the next
  // escape sequence, so that a wait sees each state the terminal passes
  // through however much arrived in one read, and only whole characters
  // (the emulator shows a character split between two writes as two bad
  // ones). Returns whether anything was given.
  bool show_step() {
    std::size_t end = unshown.find('\x1b', 1);
    if (end == std::string::npos) end = unshown.size() - unfinished_utf8_tail(unshown);
    if (end == 0) return false;
    output.append(unshown, 0, end);
    vterm_input_write(vt, unshown.data(), end);
    unshown.erase(0, end);
    return true;
  }

  void show_all() {
    while (show_step()) {
    }
  }

  // Reads and shows what is waiting, waiting at most `timeout` for the
  // first byte. Returns whether anything was read.
  bool pump(std::chrono::milliseconds timeout) {
    show_all();
    const bool read = read_more(timeout);
    show_all();
    return read;
  }

  bool reap(int options) {
    if (exited) return true;
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, options);
    if (r != pid) return false;
    exited = true;
    exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return true;
  }

  std::string row_text(int row) const {
    std::string out;
    std::size_t kept = 0;
    int cols = 0, rows = 0;
    vterm_get_size(vt, &rows, &cols);
    for (int c = 0; c < cols; ++c) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen, VTermPos{row - 1, c}, &cell);
      if (cell.width == 0) continue;  // the right half of a wide glyph
      if (cell.chars[0] == 0) {
        out.push_back(' ');
        continue;
      }
      for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) append_utf8(out, cell.chars[i]);
      if (cell.chars[0] != ' ' || cell.chars[1] != 0) kept = out.size();
    }
    out.resize(kept);
    return out;
  }

  int palette_index(VTermColor colour, bool foreground) const {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
    // An RGB colour: the palette entry it came from.
    VTermState* state = vterm_obtain_state(vt);
    for (int i = 0; i < 16; ++i) {
      VTermColor p{};
      vterm_state_get_palette_color(state, i, &p);
      vterm_state_convert_color_to_rgb(state, &p);
      if (p.rgb.red == colour.rgb.red && p.rgb.green == colour.rgb.green && p.rgb.blue == colour.rgb.blue) return i;
    }
    return -2;  // a colour outside the 16-colour palette
  }
};

Session::Session(const Options& options) : impl_(std::make_unique<Impl>()) {
  Impl& s = *impl_;
  const std::string path = options.path.empty() ? bin_dir() + "/" + options.program : options.path;
  const std::string argv0 = options.program.empty() ? path.substr(path.rfind('/') + 1) : options.program;
  const std::vector<std::string> env_strings = child_environment(options.environment);
  std::vector<char*> env;
  for (const std::string& e : env_strings) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(argv0.c_str()), nullptr};

  s.vt = vterm_new(options.rows, options.columns);
  vterm_set_utf8(s.vt, 1);
  s.screen = vterm_obtain_screen(s.vt);
  static const VTermScreenCallbacks callbacks{nullptr, nullptr, nullptr, &Impl::on_termprop,
                                              nullptr, nullptr, nullptr, nullptr};
  vterm_screen_set_callbacks(s.screen, &callbacks, &s);
  vterm_output_set_callback(s.vt, &Impl::on_output, &s);
  vterm_screen_reset(s.screen, 1);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.columns);
  const std::string& dir = options.working_directory;
  int report[2];  // the program's pid, under job control
  if (::pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  s.pid = ::forkpty(&s.master, nullptr, nullptr, &size);
  if (s.pid < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (s.pid == 0) {
    // The child: default signal handling, then the program.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig = 1; sig < NSIG; ++sig) ::signal(sig, SIG_DFL);
    for (int sig : options.ignored_signals) ::signal(sig, SIG_IGN);
    if (starved_programs()) {
      const sched_param idle{};
      ::sched_setscheduler(0, SCHED_IDLE, &idle);
    }
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) _exit(126);
    if (options.job_control) run_as_job(path, argv.data(), env.data(), report[1]);
    ::execve(path.c_str(), argv.data(), env.data());
    _exit(127);
  }
  ::close(report[1]);
  s.program_pid = s.pid;
  if (options.job_control) {
    pid_t program = -1;
    if (::read(report[0], &program, sizeof program) == static_cast<ssize_t>(sizeof program)) s.program_pid = program;
  }
  ::close(report[0]);
  ::fcntl(s.master, F_SETFD, FD_CLOEXEC);
  ::tcgetattr(s.master, &s.last_settings);
}

Session::~Session() {
  Impl& s = *impl_;
  if (!s.exited && s.pid > 0) {
    if (s.program_pid != s.pid) ::kill(s.program_pid, SIGKILL);
    ::kill(s.pid, SIGKILL);
    s.reap(0);
  }
  if (s.master >= 0) ::close(s.master);
  vterm_free(s.vt);
}

void Session::send(std::string_view bytes) {
  Impl& s = *impl_;
  if (s.master < 0) return;
  while (!bytes.empty()) {
    const ssize_t n = ::write(s.master, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      s.pump(10ms);  // let the program read before writing more
      continue;
    }
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool Session::wait_until(const std::function<bool(const Session&)>& done, std::chrono::milliseconds timeout) {
  Impl& s = *impl_;
  const auto until = Clock::now() + timeout;
  for (;;) {
    // Asked again after each wait too: the condition can be on the
    // process, not only on the screen.
    if (done(*this)) return true;
    while (s.show_step()) {
      if (done(*this)) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return false;
    if (!s.read_more(std::min(left, 50ms)) && s.master_done) {
      s.show_all();
      return done(*this);
    }
  }
}

bool Session::wait_for(std::string_view text, std::chrono::milliseconds timeout) {
  return wait_until([text](const Session& s) { return s.screen_text().find(text) != std::string::npos; }, timeout);
}

bool Session::wait_for_row(int row_number, std::string_view text, std::chrono::milliseconds timeout) {
  return wait_until([row_number, text](const Session& s) { return s.row(row_number).find(text) != std::string::npos; },
                    timeout);
}

void Session::settle(std::chrono::milliseconds quiet) {
  while (impl_->pump(quiet)) {
  }
}

std::string Session::row(int row_number) const {
  int rows = 0, cols = 0;
  vterm_get_size(impl_->vt, &rows, &cols);
  if (row_number < 1 || row_number > rows) return {};
  return impl_->row_text(row_number);
}

std::string Session::screen_text() const {
  int rows = 0, cols = 0;
  vterm_get_size(impl_->vt, &rows, &cols);
  std::string out;
  for (int r = 1; r <= rows; ++r) {
    out += impl_->row_text(r);
    out += '\n';
  }
  return out;
}

CellView Session::cell(int row_number, int column) const {
  VTermScreenCell c{};
  vterm_screen_get_cell(impl_->screen, VTermPos{row_number - 1, column - 1}, &c);
  CellView view;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i) append_utf8(view.text, c.chars[i]);
  view.fg_index = impl_->palette_index(c.fg, true);
  view.bg_index = impl_->palette_index(c.bg, false);
  view.reverse = c.attrs.reverse != 0;
  return view;
}

std::pair<int, int> Session::cursor() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(impl_->vt), &pos);
  return {pos.row + 1, pos.col + 1};
}

bool Session::cursor_visible() const { return impl_->cursor_visible; }

std::optional<int> Session::wait_exit(std::chrono::milliseconds timeout) {
  Impl& s = *impl_;
  const auto until = Clock::now() + timeout;
  while (!s.reap(WNOHANG)) {
    if (Clock::now() >= until) return std::nullopt;
    // Keep reading, so a program blocked on a full terminal can go on.
    if (!s.pump(10ms) && s.master_done) ::usleep(2000);
  }
  // What the program wrote before it ended is still in the terminal: read
  // up to the end of the output, which comes once no process holds the
  // terminal (the kernel hands over all that was written first).
  const auto drained_by = Clock::now() + patience;
  while (!s.master_done && Clock::now() < drained_by) s.pump(50ms);
  return s.exit_status;
}

pid_t Session::pid() const { return impl_->program_pid; }

bool Session::stopped() const {
  std::ifstream stat("/proc/" + std::to_string(impl_->program_pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // "pid (name) state ...": the state follows the last ')'.
  const std::size_t paren = line.rfind(')');
  return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'T';
}

int Session::master_fd() const { return impl_->master; }

termios Session::terminal_settings() const {
  if (impl_->master >= 0) ::tcgetattr(impl_->master, &impl_->last_settings);
  return impl_->last_settings;
}

void Session::signal(int signo) { ::kill(impl_->program_pid, signo); }

void Session::hang_up() {
  Impl& s = *impl_;
  if (s.master < 0) return;
  ::tcgetattr(s.master, &s.last_settings);
  ::close(s.master);
  s.master = -1;
  s.master_done = true;
}

const std::string& Session::output() const { return impl_->output; }

void Session::resize(int rows, int columns) {
  Impl& s = *impl_;
  vterm_set_size(s.vt, rows, columns);
  if (s.master < 0) return;
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ::ioctl(s.master, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH
}

}  // namespace orb::pty
