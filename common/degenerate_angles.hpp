// Positions and directions at which a calculator's formula has no single
// answer: a point at a pole (every meridian meets there) and two directions
// that are equal or opposite (their lines never cross, or are one line).
// The single-precision steps of the calculators cannot tell an angle from
// these cases when it lies closer than `degenerate_angle` to them.
#pragma once

namespace orb {

// Degrees. 0.0001 degree is a third of a second of arc, about 11 metres on
// the earth; angles held in single precision near 360 are only good to a
// few hundred-thousandths of a degree.
inline constexpr double degenerate_angle = 0.0001;

// Whether a latitude in degrees (north positive) lies within
// degenerate_angle of either pole. Latitudes beyond +-90 are not at a pole.
[[nodiscard]] bool at_pole(double latitude);

// Whether a difference of two directions in degrees (any size, either
// sign) lies within degenerate_angle of a multiple of 180: the two
// directions are equal or opposite.
[[nodiscard]] bool parallel_directions(double difference);

}  // namespace orb
