// The registry of the suite's programs: one table (programs.inc) gives each
// program's name and the menu item that starts it. The names are the only names that a program can be started by.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orb {

struct SuiteProgram {
  std::string_view name;
  int menu_item;  // 1.. on the menu; not_on_menu when the menu does not offer it
};

inline constexpr int not_on_menu = 0;

inline constexpr auto suite_programs = std::to_array<SuiteProgram>({
#include "common/programs.inc"
});

// The suite's own spelling of a name given in any case; nothing for a name
// that is not one of the suite's programs.
std::optional<std::string_view> suite_program_name(std::string_view name);

// The program that menu item `item` starts; empty for an item that starts
// none.
std::string_view program_of_menu_item(int item);

}  // namespace orb
