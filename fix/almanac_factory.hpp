// The almanac a fix is computed with, chosen by name.
#pragma once

#include <memory>
#include <string_view>

#include "fix/almanac.hpp"

namespace orbfix {

// "series" or "precise"; nothing for another name. Until the precise
// almanac is linked in, "precise" gives the series almanac (whose name()
// then tells the report which one was used).
std::unique_ptr<Almanac> make_almanac(std::string_view name);

// The almanac used when none is named.
std::string_view default_almanac_name();

}  // namespace orbfix
