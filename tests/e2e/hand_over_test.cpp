// Starting another program by name: from the menu to a second program and
// back, only from the directory of the running executable.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/menu_choice.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/screen_waits.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using orb::pty::Options;
using orb::pty::Session;
using orb::support::TempDir;

void install(const fs::path& from, const fs::path& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::permissions(to, fs::perms::owner_all);
}

// A program that leaves a mark when it runs: it must never be run.
void install_look_alike(const fs::path& dir, const fs::path& mark) {
  const fs::path script = dir / "ORBSIGHT";
  std::ofstream(script) << "#!/bin/sh\ntouch '" << mark.string() << "'\necho LOOK-ALIKE\nsleep 5\n";
  fs::permissions(script, fs::perms::owner_all);
}

Options copied_menu(const fs::path& dir) {
  Options o;
  o.program = "ORBHUB";
  o.path = (dir / "ORBHUB").string();
  return o;
}

TEST(HandOver, MenuStartsTheChosenProgramAndItReturns) {
  TempDir suite;
  install(fs::path(orb::pty::bin_dir()) / "ORBHUB", suite.path() / "ORBHUB");
  install(ORB_STAND_IN, suite.path() / "ORBSIGHT");
  Session s(copied_menu(suite.path()));
  ASSERT_TRUE(s.wait_for("to Hi-Lite"));
  s.send("\r");  // item 1 starts ORBSIGHT
  // The same process, now the other program, begun in the menu's bar
  // colours; the menu's screen was replaced without a clear in between.
  ASSERT_TRUE(orb::pty::rows_show(s, {{3, "    Stand-in started in colours 0,7"}}));
  EXPECT_EQ(s.output().find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(s.output().find("\x1b"
                            "c"),
            std::string::npos);
  EXPECT_EQ(s.output().find("\x1b[?1049h"), std::string::npos);  // no alternate screen
  EXPECT_FALSE(s.wait_exit(10ms).has_value());
  s.send("m");  // back to the menu by "orbhub"
  ASSERT_TRUE(orb::pty::menu_shown(s)) << s.screen_text();
  EXPECT_TRUE(orb::pty::rows_show(s, {{3, ""}}));
  s.send("\x1b[A\x1b[A\x1b[A\r");  // Quit to DOS
  EXPECT_EQ(s.wait_exit(), 0);
}

TEST(HandOver, LookAlikesOnPathOrInTheWorkingDirectoryAreNeverRun) {
  TempDir suite, elsewhere;
  install(fs::path(orb::pty::bin_dir()) / "ORBHUB", suite.path() / "ORBHUB");
  const fs::path mark = elsewhere.path() / "ran";
  install_look_alike(elsewhere.path(), mark);
  Options o = copied_menu(suite.path());
  o.working_directory = elsewhere.path().string();
  o.environment = {"PATH=" + elsewhere.path().string() + ":/usr/bin:/bin"};
  {
    // No ORBSIGHT beside the menu: the menu says so and carries on.
    Session s(o);
    ASSERT_TRUE(s.wait_for("to Hi-Lite"));
    s.send("\r");
    EXPECT_TRUE(s.wait_for_row(22, "ORBSIGHT"));
    s.settle(300ms);
    EXPECT_FALSE(s.wait_exit(10ms).has_value());
  }
  EXPECT_FALSE(fs::exists(mark));
  {
    // With one beside it, that one runs.
    install(ORB_STAND_IN, suite.path() / "ORBSIGHT");
    Session s(o);
    ASSERT_TRUE(s.wait_for("to Hi-Lite"));
    s.send("\r");
    EXPECT_TRUE(s.wait_for("Stand-in started"));
    EXPECT_EQ(s.screen_text().find("LOOK-ALIKE"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(mark));
}

TEST(HandOver, FailedExecRestoresTheTerminalAndSaysSo) {
  // The stand-in goes back to "orbhub", which is not beside it.
  TempDir suite;
  install(ORB_STAND_IN, suite.path() / "ORBSIGHT");
  Options o;
  o.program = "ORBSIGHT";
  o.path = (suite.path() / "ORBSIGHT").string();
  Session s(o);
  ASSERT_TRUE(s.wait_for("Press a key"));
  s.send("m");
  EXPECT_EQ(s.wait_exit(), 127);
  EXPECT_TRUE(s.wait_for("cannot start ORBHUB"));
  EXPECT_NE(s.terminal_settings().c_lflag & ICANON, 0u);
  EXPECT_TRUE(s.cursor_visible());
}

}  // namespace
