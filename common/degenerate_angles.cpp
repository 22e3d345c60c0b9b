#include "common/degenerate_angles.hpp"

#include <cmath>

namespace orb {

bool at_pole(double latitude) { return std::fabs(std::fabs(latitude) - 90.0) < degenerate_angle; }

bool parallel_directions(double difference) {
  const double rest = std::fmod(std::fabs(difference), 180.0);
  return rest < degenerate_angle || 180.0 - rest < degenerate_angle;
}

}  // namespace orb
