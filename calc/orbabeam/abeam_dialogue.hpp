// ORBABEAM: distance off an object by two bearings and the run between.
#pragma once

#include "common/console.hpp"

namespace orbabeam {

// The whole dialogue: introduction, heading, bearings and run, the two
// distances off and the abeam figures (or why there are none), then the
// closing question. Prints in the colours it finds.
void run_abeam(orb::Console& con);

}  // namespace orbabeam
