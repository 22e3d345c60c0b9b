#include "common/signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "common/terminal_undo.hpp"

namespace orb::signals {

namespace {

volatile std::sig_atomic_t end_signal = 0;
volatile std::sig_atomic_t suspend_pending = 0;
volatile std::sig_atomic_t resume_pending = 0;
volatile std::sig_atomic_t resize_pending = 0;
int wake_pipe[2] = {-1, -1};
bool installed = false;

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Signals whose default is to end the process without a word: the terminal
// is restored before they take effect.
constexpr int fatal_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS,
                                 SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

void wake() {
  const int saved_errno = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t n = ::write(wake_pipe[1], &byte, 1);  // a full pipe is awake already
  errno = saved_errno;
}

void on_recorded(int sig) {
  switch (sig) {
    case SIGTSTP: suspend_pending = 1; break;
    case SIGCONT: resume_pending = 1; break;
    case SIGWINCH: resize_pending = 1; break;
    default:
      if (end_signal == 0) end_signal = sig;
      break;
  }
  wake();
}

void on_fatal(int sig) {
  // The signal may have come in the middle of a frame being written.
  terminal_undo::run_after_interruption();
  // SA_RESETHAND has put back the default action; SA_NODEFER lets it act.
  ::raise(sig);
}

void drain_wake_pipe() {
  char buffer[64];
  while (::read(wake_pipe[0], buffer, sizeof buffer) > 0) {
  }
}

sigset_t recorded_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : ending_signals) sigaddset(&set, sig);
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGCONT);
  sigaddset(&set, SIGWINCH);
  return set;
}

void handle(int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;  // no SA_RESTART: a wait in poll() wakes with EINTR
  ::sigaction(sig, &action, nullptr);
}

// A signal the program was started with ignored (under nohup, or in a
// background job of a shell without job control) stays ignored: a handler
// goes everywhere else. After an exec an inherited action can only be the
// default or "ignore"; a handler put in place before ours inside this
// process (a sanitizer's for the faults) is replaced, so the terminal is
// restored on every way out.
void handle_unless_ignored(int sig, void (*handler)(int), int flags) {
  struct sigaction found {};
  if (::sigaction(sig, nullptr, &found) != 0) return;
  if ((found.sa_flags & SA_SIGINFO) == 0 && found.sa_handler == SIG_IGN) return;
  handle(sig, handler, flags);
}

}  // namespace

void install() {
  if (!installed) {
    installed = true;
    if (::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    for (int sig : ending_signals) handle_unless_ignored(sig, on_recorded, 0);
    handle_unless_ignored(SIGTSTP, on_recorded, 0);
    handle_unless_ignored(SIGCONT, on_recorded, 0);
    handle_unless_ignored(SIGWINCH, on_recorded, 0);
    for (int sig : fatal_signals) handle_unless_ignored(sig, on_fatal, static_cast<int>(SA_RESETHAND | SA_NODEFER));
  }
  const sigset_t set = recorded_set();
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

int wake_fd() { return wake_pipe[0]; }

std::optional<Event> take() {
  if (end_signal != 0) return Event::end;
  drain_wake_pipe();
  if (suspend_pending != 0) {
    suspend_pending = 0;
    return Event::suspend;
  }
  if (resume_pending != 0) {
    resume_pending = 0;
    return Event::resumed;
  }
  if (resize_pending != 0) {
    resize_pending = 0;
    return Event::resized;
  }
  return std::nullopt;
}

bool end_requested() { return end_signal != 0; }

int ending_signal() { return end_signal; }

void stop_self() {
  handle(SIGTSTP, SIG_DFL, 0);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(SIGTSTP);  // stops here until continued
  handle(SIGTSTP, on_recorded, 0);
  resume_pending = 0;  // the resume is being handled by the caller
}

Block::Block() {
  const sigset_t set = recorded_set();
  ::sigprocmask(SIG_BLOCK, &set, &old_);
}

Block::~Block() {
  if (!keep_) ::sigprocmask(SIG_SETMASK, &old_, nullptr);
}

}  // namespace orb::signals
