// Programs driven through pipes: keys from standard input, the last screen
// as plain text on standard output.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/pty_session.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Piped {
  int status = -1;
  std::string output;
};

// Runs `path` with `input` on a pipe as standard input and standard output
// captured from a pipe.
Piped run_piped(const std::string& path, const std::string& input) {
  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return {};
  std::string name = fs::path(path).filename().string();
  std::vector<char*> argv{name.data(), nullptr};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::execve(path.c_str(), argv.data(), environ);
    _exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  // Small inputs fit the pipe: write it all, then the end of input.
  [[maybe_unused]] const ssize_t written = ::write(in[1], input.data(), input.size());
  ::close(in[1]);
  Piped result;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  return result;
}

struct TempSuite {
  TempSuite() {
    std::string pattern = (fs::temp_directory_path() / "orb-piped-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
    for (auto [from, to] : {std::pair<fs::path, const char*>{fs::path(orb::pty::bin_dir()) / "ORBHUB", "ORBHUB"},
                            std::pair<fs::path, const char*>{ORB_STAND_IN, "ORBSIGHT"}}) {
      fs::copy_file(from, path / to);
      fs::permissions(path / to, fs::perms::owner_all);
    }
  }
  ~TempSuite() { fs::remove_all(path); }
  fs::path path;
};

// The menu as plain text, the bar on any item.
std::string menu_text() {
  const std::string left(21, ' ');
  auto line = [&](const std::string& inside) { return left + "║" + inside + "║\n"; };
  std::string rule;
  for (int i = 0; i < 31; ++i) rule += "═";
  const char* items[] = {"   Celestial Navigation     ", "   Time, Rate or Distance   ",
                         "   Distance Off fixed Object", "   Great Circle Intercept   ",
                         "   Great Cir. Course & Dist.", "   Rhumb Line Course & Dist.",
                         "   Compute Drift            ", "   Intercept Another Ship   ",
                         "   Compute DR Position      ", "   Star Finder              ",
                         "   Quit to DOS              ", "                            "};
  std::string out = "\n\n\n" + left + "╔" + rule + "╗\n" + line(std::string(31, ' '));
  for (const char* item : items) out += line(std::string(item) + "   ");
  out += line("  ↑↓ to Hi-Lite, Enter to Sel. ");
  out += line(std::string(31, ' '));
  out += left + "╚" + rule + "╝\n";
  return out + "\n\n\n\n\n";
}

TEST(NotATerminal, EndOfInputEndsAtOnceWithTheScreenAsText) {
  const Piped run = run_piped(orb::pty::bin_dir() + "/ORBHUB", "PH\x1b[B");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, menu_text());
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
}

TEST(NotATerminal, QuitToDosWritesTheClearedScreen) {
  const Piped run = run_piped(orb::pty::bin_dir() + "/ORBHUB", "\x1b[A\x1b[A\x1b[A\r");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, std::string(25, '\n'));
}

TEST(NotATerminal, EachProgramTakesOnlyItsOwnKeys) {
  // Menu: Enter starts ORBSIGHT (the stand-in); it takes one key and goes
  // back; the menu takes the rest and quits. Each screen is written once.
  TempSuite suite;
  struct Case {
    const char* what;
    std::string input;
  };
  for (const Case& c : {Case{"CR", "\rm\x1b[A\x1b[A\x1b[A\r"}, Case{"LF", "\nm\x1b[A\x1b[A\x1b[A\n"},
                        Case{"CR LF, the LF after a hand-over", "\r\nm\x1b[A\x1b[A\x1b[A\r\n"}}) {
    const Piped run = run_piped((suite.path / "ORBHUB").string(), c.input);
    EXPECT_EQ(run.status, 0) << c.what;
    const std::string stand_in = "\n\n    Stand-in started in colours 0,7\n\n    Press a key\n" + std::string(20, '\n');
    EXPECT_EQ(run.output, menu_text() + stand_in + std::string(25, '\n')) << c.what;
  }
  // The LF of a CR LF read by the menu is not a key of the next program:
  // the stand-in's key is "q", which ends it (an Enter would go back to the
  // menu, which would then meet the end of input).
  const Piped ended = run_piped((suite.path / "ORBHUB").string(), "\r\nq");
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.output.substr(menu_text().size()),
            "\n\n    Stand-in started in colours 0,7\n\n    Press a key\n" + std::string(20, '\n'));
}

}  // namespace
