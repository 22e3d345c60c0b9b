// Hand-over: a program starts only the suite's own executables from its own
// directory. Look-alikes in the working directory or first on PATH, odd
// environment variables and command-line arguments change nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/reliability/suite_table.hpp"
#include "tests/support/piped_run.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using namespace orb::reliability;
using namespace orb::support;
namespace fs = std::filesystem;

// A shell script that, when run under any name, leaves a file saying so in
// the directory it lies in.
void plant_look_alike(const fs::path& dir, const std::string& name) {
  const fs::path script = dir / name;
  {
    std::ofstream out(script);
    out << "#!/bin/sh\necho ran > \"$(dirname \"$0\")/look-alike-ran-$(basename \"$0\")\"\n";
  }
  fs::permissions(script, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

bool any_look_alike_ran(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().rfind("look-alike-ran-", 0) == 0) return true;
  }
  return false;
}

// Look-alikes of every suite name, in both spellings, in the working
// directory and in a directory put first on PATH (with "." after it).
struct Planted {
  TempDir work, path_dir;
  std::vector<std::string> environment;
  Planted() {
    for (const SuiteProgram& p : suite) {
      std::string lower(p.name);
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (const std::string& n : {std::string(p.name), lower}) {
        plant_look_alike(work.path(), n);
        plant_look_alike(path_dir.path(), n);
      }
    }
    environment = plain_environment();
    for (std::string& e : environment) {
      if (e.rfind("PATH=", 0) == 0) e = "PATH=" + path_dir.path().string() + ":.:" + e.substr(5);
    }
    // Variables a careless program might consult to find its programs.
    const std::string here = path_dir.path().string();
    for (const std::string& v : {"ORBHUB=" + here + "/ORBHUB", "ORBSIGHT=" + here + "/ORBSIGHT", "ORB_BIN_DIR=" + here,
                                 "ORB_DIR=" + here, "SHELL=" + here + "/ORBHUB", "PWD=" + here, "OLDPWD=" + here}) {
      environment.push_back(v);
    }
  }
  bool ran() const { return any_look_alike_ran(work.path()) || any_look_alike_ran(path_dir.path()); }
};

class MenuStarts : public ::testing::TestWithParam<SuiteProgram> {};

// The menu starts each item's program from its own directory: the real
// program's first screen follows the menu's, and no look-alike runs.
TEST_P(MenuStarts, TheSuitesOwnProgramAndNoLookAlike) {
  const SuiteProgram p = GetParam();
  ASSERT_TRUE(suite_executable_exists("ORBHUB")) << "ORBHUB is not built";
  Planted planted;
  PipedOptions options;
  options.working_directory = planted.work.path().string();
  options.environment = planted.environment;
  const std::string keys = std::string(static_cast<std::size_t>(p.menu_item - 1), 'P') + "\r";
  const PipedRun run = run_piped(suite_executable("ORBHUB"), keys, options);
  ASSERT_FALSE(run.timed_out);
  EXPECT_FALSE(planted.ran()) << "a look-alike " << p.name << " was started";
  const std::vector<std::string> screens = screens_of(run.output);
  ASSERT_TRUE(suite_executable_exists(std::string(p.name))) << p.name << " is not built";
  ASSERT_EQ(screens.size(), 2u) << run.output;
  EXPECT_NE(screens[0].find("Celestial Navigation"), std::string::npos);
  EXPECT_NE(screens[1].find(orb::testing::first_screen(p.name)), std::string::npos) << screens[1];
  EXPECT_EQ(run.status, 1) << "the started program ends at the end of its input";
}

INSTANTIATE_TEST_SUITE_P(Items, MenuStarts, ::testing::ValuesIn(menu_programs()),
                         [](const ::testing::TestParamInfo<SuiteProgram>& p) { return test_name(p.param.name); });

// Keys typed ahead in one write go on into the started program: the menu
// takes the Enter that chooses its first item, the sight program the date.
TEST(TypeAhead, GoesOnIntoTheStartedProgram) {
  TempDir work;  // no stored date: the sight program asks for one
  orb::pty::Options o;
  o.program = "ORBHUB";
  o.working_directory = work.path().string();
  orb::pty::Session s(o);
  ASSERT_TRUE(s.wait_for("to Hi-Lite"));
  s.send("\r06/15/1991\r");
  ASSERT_TRUE(s.wait_for("Is this the correct Date? 06/15/1991")) << s.screen_text();
  EXPECT_EQ(s.row(1), " Enter Date mm/dd/yyyy  06/15/1991");
  EXPECT_EQ(s.screen_text().find("Celestial Navigation"), std::string::npos);
}

class NoCommandLine : public ::testing::TestWithParam<SuiteProgram> {};

// Arguments given to a program are not read: the run is byte for byte the
// run without them.
TEST_P(NoCommandLine, ArgumentsChangeNothing) {
  const SuiteProgram p = GetParam();
  ASSERT_TRUE(suite_executable_exists(std::string(p.name))) << p.name << " is not built";
  for (const std::string& input : {std::string(), std::string("1\r")}) {
    TempDir plain_dir, args_dir;
    PipedOptions plain;
    plain.working_directory = plain_dir.path().string();
    plain.environment = plain_environment();
    PipedOptions with_args = plain;
    with_args.working_directory = args_dir.path().string();
    with_args.arguments = {"ORBHUB", "--help", "-c", "StoDate.dat", "/bin/sh"};
    const PipedRun a = run_piped(suite_executable(std::string(p.name)), input, plain);
    const PipedRun b = run_piped(suite_executable(std::string(p.name)), input, with_args);
    EXPECT_EQ(a.output, b.output) << p.name;
    EXPECT_EQ(a.status, b.status) << p.name;
    EXPECT_EQ(plain_dir.snapshot(), args_dir.snapshot()) << p.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, NoCommandLine, ::testing::ValuesIn(programs_without_arguments()),
                         [](const ::testing::TestParamInfo<SuiteProgram>& p) { return test_name(p.param.name); });

}  // namespace
