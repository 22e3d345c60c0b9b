#include "common/program_names.hpp"

#include "common/text_value.hpp"

namespace orb {

std::optional<std::string_view> suite_program_name(std::string_view name) {
  const std::string upper = to_upper(name);
  for (std::string_view program : suite_programs) {
    if (program == upper) return program;
  }
  return std::nullopt;
}

}  // namespace orb
