// Runs a suite executable with its standard input and output on pipes, as
// a scripted run does: the bytes are typed ahead, the input ends after
// them, and the plain-text screens the programs write are read back.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace orb::support {

struct PipedRun {
  int status = 0;          // exit status, or the negated signal number
  bool timed_out = false;  // killed because it did not end in time
  std::string output;      // everything written to standard output
};

struct PipedOptions {
  std::string working_directory;         // empty: the current one
  std::vector<std::string> arguments;    // after the program name
  std::vector<std::string> environment;  // the whole environment of the run
  std::chrono::milliseconds timeout{20000};
  // Run as this user and group (a test run as root uses it to meet
  // permissions at all); -1 keeps the test's own.
  int uid = -1;
  int gid = -1;
};

// The full path of a suite program in the build's executable directory.
std::string suite_executable(const std::string& program);
bool suite_executable_exists(const std::string& program);

// A small environment for the runs: PATH, HOME and LANG only, so nothing
// from the shell the tests were started from reaches the programs.
std::vector<std::string> plain_environment();

// Makes a run as root meet permissions at all: it runs as the user nobody
// and `readable` (paths) are made readable to it. False when the tests run
// as root and there is no such user; a run as another user is left as it is.
// For a test run as root: copies the suite's `programs` from the build into
// `dir` (mode 0755), where an ordinary user can reach them even when the
// build lies under a directory only root can enter; the path of the first.
std::string copy_programs_for_ordinary_user(const std::string& dir, const std::vector<std::string>& programs);

bool as_ordinary_user(PipedOptions& options, const std::vector<std::string>& readable);

PipedRun run_piped(const std::string& executable, const std::string& input, const PipedOptions& options);

// The screens in an output: every program writes its screen as 25 lines
// when it ends or hands over.
std::vector<std::string> screens_of(const std::string& output);

}  // namespace orb::support
