// True directions (courses, bearings, sets) as the programs print them:
// reduced to 0..360 degrees and, through display_direction, never shown as
// 360 (ORBLOXO, which prints a course due north as 360, does not use it).
// The reductions themselves are in common/angles.hpp.
#pragma once

namespace orb {

// The direction to hand to a template field with `places` decimals: reduced
// to 0..360, and 0 where the field would round it up to 360 (359.96 with one
// place prints as 0.0, as due north is 0.0 and never 360.0). The rounding is
// the template's own, half away from zero on the exact binary value.
double display_direction(double degrees, int places);

}  // namespace orb
