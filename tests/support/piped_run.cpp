#include "tests/support/piped_run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace orb::support {

namespace {
using Clock = std::chrono::steady_clock;
}

std::string suite_executable(const std::string& program) { return std::string(ORB_BIN_DIR) + "/" + program; }

bool suite_executable_exists(const std::string& program) {
  return ::access(suite_executable(program).c_str(), X_OK) == 0;
}

std::vector<std::string> plain_environment() {
  std::vector<std::string> env{"PATH=/usr/local/bin:/usr/bin:/bin", "LANG=C.UTF-8"};
  if (const char* home = std::getenv("HOME")) env.push_back(std::string("HOME=") + home);
  // Sanitizer builds keep their settings.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* v = std::getenv(name)) env.push_back(std::string(name) + "=" + v);
  }
  return env;
}

bool as_ordinary_user(PipedOptions& options, const std::vector<std::string>& readable) {
  if (::geteuid() != 0) return true;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return false;
  options.uid = static_cast<int>(nobody->pw_uid);
  options.gid = static_cast<int>(nobody->pw_gid);
  for (const std::string& f : readable) ::chmod(f.c_str(), 0644);
  return true;
}

std::string copy_programs_for_ordinary_user(const std::string& dir, const std::vector<std::string>& programs) {
  namespace fs = std::filesystem;
  for (const std::string& program : programs) {
    const fs::path to = fs::path(dir) / program;
    fs::copy_file(suite_executable(program), to, fs::copy_options::overwrite_existing);
    ::chmod(to.c_str(), 0755);
  }
  ::chmod(dir.c_str(), 0755);
  return (fs::path(dir) / programs.front()).string();
}

PipedRun run_piped(const std::string& executable, const std::string& input, const PipedOptions& options) {
  // A program that ends before it has read all its input must not take
  // the test down with a SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> argv_strings{executable.substr(executable.rfind('/') + 1)};
  argv_strings.insert(argv_strings.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv, envp;
  for (std::string& a : argv_strings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = options.environment;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::setsid();  // no controlling terminal: the program sees pipes only
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, 2);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    if (options.gid >= 0 && ::setgid(static_cast<gid_t>(options.gid)) != 0) ::_exit(126);
    if (options.uid >= 0 && ::setuid(static_cast<uid_t>(options.uid)) != 0) ::_exit(126);
    if (!options.working_directory.empty() && ::chdir(options.working_directory.c_str()) != 0) ::_exit(126);
    ::execve(executable.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);

  PipedRun run;
  std::size_t written = 0;
  bool input_open = true;
  if (input.empty()) {
    ::close(in[1]);
    input_open = false;
  }
  const auto until = Clock::now() + options.timeout;
  bool output_open = true;
  while (output_open) {
    pollfd fds[2] = {{out[0], POLLIN, 0}, {input_open ? in[1] : -1, POLLOUT, 0}};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) {
      run.timed_out = true;
      ::kill(pid, SIGKILL);
      break;
    }
    const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      char buffer[8192];
      const ssize_t n = ::read(out[0], buffer, sizeof buffer);
      if (n > 0) run.output.append(buffer, static_cast<std::size_t>(n));
      else if (n == 0 || errno != EINTR) output_open = false;
    }
    if (input_open && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = ::write(in[1], input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        ::close(in[1]);
        input_open = false;
      }
    }
  }
  if (input_open) ::close(in[1]);
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  return run;
}

std::vector<std::string> screens_of(const std::string& output) {
  std::vector<std::string> screens;
  std::string current;
  int lines = 0;
  for (char c : output) {
    current.push_back(c);
    if (c == '\n' && ++lines == 25) {
      screens.push_back(current);
      current.clear();
      lines = 0;
    }
  }
  if (!current.empty()) screens.push_back(current);
  return screens;
}

}  // namespace orb::support
