// The names of the suite's programs: the only names that a program can be
// started by.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orb {

inline constexpr std::array<std::string_view, 12> suite_programs{
    "ORBHUB", "ORBSIGHT", "ORBFIND", "ORBPACE", "ORBLOXO", "ORBMEET",
    "ORBTRACK", "ORBARC", "ORBABEAM", "ORBCROSS", "DRIFT", "ORBFIX"};

// The suite's own spelling of a name given in any case; nothing for a name
// that is not one of the suite's programs.
std::optional<std::string_view> suite_program_name(std::string_view name);

}  // namespace orb
