// A ship's position at one moment fitted to sextant altitudes taken from it
// as it runs: the sights of a noon series, or any set of altitudes of one
// or more bodies.
//
// Each shot's position is the fitted position P (at the moment `ref`)
// carried along the rhumb line of the run to the shot's time (stationary
// without a run). Gauss-Newton on the altitude residuals r = Ho - Hc
// (nautical miles = minutes of arc) by the least-squares core
// (fix/model/least_squares.hpp): Hc and Zn are computed afresh on the
// sphere at each trial position, a step (north dn, east de) of P changes
// Hc by cos Zn dn + sin Zn de (the shot's design row), the weights are
// 1/sigma^2, and the iteration runs until the step is under
// settled_step_nm. The covariance of P is N^-1 with the a-priori sigmas,
// and sigma0^2 = chi2 / (n - 2) the scatter against them.
// Latitudes degrees north positive, longitudes degrees west positive.
#pragma once

#include <optional>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/least_squares.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix {

// The course (true degrees) and speed (knots) made good; both or neither
// (stationary).
struct ShipRun {
  std::optional<double> course_deg;
  std::optional<double> speed_kn;
};

// Where the ship that is at `p` at `from` is at `to` on its run.
Position carried(const Position& p, const UtcTime& from, const UtcTime& to, const ShipRun& run);

// One altitude and its standard error, minutes of arc.
struct FitShot {
  Observation obs;
  double sigma_min = 1.0;
};

struct PositionFit {
  Position p;                                 // at the fit's moment
  bool settled = false;                       // the step came under 0.01 nm
  double cov_nn = 0, cov_ne = 0, cov_ee = 0;  // nm^2, north and east, a-priori
  double chi2 = 0;                            // of the used shots, at the least-squares solution
  std::optional<double> sigma0;               // from three shots on
  std::vector<double> residual_min;           // every shot's Ho - Hc at the fit, used or not
  std::vector<double> zn_deg;                 // every shot's azimuth there
  least_squares::Normal normal;               // the used shots' normal equations at the fit
  least_squares::Solved solved;               // and their solution
  // Shot i's design row at the fit: cos Zn, sin Zn.
  [[nodiscard]] least_squares::Coefficients row(std::size_t i) const;
};

// The fit of the shots with `use[i]` true (two at least, with azimuths
// that differ) at the moment `ref`, starting from `start`. Nothing when the
// normal equations are singular (every used azimuth along one line), by
// the core's rule.
std::optional<PositionFit> fit_position(const std::vector<FitShot>& shots, const std::vector<bool>& use,
                                        const Almanac& almanac, const UtcTime& ref, const Position& start,
                                        const ShipRun& run);

}  // namespace orbfix
