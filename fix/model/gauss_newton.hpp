// The fix's model for the least-squares core (fix/model/least_squares.hpp):
// each sight's row of the linearised altitude equation at a trial
// position, with two unknowns (the step north and east) or three (with an
// error common to every altitude), and the run's course and speed errors
// as two more for a running fix.
#pragma once

#include <functional>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/ellipse.hpp"
#include "fix/model/least_squares.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix::solver {

// A sight as the iteration sees it.
struct Prepared {
  const LoggedSight* log = nullptr;
  double run_hours = 0;  // from the fix time to the sight's time (negative: earlier)
  double sigma_nm = 1;   // the sight's own standard error (the run's is a parameter of the model)
  bool used = true;
};

// The vessel's motion between the sights, and the standard errors of the
// course (radians) and of the speed (a fraction of it) made good.
struct Model {
  const Almanac& almanac;
  bool running = false;
  double course = 0;
  double speed = 0;
  double course_sigma_rad = 0;
  double speed_sigma = 0;

  // True when the vessel was elsewhere at the sight's time than at the fix time.
  [[nodiscard]] bool carried(const Prepared& p) const { return running && p.run_hours != 0.0; }
  // True when the computation is to give up (asked once a step).
  [[nodiscard]] bool stopped() const { return stop && stop(); }
  std::function<bool()> stop;
  // Where the vessel was at the sight's time when it is at `fix` at the fix time.
  [[nodiscard]] Position at_sight(const Position& fix, const Prepared& p) const;
};

// One sight's equation at a trial fix: residual = a_n dn + a_e de (+ c)
// (+ a_course dC + a_speed ds), nautical miles; dC the course's error
// (radians) and ds the speed's (a fraction), both zero for a sight at the
// fix time.
struct Row {
  double a_n = 0, a_e = 0;  // change of Hc, nm, per nm of the fix north and east
  double a_course = 0;      // change of Hc, nm, per radian of course error
  double a_speed = 0;       // change of Hc, nm, per unit of relative speed error
  double residual = 0;      // observed minus computed, nm
  double zn = 0;
  ReducedSight reduced;  // the sight reduced where the vessel was at its time
};

Row row_at(const Model& m, const Position& fix, const Prepared& p);

// The unknowns of the normal equations: the fix's step north and east,
// then an error common to every altitude, then the course's and the
// speed's errors (observed as zero with their standard errors: two
// pseudo-observations, so they add no degree of freedom).
struct Unknowns {
  bool common = false;
  bool run = false;
  [[nodiscard]] int count() const { return 2 + (common ? 1 : 0) + (run ? 2 : 0); }
};

struct Solution {
  Position fix;
  bool converged = false;
  bool singular = false;  // also when the computation was stopped
  Covariance covariance;  // of the position, a-priori sigmas
  double common_nm = 0;   // the common error (three unknowns), nm = minutes of arc
  double common_variance = 0;
  double chi2 = 0;  // sum of the squared residuals over sigma at `fix`
  int iterations = 0;
  std::vector<Row> rows;  // at `fix`, one per prepared sight (empty rows for those not used)
  Unknowns unknowns;
  least_squares::Normal normal;  // the normal equations at `fix`
  least_squares::Solved solved;  // and their solution
  // A row's coefficients of these unknowns; its residual after the adjustment.
  [[nodiscard]] least_squares::Coefficients coefficients(const Row& r) const;
  [[nodiscard]] double adjusted_residual(const Row& r) const;
};

// Gauss-Newton (least_squares::gauss_newton) on the altitude residuals of
// the used sights from `start`, weights 1/sigma^2: each step recomputes
// every Hc and Zn on the sphere at the trial position (carried along the
// run to the sight's time for a running fix), solves the weighted normal equations for the step north and east (with
// `common`, the error common to every altitude; for a running fix, the course's and speed's errors too, linearised at
// the given run, with their a-priori sigmas as pseudo-observations) and moves the position, until the step is under
// settled_step_nm. The covariance is the inverse of the normal matrix with the a-priori sigmas.
Solution solve(const Model& m, const std::vector<Prepared>& prepared, Position start, bool common = false);

}  // namespace orbfix::solver
