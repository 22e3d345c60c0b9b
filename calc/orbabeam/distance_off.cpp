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

std::string_view Abeam::compute_distances() {
  if (double(h) - double(b1) < 0) h = static_cast<float>(double(h) + 360.0);
  a1 = static_cast<float>(double(h) - double(b1));
  a2 = static_cast<float>(180.0 - (double(h) - double(b2)));
  a3 = static_cast<float>(180.0 - (double(a1) + double(a2)));
  // The angle at the object is B1 - B2: as typed, and as the rounded steps
  // give it. At 0 or 180 the sine below is 0, or only rounding.
  if (orb::parallel_directions(double(b1) - double(b2)) || orb::parallel_directions(a3)) {
    return parallel_notice;
  }
  d2 = static_cast<float>(double(run) * std::sin(r(a1)) / std::sin(r(a3)));
  d1 = static_cast<float>(double(run) * std::sin(r(a2)) / std::sin(r(a3)));
  if (!orb::all_finite({d1, d2})) return orb::too_large_notice;
  return {};
}

std::string_view Abeam::compute_abeam() {
  g = static_cast<float>(double(h) - double(b2));
  k = 90;
  w = static_cast<float>(180.0 - (double(g) + double(k)));
  abeam = static_cast<float>(std::fabs(double(d2) * std::sin(r(g)) / std::sin(r(k))));
  togo = static_cast<float>(std::fabs(double(d2) * std::sin(r(w)) / std::sin(r(k))));
  if (!orb::all_finite({abeam, togo})) return orb::too_large_notice;
  return {};
}

}  // namespace orbabeam
