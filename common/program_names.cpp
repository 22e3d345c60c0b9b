#include "common/program_names.hpp"

#include "common/text_value.hpp"

namespace orb {

std::optional<std::string_view> suite_program_name(std::string_view name) {
  const std::string upper = to_upper(name);
  for (const SuiteProgram& program : suite_programs) {
    if (program.name == upper) return program.name;
  }
  return std::nullopt;
}

std::string_view program_of_menu_item(int item) {
  if (item == not_on_menu) return {};
  for (const SuiteProgram& program : suite_programs) {
    if (program.menu_item == item) return program.name;
  }
  return {};
}

}  // namespace orb
