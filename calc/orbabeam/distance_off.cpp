#include "calc/orbabeam/distance_off.hpp"

#include <cmath>

#include "common/degenerate_angles.hpp"
#include "common/no_result.hpp"
#include "common/notation.hpp"

namespace orbabeam {

void Abeam::set_constants() {
  pi = orb::pi_single;
  deg_to_rad = double(pi) / 180.0;
}

// Each step is stored single, checked before the store: bearings or a run
// near the range of a single carry a step past it.
std::string_view Abeam::compute_distances() {
  using orb::store_single;
  if (double(h) - double(b1) < 0 && !store_single(double(h) + 360.0, h)) return orb::too_large_notice;
  if (!store_single(double(h) - double(b1), a1) || !store_single(180.0 - (double(h) - double(b2)), a2) ||
      !store_single(180.0 - (double(a1) + double(a2)), a3)) {
    return orb::too_large_notice;
  }
  // The angle at the object is B1 - B2: as typed, and as the rounded steps
  // give it. At 0 or 180 the sine below is 0, or only rounding.
  if (orb::parallel_directions(double(b1) - double(b2)) || orb::parallel_directions(a3)) {
    return parallel_notice;
  }
  if (!store_single(double(run) * std::sin(r(a1)) / std::sin(r(a3)), d2) ||
      !store_single(double(run) * std::sin(r(a2)) / std::sin(r(a3)), d1)) {
    return orb::too_large_notice;
  }
  return {};
}

std::string_view Abeam::compute_abeam() {
  using orb::store_single;
  k = 90;
  if (!store_single(double(h) - double(b2), g) || !store_single(180.0 - (double(g) + double(k)), w) ||
      !store_single(std::fabs(double(d2) * std::sin(r(g)) / std::sin(r(k))), abeam) ||
      !store_single(std::fabs(double(d2) * std::sin(r(w)) / std::sin(r(k))), togo)) {
    return orb::too_large_notice;
  }
  return {};
}

}  // namespace orbabeam
