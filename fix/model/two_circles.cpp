#include "fix/model/two_circles.hpp"

#include <algorithm>
#include <cmath>

#include "common/angles.hpp"

namespace orbfix::solver {

namespace {

struct Vec {
  double x, y, z;
};
Vec unit(const Position& p) {
  const double la = p.lat_n * orb::degree, lo = -p.lon_w * orb::degree;
  return Vec{std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo), std::sin(la)};
}
Position position_of(const Vec& v) {
  const double r = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (!(r > 0)) return {};
  return Position{std::asin(std::clamp(v.z / r, -1.0, 1.0)) / orb::degree, orb::to_180(-orb::atan2d(v.y, v.x))};
}

}  // namespace

bool circles_meet(const SightAtDr& a, const SightAtDr& b) {
  const double ra = (90.0 - a.ho_deg) * 60.0, rb = (90.0 - b.ho_deg) * 60.0;
  const double apart = great_circle_inverse(Position{a.dec_deg, a.gha_deg}, Position{b.dec_deg, b.gha_deg}).distance_nm;
  return !(apart > ra + rb || apart < std::fabs(ra - rb));
}

std::optional<Position> second_crossing(const Model& m, const std::vector<Prepared>& prepared, const Position& fix,
                                        const Position& gp_a, const Position& gp_b) {
  const Vec g1 = unit(gp_a), g2 = unit(gp_b), f = unit(fix);
  Vec n{g1.y * g2.z - g1.z * g2.y, g1.z * g2.x - g1.x * g2.z, g1.x * g2.y - g1.y * g2.x};
  const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (len <= 1e-12) return std::nullopt;
  n = Vec{n.x / len, n.y / len, n.z / len};
  const double d = f.x * n.x + f.y * n.y + f.z * n.z;
  const Position mirrored = position_of(Vec{f.x - 2 * d * n.x, f.y - 2 * d * n.y, f.z - 2 * d * n.z});
  const Solution other = solve(m, prepared, mirrored);
  if (!other.converged || other.singular) return std::nullopt;
  const double apart = great_circle_inverse(other.fix, fix).distance_nm;
  if (apart <= 0.1 || apart > 100.0) return std::nullopt;
  return other.fix;
}

}  // namespace orbfix::solver
