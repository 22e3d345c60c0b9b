// Signals at a prompt of every program in a pseudo-terminal, and a hang-up:
// the program ends (or stops and goes on, for Ctrl-Z), and the terminal is
// left exactly as it was found: settings, cursor shown, attributes reset.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <map>
#include <string>

#include "tests/reliability/suite_table.hpp"
#include "tests/support/piped_run.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/terminal_checks.hpp"

namespace {

using namespace std::chrono_literals;
using namespace orb::reliability;
using namespace orb::support;

struct Interruption {
  const char* name;
  const char* typed;  // bytes typed at the prompt, or null
  int signo;          // signal sent, or 0
  bool suspends;      // stops and is continued, then ended with SIGTERM
};

constexpr Interruption interruptions[] = {
    {"CtrlCTyped", "\x03", 0, false},    {"Sigint", nullptr, SIGINT, false},   {"Sigterm", nullptr, SIGTERM, false},
    {"Sighup", nullptr, SIGHUP, false},  {"Sigquit", nullptr, SIGQUIT, false}, {"CtrlZTyped", "\x1a", 0, true},
    {"Sigtstp", nullptr, SIGTSTP, true},
};

struct Case {
  SuiteProgram program;
  Interruption interruption;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.program.name << " " << c.interruption.name; }

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const SuiteProgram& p : suite) {
    for (const Interruption& i : interruptions) cases.push_back({p, i});
  }
  return cases;
}

class Interrupted : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(suite_executable_exists(std::string(GetParam().program.name)))
        << GetParam().program.name << " is not built";
    // A SIGQUIT must not leave core files behind.
    rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
  }
};

bool is_crash(int status) {
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    if (status == -s) return true;
  }
  return false;
}

// Typed bytes go through the terminal; a signal for a suspending case goes
// to the program itself, below, not to its shell.
void interrupt(orb::pty::Session& s, const Interruption& i) {
  if (i.typed != nullptr) s.send(i.typed);
  if (i.signo != 0 && !i.suspends) s.signal(i.signo);
}

TEST_P(Interrupted, EndsAndLeavesTheTerminalAsItWas) {
  const Case c = GetParam();
  const termios before = fresh_terminal_settings();
  TempDir dir;
  orb::pty::Options o;
  o.program = std::string(c.program.name);
  o.working_directory = dir.path().string();
  orb::pty::Session s(o);
  ASSERT_TRUE(s.wait_for(orb::testing::first_screen(c.program.name))) << s.screen_text();
  ASSERT_TRUE(is_raw(s.terminal_settings())) << "the program waits in raw mode";

  interrupt(s, c.interruption);
  if (c.interruption.suspends) {
    // The session runs the program as a shell's foreground job, so that it
    // can be stopped.
    const pid_t program = s.pid();
    if (c.interruption.signo != 0) ::kill(program, c.interruption.signo);
    // Stopped, with the terminal given back as it was...
    ASSERT_TRUE(s.wait_until([&](const orb::pty::Session&) { return process_state(program) == 'T'; }))
        << "not stopped; state " << process_state(program);
    EXPECT_EQ(settings_difference(before, s.terminal_settings()), "") << "while stopped";
    // ...and on continuing, raw mode again and the screen drawn afresh: a
    // frame that clears the screen first (what the program wrote on its
    // way out may still be coming when the stop is seen).
    const std::size_t written = s.output().size();
    ::kill(program, SIGCONT);
    EXPECT_TRUE(s.wait_until([&](const orb::pty::Session& x) {
      return x.output().find("\x1b[2J", written) != std::string::npos &&
             x.screen_text().find(orb::testing::first_screen(c.program.name)) != std::string::npos;
    })) << "no redraw after continuing\n"
        << s.screen_text();
    EXPECT_TRUE(is_raw(s.terminal_settings())) << "raw mode after continuing";
    EXPECT_NE(process_state(program), 'T');
    ::kill(program, SIGTERM);
  }
  const std::optional<int> status = s.wait_exit();
  ASSERT_TRUE(status.has_value()) << "still running after " << c.interruption.name;
  EXPECT_FALSE(is_crash(*status)) << "ended by signal " << -*status;
  EXPECT_EQ(settings_difference(before, s.terminal_settings()), "");
  EXPECT_TRUE(s.cursor_visible()) << "cursor left hidden";
  const std::string attributes = last_attributes(s.output());
  EXPECT_TRUE(attributes == "0" || attributes.empty()) << "last attributes: " << attributes;
  if (c.program.name != "ORBHUB") {
    EXPECT_EQ(s.screen_text().find("Celestial Navigation"), std::string::npos) << "handed over to the menu";
  }
  // Nothing was written where the program ran (the sight program waits
  // in its date entry here).
  const std::map<std::string, std::string> left = dir.snapshot();
  EXPECT_TRUE(left.empty()) << left.size() << " files left, the first " << left.begin()->first;
}

INSTANTIATE_TEST_SUITE_P(Programs, Interrupted, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<Case>& p) {
                           return std::string(p.param.program.name) + "_" + p.param.interruption.name;
                         });

class HungUp : public ::testing::TestWithParam<SuiteProgram> {};

// The terminal goes away at a prompt: the program ends instead of spinning
// on a dead terminal.
TEST_P(HungUp, TheProgramEnds) {
  const SuiteProgram p = GetParam();
  ASSERT_TRUE(suite_executable_exists(std::string(p.name))) << p.name << " is not built";
  TempDir dir;
  orb::pty::Options o;
  o.program = std::string(p.name);
  o.working_directory = dir.path().string();
  orb::pty::Session s(o);
  ASSERT_TRUE(s.wait_for(orb::testing::first_screen(p.name))) << s.screen_text();
  s.hang_up();
  const std::optional<int> status = s.wait_exit();
  ASSERT_TRUE(status.has_value()) << p.name << " still runs after the hang-up";
  EXPECT_FALSE(is_crash(*status)) << "ended by signal " << -*status;
  EXPECT_TRUE(dir.snapshot().empty()) << "files left in the working directory";
}

INSTANTIATE_TEST_SUITE_P(Programs, HungUp, ::testing::ValuesIn(suite),
                         [](const ::testing::TestParamInfo<SuiteProgram>& p) { return std::string(p.param.name); });

}  // namespace
