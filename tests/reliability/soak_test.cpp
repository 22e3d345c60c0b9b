// A soak of hand-overs in one pseudo-terminal: the menu starts each program
// in turn, the program runs its dialogue and hands back to the menu, lap
// after lap. Open files and memory of the running program stay level, and
// the menu's screen is whole at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tests/reliability/dialogues.hpp"
#include "tests/reliability/suite_table.hpp"
#include "tests/support/menu_choice.hpp"
#include "tests/support/piped_run.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/repeat.hpp"
#include "tests/support/screen_waits.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/terminal_checks.hpp"

namespace {

using namespace std::chrono_literals;
using namespace orb::reliability;
using namespace orb::support;

constexpr int minimum_hand_overs = 200;

struct Range {
  long low = 0, high = 0;
  bool seen = false;
  void add(long v) {
    low = seen ? std::min(low, v) : v;
    high = seen ? std::max(high, v) : v;
    seen = true;
  }
};

using orb::support::repeat;

TEST(Soak, HandOversKeepFilesAndMemoryLevel) {
  ASSERT_TRUE(suite_executable_exists("ORBHUB")) << "ORBHUB is not built";
  // The programs of the menu, each with its first dialogue that ends at the
  // menu.
  struct Visit {
    const SuiteProgram* program;
    const Scenario* scenario;
  };
  std::vector<Visit> visits;
  for (const SuiteProgram& p : suite) {
    if (p.menu_item == orb::not_on_menu) continue;
    ASSERT_TRUE(suite_executable_exists(std::string(p.name))) << p.name << " is not built";
    for (const Scenario& s : scenarios()) {
      if (s.program == p.name && s.hands_over_to_menu) {
        visits.push_back({&p, &s});
        break;
      }
    }
  }
  ASSERT_FALSE(visits.empty()) << "no program to start";

  TempDir dir;
  for (const auto& [name, content] : visits.front().scenario->files) dir.write(name, content);
  for (const Visit& v : visits) {
    for (const auto& [name, content] : v.scenario->files) dir.write(name, content);
  }
  orb::pty::Options o;
  o.program = "ORBHUB";
  o.working_directory = dir.path().string();
  orb::pty::Session s(o);

  Range menu_files, menu_memory;
  std::map<std::string, Range> program_files, program_memory;
  int hand_overs = 0, lap = 0;
  while (hand_overs < minimum_hand_overs) {
    const Visit& v = visits[static_cast<std::size_t>(lap++) % visits.size()];
    SCOPED_TRACE("lap " + std::to_string(lap) + ", " + std::string(v.program->name));
    ASSERT_TRUE(s.wait_for("Celestial Navigation")) << s.screen_text();
    s.settle(30ms);
    menu_files.add(open_file_count(s.pid()));
    menu_memory.add(resident_kib(s.pid()));

    s.send(std::string(static_cast<std::size_t>(v.program->menu_item - 1), 'P') + "\r");
    ++hand_overs;
    bool first = true;
    for (const Step& step : v.scenario->steps) {
      ASSERT_TRUE(s.wait_for(step.expect)) << "no \"" << step.expect << "\":\n" << s.screen_text();
      if (first) {
        s.settle(30ms);
        program_files[std::string(v.program->name)].add(open_file_count(s.pid()));
        program_memory[std::string(v.program->name)].add(resident_kib(s.pid()));
        first = false;
      }
      s.send(step.answer);
    }
    ++hand_overs;  // back to the menu
  }
  ASSERT_TRUE(orb::pty::menu_shown(s)) << s.screen_text();

  std::cout << "soak: " << hand_overs << " hand-overs in " << lap << " laps over " << visits.size() << " programs\n"
            << "  menu: open files " << menu_files.low << ".." << menu_files.high << ", resident " << menu_memory.low
            << ".." << menu_memory.high << " KiB\n";
  for (const auto& [name, files] : program_files) {
    std::cout << "  " << name << ": open files " << files.low << ".." << files.high << ", resident "
              << program_memory[name].low << ".." << program_memory[name].high << " KiB\n";
  }

  EXPECT_EQ(menu_files.low, menu_files.high) << "open files of the menu changed";
  EXPECT_LE(menu_memory.high - menu_memory.low, 1024) << "resident memory of the menu grew";
  for (const auto& [name, files] : program_files) {
    EXPECT_EQ(files.low, files.high) << "open files of " << name << " changed";
    EXPECT_LE(program_memory[name].high - program_memory[name].low, 1024) << "memory of " << name << " grew";
  }

  // The menu as it is drawn at its start, nothing left over from the
  // programs around it.
  std::vector<orb::pty::RowText> menu_rows{
      {4, std::string(21, ' ') + "╔" + repeat("═", 31) + "╗"},
      {6, std::string(21, ' ') + "║   Celestial Navigation     " + std::string(3, ' ') + "║"},
      {16, std::string(21, ' ') + "║   Quit to DOS              " + std::string(3, ' ') + "║"},
      {20, std::string(21, ' ') + "╚" + repeat("═", 31) + "╝"}};
  for (int r : {1, 2, 3, 21, 22, 23, 24, 25}) menu_rows.push_back({r, ""});
  EXPECT_TRUE(orb::pty::rows_show(s, menu_rows));
  EXPECT_EQ(s.cell(6, 23).bg_index, 7) << "the bar stands on the first item";
  EXPECT_EQ(s.cell(7, 23).bg_index, 4);

  // And the suite can still be left.
  s.send("\x1b[A\x1b[A\x1b[A\r");
  const std::optional<int> status = s.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(settings_difference(fresh_terminal_settings(), s.terminal_settings()), "");
}

}  // namespace
