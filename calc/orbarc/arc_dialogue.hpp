// ORBARC: great-circle distance and initial course.
#pragma once

#include "common/console.hpp"

namespace orbarc {

// The whole dialogue: introduction, the two positions, the distance and the
// course (or, in place of the course, why there is none), then the closing
// question.
// Prints in the colours it finds.
void run_arc(orb::Console& con);

}  // namespace orbarc
