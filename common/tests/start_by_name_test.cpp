// Starting by name: where a program is looked for, and the colours handed
// over in the environment.
#include "common/start_by_name.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

// The directory of this test executable.
std::string own_directory() {
  char exe[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string path(exe, n > 0 ? static_cast<std::size_t>(n) : 0);
  return path.substr(0, path.rfind('/') + 1);
}

TEST(StartByName, ProgramsAreLookedForBesideTheRunningOne) {
  const std::string dir = own_directory();
  struct Case { const char* name; std::string path; };
  for (const Case& c : {Case{"ORBHUB", dir + "ORBHUB"}, Case{"orbhub", dir + "ORBHUB"},
                        Case{"OrbSight", dir + "ORBSIGHT"}, Case{"DRIFT", dir + "DRIFT"},
                        Case{"sh", ""}, Case{"../ORBHUB", ""}, Case{"/bin/ORBHUB", ""},
                        Case{"ORBHUB ", ""}, Case{"", ""}}) {
    EXPECT_EQ(orb::suite_program_path(c.name), c.path) << '"' << c.name << '"';
  }
}

TEST(StartByName, ColoursAreStrictlyTwoNumbersUpToFifteen) {
  using orb::Colours;
  struct Case { const char* text; std::optional<Colours> colours; };
  for (const Case& c : {Case{"0,7", Colours{0, 7}}, Case{"7,0", Colours{7, 0}}, Case{"15,15", Colours{15, 15}},
                        Case{"14,1", Colours{14, 1}}, Case{"07,01", Colours{7, 1}},
                        Case{"16,0", std::nullopt}, Case{"0,16", std::nullopt}, Case{"-1,0", std::nullopt},
                        Case{"0,7,", std::nullopt}, Case{"0,7x", std::nullopt}, Case{" 0,7", std::nullopt},
                        Case{"0", std::nullopt}, Case{"", std::nullopt}, Case{",", std::nullopt},
                        Case{"007,1", std::nullopt}, Case{"a,b", std::nullopt}}) {
    EXPECT_EQ(orb::parse_colours(c.text), c.colours) << '"' << c.text << '"';
  }
  EXPECT_EQ(orb::format_colours(Colours{0, 7}), "0,7");
  EXPECT_EQ(orb::parse_colours(orb::format_colours(Colours{14, 1})), (Colours{14, 1}));
}

TEST(StartByName, HandedOverValuesAreTakenOutOfTheEnvironment) {
  struct Case { const char* colours; const char* after_cr; orb::Colours expected; bool cr; };
  for (const Case& c : {Case{"0,7", "1", {0, 7}, true}, Case{"3,1", nullptr, {3, 1}, false},
                        Case{"99,1", "yes", {7, 0}, false}, Case{nullptr, nullptr, {7, 0}, false}}) {
    if (c.colours) ::setenv(orb::colours_variable, c.colours, 1);
    if (c.after_cr) ::setenv(orb::after_cr_variable, c.after_cr, 1);
    const orb::HandedOver h = orb::take_handed_over();
    EXPECT_EQ(h.colours, c.expected) << (c.colours ? c.colours : "none");
    EXPECT_EQ(h.after_cr, c.cr);
    EXPECT_EQ(std::getenv(orb::colours_variable), nullptr);
    EXPECT_EQ(std::getenv(orb::after_cr_variable), nullptr);
  }
}

}  // namespace
