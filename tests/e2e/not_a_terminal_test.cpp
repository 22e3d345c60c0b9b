// Programs driven through pipes: keys from standard input, the last screen
// as plain text on standard output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/piped_run.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/temp_dir.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using orb::support::PipedRun;

// Runs `path` with `input` on a pipe as standard input and standard output
// captured from a pipe, in the test's own environment.
PipedRun run_piped(const std::string& path, const std::string& input) {
  orb::support::PipedOptions options;
  for (char** e = environ; *e != nullptr; ++e) options.environment.emplace_back(*e);
  return orb::support::run_piped(path, input, options);
}

// A copy of the menu beside the stand-in, named ORBSIGHT.
struct TempSuite {
  TempSuite() {
    for (auto [from, to] : {std::pair<fs::path, const char*>{fs::path(orb::pty::bin_dir()) / "ORBHUB", "ORBHUB"},
                            std::pair<fs::path, const char*>{ORB_STAND_IN, "ORBSIGHT"}}) {
      fs::copy_file(from, path / to);
      fs::permissions(path / to, fs::perms::owner_all);
    }
  }
  orb::support::TempDir dir;
  const fs::path& path = dir.path();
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
  const PipedRun run = run_piped(orb::pty::bin_dir() + "/ORBHUB", "PH\x1b[B");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, menu_text());
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
}

TEST(NotATerminal, QuitToDosWritesTheClearedScreen) {
  const PipedRun run = run_piped(orb::pty::bin_dir() + "/ORBHUB", "\x1b[A\x1b[A\x1b[A\r");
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
    const PipedRun run = run_piped((suite.path / "ORBHUB").string(), c.input);
    EXPECT_EQ(run.status, 0) << c.what;
    const std::string stand_in = "\n\n    Stand-in started in colours 0,7\n\n    Press a key\n" + std::string(20, '\n');
    EXPECT_EQ(run.output, menu_text() + stand_in + std::string(25, '\n')) << c.what;
  }
  // The LF of a CR LF read by the menu is not a key of the next program:
  // the stand-in's key is "q", which ends it (an Enter would go back to the
  // menu, which would then meet the end of input).
  const PipedRun ended = run_piped((suite.path / "ORBHUB").string(), "\r\nq");
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.output.substr(menu_text().size()),
            "\n\n    Stand-in started in colours 0,7\n\n    Press a key\n" + std::string(20, '\n'));
}

// The user guide's scripted example, read from the guide itself, runs as
// the guide says: the menu starts ORBPACE, which gives the time for 45 miles
// at 12 knots and stops at the end of the input.
TEST(NotATerminal, TheUserGuideExample) {
  const fs::path guide = fs::path(ORB_SOURCE_DIR) / "docs" / "user-guide.md";
  std::ifstream in(guide);
  ASSERT_TRUE(in) << guide;
  const std::string command_end = "' | build/release/bin/ORBHUB";
  std::string line, quoted;
  while (std::getline(in, line)) {
    if (line.starts_with("printf '") && line.ends_with(command_end)) {
      quoted = line.substr(8, line.size() - 8 - command_end.size());
    }
  }
  ASSERT_FALSE(quoted.empty()) << "no example in " << guide;
  std::string input;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 1 < quoted.size() && quoted[i + 1] == 'r') {
      input += '\r';
      ++i;
    } else {
      input += quoted[i];
    }
  }
  const PipedRun run = run_piped(orb::pty::bin_dir() + "/ORBHUB", input);
  EXPECT_EQ(run.status, 1);
  const std::size_t pace = run.output.find("ENTER RATE AND DISTANCE R,D? 12,45\n");
  ASSERT_NE(pace, std::string::npos) << run.output;
  // The result under the prompt, after an empty line.
  EXPECT_EQ(run.output.substr(pace + 35, 32), "\nTIME=  3 HRS 45 MINS  0.0 SECS\n") << run.output;
}

}  // namespace
