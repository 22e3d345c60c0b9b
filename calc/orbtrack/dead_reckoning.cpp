#include "calc/orbtrack/dead_reckoning.hpp"

#include <cmath>

#include "common/angles.hpp"
#include "common/degenerate_angles.hpp"
#include "common/no_result.hpp"
#include "common/notation.hpp"

namespace orbtrack {

namespace {

// Due east or west: a course cosine this close to 0 (about 0.0057 degree
// either side of 90 and 270) is taken as 0.
constexpr double due_east_west = 0.0001;

// At a pole, or beyond one: no Mercator position, and a parallel of
// latitude that is a point.
bool pole_on_track(float latitude) { return orb::at_pole(latitude) || std::fabs(latitude) > 90.0f; }

}  // namespace

void Track::set_constants() {
  ecc = 0.0824834f;
  pi = orb::pi_single;
  deg_to_rad = double(pi) / 180.0;
  rad_to_deg = 180.0 / double(pi);
}

void Track::convert_entries() {
  lat1 = orb::packed_to_decimal(lat1);
  lo1 = orb::packed_to_decimal(lo1);
}

float Track::meridional_factor(float phi) const {
  const auto s = static_cast<float>(std::sin(r(phi)));
  const Rect p = polar_to_rect(1.0f, phi);
  const auto a = static_cast<float>(double(p.x) / (double(p.y) + 1.0));
  const auto b = static_cast<float>(double(s) * double(ecc));
  const auto c = static_cast<float>(1.0 - double(b));
  const auto d = static_cast<float>(double(c) / (double(b) + 1.0));
  const float g = std::pow(d, static_cast<float>(double(ecc) / 2.0));
  return static_cast<float>(double(a) / double(g));
}

Rect Track::polar_to_rect(float rho, float angle) const {
  return Rect{static_cast<float>(double(rho) * std::cos(r(angle))),
              static_cast<float>(double(rho) * std::sin(r(angle)))};
}

float Track::rect_to_polar(Rect p) const {
  auto a = static_cast<float>(double(std::atan(static_cast<float>(double(p.y) / double(p.x)))) * rad_to_deg);
  if (p.x < 0 && p.y > 0) a = static_cast<float>(180.0 + double(a));
  if (p.x < 0 && p.y < 0) a = static_cast<float>(180.0 + double(a));
  if (p.x > 0 && p.y < 0) a = static_cast<float>(360.0 + double(a));
  return a;
}

void Track::mercator_sailing() {
  lat2 = static_cast<float>(std::cos(r(course)) * double(dist) / 60.0 + double(lat1));
  if (pole_on_track(lat2)) return;
  const float q2 = meridional_factor(lat2);
  const float q1 = meridional_factor(lat1);
  const auto ratio = static_cast<float>(double(q1) / double(q2));
  const float m = std::log(ratio);
  d_lo = static_cast<float>(std::tan(r(course)) * double(m) * rad_to_deg);
  lo2 = static_cast<float>(double(lo1) - double(d_lo));
}

bool Track::parallel_sailing() {
  lat2 = lat1;
  float dep = 0;
  // Near a pole the change of longitude of a vast distance runs past the
  // range of a single: checked before each store.
  if (!orb::store_single(std::sin(r(course)) * double(dist) / 60.0, dep) ||
      !orb::store_single(double(dep) / std::cos(r(lat2)), d_lo) ||
      !orb::store_single((double(d_lo) - double(lo1)) * -1.0, t)) {
    return false;
  }
  lo2 = rect_to_polar(polar_to_rect(1.0f, t));
  return true;
}

std::string_view Track::compute_position() {
  cc = static_cast<float>(std::cos(r(course)));
  if (cc >= -due_east_west && cc <= due_east_west) cc = 0;
  if (pole_on_track(lat1)) return pole_notice;
  if (cc != 0) {
    mercator_sailing();
    // Close to the south pole the meridional factor divides by zero.
    if (pole_on_track(lat2) || !orb::all_finite({lat2, lo2})) return pole_notice;
    lo2 = wrap_longitude(lo2);
  } else {
    if (!parallel_sailing()) return orb::too_large_notice;
  }
  return {};
}

float wrap_longitude(float longitude) {
  const auto wrapped = static_cast<float>(orb::to_180(double(longitude)));
  return wrapped == -180.0f ? 180.0f : wrapped;
}

}  // namespace orbtrack
