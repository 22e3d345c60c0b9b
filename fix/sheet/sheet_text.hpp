// The plotting sheet's own texts beside its angles (which are the
// formatter family's, fix/text/angle_text.hpp).
#pragma once

#include <string>

#include "fix/ground/utc_time.hpp"

namespace orbfix {

// The date of a moment as "1991-06-15".
std::string sheet_date_text(const UtcTime& t);

}  // namespace orbfix
