// The almanac a fix is computed with, chosen by name.
#pragma once

#include <memory>
#include <string_view>

#include "fix/ground/almanac.hpp"

namespace orbfix {

// "series" (the sight program's series and corrections) or "precise" (full
// ephemerides and the full corrections); nothing for another name.
std::unique_ptr<Almanac> make_almanac(std::string_view name);

// The almanac used when none is named.
std::string_view default_almanac_name();

}  // namespace orbfix
