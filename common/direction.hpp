// True directions (courses, bearings, sets) as the programs print them:
// reduced to 0..360 degrees, and never shown as 360.
#pragma once

namespace orb {

// A direction in degrees, any value, reduced to 0 <= result < 360
// (-90 gives 270, 450 gives 90, -0 gives 0).
double direction_0_360(double degrees);

// The direction to hand to a template field with `places` decimals: reduced
// to 0..360, and 0 where the field would round it up to 360 (359.96 with one
// place prints as 0.0, as due north is 0.0 and never 360.0). The rounding is
// the template's own, half away from zero on the exact binary value.
double display_direction(double degrees, int places);

}  // namespace orb
