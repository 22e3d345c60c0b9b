#include "calc/orbloxo/rhumb.hpp"

#include <cmath>

#include "common/notation.hpp"

namespace orbloxo {

RhumbConstants rhumb_constants() {
  const double pi = double(orb::pi_single);
  return RhumbConstants{pi, pi / 180.0, 0.081995945};
}

double meridional_term(double latitude, const RhumbConstants& k) {
  const double sd = std::sin(latitude * k.deg_to_rad);
  const double a = (latitude - std::floor(latitude / 360.0) * 360.0) * k.deg_to_rad;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const double t1 = c / (1.0 + s);
  const double t2 = (1.0 - sd * k.ecc) / (s * k.ecc + 1.0);
  const double t3 = std::pow(t2, k.ecc / 2.0);
  return t1 / t3;
}

bool latitude_within_poles(double latitude, const RhumbConstants& k) {
  if (!(std::fabs(latitude) < 90.0)) return false;
  const double term = meridional_term(latitude, k);
  return std::isfinite(term) && term > 0.0;
}

namespace {

double course_of(const RhumbLine& r, double rad_per_deg) {
  const double x = r.dlo_rad;
  const double y = r.dmp;
  if (y == 0.0 || x == 0.0) {
    if (r.dlat == 0.0 && r.dlon < 0.0) return 270.0;
    if (r.dlat == 0.0 && r.dlon > 0.0) return 90.0;
    if (r.dlon == 0.0 && r.dlat > 0.0) return 360.0;
    if (r.dlon == 0.0 && r.dlat < 0.0) return 180.0;
    if (r.dlat == 0.0 && r.dlon == 0.0) return 0.0;  // the same point
    // A difference too small to show in the meridional parts or in the
    // radians: steer by the other.
    if (y == 0.0) return x > 0.0 ? 90.0 : 270.0;
    return y > 0.0 ? 360.0 : 180.0;
  }
  const double c = std::atan(x / y) * 1.0 / rad_per_deg;
  if (y > 0.0 && x > 0.0) return c;
  if (y < 0.0 && x > 0.0) return 180.0 - std::fabs(c);
  if (y < 0.0 && x < 0.0) return std::fabs(c) + 180.0;
  return 360.0 - std::fabs(c);
}

}  // namespace

RhumbLine rhumb_line(double lat1, double lo1, double lat2, double lo2, const RhumbConstants& k) {
  RhumbLine r;
  r.dlat = lat2 - lat1;
  r.dlon = angle_difference(lo1, lo2);
  const double term2 = meridional_term(lat2, k);
  const double term1 = meridional_term(lat1, k);
  r.dmp = std::log(term1 / term2);
  r.dlo_rad = orb::asin_via_atan(std::sin(r.dlon * k.deg_to_rad / 2.0)) / (90.0 * k.deg_to_rad) * k.pi;
  r.course = course_of(r, k.deg_to_rad);
  double d = 0;
  if (r.dlat == 0.0 || r.dmp == 0.0) {
    d = std::cos(lat1 * k.deg_to_rad) * r.dlon;  // along the parallel
  } else if (r.dlon == 0.0) {
    d = r.dlat;
  } else {
    d = r.dlat / std::cos(r.course * k.deg_to_rad);
  }
  r.dist = std::fabs(d) * 60.0;
  return r;
}

}  // namespace orbloxo
