// ORBCROSS: the latitude at which a great circle crosses a given meridian.
#pragma once

#include "common/console.hpp"

namespace orbcross {

// The whole dialogue: introduction, departure, destination and the
// intermediate longitude, the latitude there (or why there is none), then
// the closing question. Prints in the colours it finds.
void run_cross(orb::Console& con);

}  // namespace orbcross
