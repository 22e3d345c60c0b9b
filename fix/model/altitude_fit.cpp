#include "fix/model/altitude_fit.hpp"

#include "fix/model/rhumb_run.hpp"

#include <cmath>

#include "common/angles.hpp"

namespace orbfix {

namespace {

}  // namespace

Position carried(const Position& p, const UtcTime& from, const UtcTime& to, const ShipRun& run) {
  if (!run.course_deg || !run.speed_kn || *run.speed_kn == 0.0) return p;
  return rhumb_direct_wgs84(p, *run.course_deg, *run.speed_kn * seconds_between(from, to) / 3600.0);
}

std::optional<PositionFit> fit_position(const std::vector<FitShot>& shots, const std::vector<bool>& use,
                                        const Almanac& almanac, const UtcTime& ref, const Position& start,
                                        const ShipRun& run) {
  PositionFit fit;
  const std::size_t n = shots.size();
  fit.residual_min.assign(n, 0.0);
  fit.zn_deg.assign(n, 0.0);
  int used = 0;
  const least_squares::Iterated it =
      least_squares::gauss_newton(start, 2, [&](const Position& p, least_squares::Normal& eq) {
        used = 0;
        for (std::size_t i = 0; i < n; ++i) {
          const Position at = carried(p, ref, shots[i].obs.utc, run);
          const ReducedSight r = almanac.reduce(shots[i].obs, at.lat_n, at.lon_w);
          const AltitudeAzimuth a = altitude_azimuth(at, r.gha_deg, r.dec_deg);
          fit.residual_min[i] = (r.ho_deg - a.hc_deg) * 60.0;
          fit.zn_deg[i] = a.zn_deg;
          if (!use[i]) continue;
          eq.add(fit.row(i), fit.residual_min[i], 1.0 / (shots[i].sigma_min * shots[i].sigma_min));
          ++used;
        }
        return used >= 2;
      });
  if (it.singular) return std::nullopt;
  fit.p = it.at;
  fit.settled = it.converged;
  fit.normal = it.normal;
  fit.solved = it.solved;
  fit.cov_nn = it.solved.inverse[0][0];
  fit.cov_ne = it.solved.inverse[0][1];
  fit.cov_ee = it.solved.inverse[1][1];
  fit.chi2 = least_squares::chi_square_of(it.normal, it.solved);
  if (used > 2) fit.sigma0 = std::sqrt(fit.chi2 / (used - 2));
  return fit;
}

least_squares::Coefficients PositionFit::row(std::size_t i) const {
  return {orb::cosd(zn_deg[i]), orb::sind(zn_deg[i]), 0, 0, 0};
}

}  // namespace orbfix
