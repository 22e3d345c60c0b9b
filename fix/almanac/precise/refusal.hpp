// The one error the precise almanac reports: an input it will not compute
// with (a moment outside 1900..2100, UT1 - UTC beyond 0.9 s, a body it does
// not know). The message is a sentence for the navigator; a command prints
// it and ends with status 2.
#pragma once

#include "fix/ground/almanac.hpp"

namespace orbfix::precise {

using Refusal = AlmanacRefusal;

}  // namespace orbfix::precise
