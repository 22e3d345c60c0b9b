#include "common/degenerate_angles.hpp"

#include <cmath>

#include "common/angles.hpp"

namespace orb {

bool at_pole(double latitude) { return std::fabs(std::fabs(latitude) - 90.0) < degenerate_angle; }

bool parallel_directions(double difference) {
  return std::fabs(line_direction_difference(difference, 0.0)) < degenerate_angle;
}

}  // namespace orb
