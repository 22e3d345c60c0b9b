// Directions and angles reduced to one turn: true directions (courses,
// bearings, sets) as the programs print them, reduced to 0..360 degrees;
// through display_direction they never show as 360 (ORBLOXO, which prints
// a course due north as 360, does not use it); longitudes and their
// differences reduced to (-180, 180].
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

// An angle in degrees, any finite value, reduced to -180 < result <= 180
// (190 gives -170, -180 gives 180, -0 gives 0).
double angle_180(double degrees);

// The difference lo1 - lo2 of two longitudes in degrees (west positive),
// reduced to -180 < result <= 180: the shorter way round, across the 180th
// meridian where that is shorter, positive when lo2 lies to the east of
// lo1 (179 W to 179 E gives -2). Each longitude is brought within one turn
// before the subtraction, so no difference of two large values overflows.
double longitude_difference(double lo1, double lo2);

}  // namespace orb
