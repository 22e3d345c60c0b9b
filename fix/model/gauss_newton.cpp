#include "fix/model/gauss_newton.hpp"

#include <cmath>

#include "common/angles.hpp"
#include "fix/model/rhumb_run.hpp"

namespace orbfix::solver {

namespace {

least_squares::Coefficients coefficients_of(const Unknowns& unknowns, const Row& r) {
  least_squares::Coefficients g{r.a_n, r.a_e, 0, 0, 0};
  std::size_t k = 2;
  if (unknowns.common) g[k++] = 1.0;
  if (unknowns.run) {
    g[k++] = r.a_course;
    g[k++] = r.a_speed;
  }
  return g;
}

}  // namespace

Position Model::at_sight(const Position& fix, const Prepared& p) const {
  if (!carried(p)) return fix;
  return rhumb_direct_wgs84(fix, course, speed * p.run_hours);
}

Row row_at(const Model& m, const Position& fix, const Prepared& p) {
  const Position at = m.at_sight(fix, p);
  const ReducedSight rs = m.almanac.reduce(p.log->obs, at.lat_n, at.lon_w);
  const AltitudeAzimuth aa = altitude_azimuth(at, rs.gha_deg, rs.dec_deg);
  Row r;
  r.reduced = rs;
  r.zn = aa.zn_deg;
  // An east step of the fix is an east step of the carried position scaled
  // by the ratio of the parallels' cosines.
  const double c_at = orb::cosd(at.lat_n);
  const double scale = c_at > 1e-9 ? orb::cosd(fix.lat_n) / c_at : 1.0;
  r.a_n = orb::cosd(aa.zn_deg);
  r.a_e = orb::sind(aa.zn_deg) * scale;
  r.residual = (rs.ho_deg - aa.hc_deg) * 60.0;
  if (m.carried(p)) {
    // The sight's position is the fix plus d u(C), d = speed x run (signed);
    // with the course C + dC and the speed (1 + ds) times the given one it
    // moves by d (ds u(C) + dC u'(C)), which changes Hc by its component
    // toward the body.
    const double d = m.speed * p.run_hours;
    const double off = (aa.zn_deg - m.course) * orb::degree;
    r.a_speed = d * std::cos(off);
    r.a_course = d * std::sin(off);
  }
  return r;
}

least_squares::Coefficients Solution::coefficients(const Row& r) const { return coefficients_of(unknowns, r); }

double Solution::adjusted_residual(const Row& r) const {
  return least_squares::adjusted_residual(normal, solved, coefficients(r), r.residual);
}

Solution solve(const Model& m, const std::vector<Prepared>& prepared, Position start, bool common) {
  Solution s;
  s.rows.resize(prepared.size());
  s.unknowns = Unknowns{common, m.running};
  const least_squares::Iterated it =
      least_squares::gauss_newton(start, s.unknowns.count(), [&](const Position& at, least_squares::Normal& eq) {
        if (m.stopped()) return false;
        for (std::size_t i = 0; i < prepared.size(); ++i) {
          if (!prepared[i].used) continue;
          s.rows[i] = row_at(m, at, prepared[i]);
          eq.add(coefficients_of(s.unknowns, s.rows[i]), s.rows[i].residual,
                 1.0 / (prepared[i].sigma_nm * prepared[i].sigma_nm));
        }
        if (s.unknowns.run) {
          eq.add_prior(eq.size - 2, m.course_sigma_rad);
          eq.add_prior(eq.size - 1, m.speed_sigma);
        }
        return true;
      });
  s.fix = it.at;
  s.converged = it.converged;
  s.singular = it.singular;
  s.iterations = it.iterations;
  if (s.singular) return s;
  s.normal = it.normal;
  s.solved = it.solved;
  s.covariance = Covariance{it.solved.inverse[0][0], it.solved.inverse[0][1], it.solved.inverse[1][1]};
  s.common_nm = common ? it.solved.x[2] : 0.0;
  s.common_variance = common ? it.solved.inverse[2][2] : 0.0;
  s.chi2 = least_squares::chi_square_of(it.normal, it.solved);
  return s;
}

}  // namespace orbfix::solver
