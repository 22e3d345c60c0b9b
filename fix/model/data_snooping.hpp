// The one outlier rule of ORBFIX, for the fix, the noon series and the run
// of shots: Baarda's data snooping on a least-squares solution
// (fix/model/least_squares.hpp).
//
// The statistic. Each used observation's w-test
//   w_i = v_i / (sigma_i sqrt(r_ii)),
// v_i its residual after the adjustment, sigma_i its a-priori standard
// error and r_ii = 1 - g_i' N^-1 g_i / sigma_i^2 its redundancy number (the
// part of its own error that shows in its residual); v_i / r_ii is its residual
// from the fit of the others and sigma_i / sqrt(r_ii) that residual's
// standard error, so w_i is that residual in its own standard errors. The
// correlation of two w-tests is -g_i' N^-1 g_j / (sigma_i sigma_j
// sqrt(r_ii r_jj)) (W. Baarda, "A testing procedure for use in geodetic
// networks", Netherlands Geodetic Commission, Publications on Geodesy 2(5),
// 1968; P. J. G. Teunissen, "Testing Theory", Delft, 2000, ch. 4). Leaving
// observation i out lowers chi-square by exactly w_i^2 (the rank-one
// downdate of the normal equations), so the largest |w| is also the best
// single removal, and the others' scatter is
//   s0_(i)^2 = (chi2 - w_i^2) / (n - 1 - k),  k unknowns.
// An observation whose redundancy number is under
// least_checkable_redundancy cannot be checked by the others and is not
// judged. Residuals in nautical miles (minutes of arc), w dimensionless.
//
// The fix (fix/model/fix_judgement.hpp): sights of different bodies, each
// with its stated sigma, judged with that sigma, w as above. A sight is
// named beyond bonferroni_value(n) and left out beyond removal_value(n),
// only the largest |w| and only while the chi-square test fails (always
// from 50 sights on); removals repeat, each followed by a new solution,
// while four sights or more are used, at most ten; sights whose w-tests
// cannot be told apart are named and none left out. These values hold the
// alarms on consistent sights at the stated sigma to their rates, and keep
// sights merely twice as noisy as stated. (The report's note of a kept
// sight whose own residual exceeds 3 standard errors is a note on the
// residual, not a test.)
//
// The series (the noon fit, fix/days_work/noon_sight.hpp; the run of
// shots, fix/model/shot_run.hpp): shots of one body minutes apart share
// the sea and the horizon, so together they may scatter more than their
// stated sigma, and what they show of it is all there is to judge one of
// them by. Each shot's w-test is therefore taken with
//   sigma'_i = sigma_i max(1, s0_(i)),
// the larger of the stated sigma and the others' own scatter (the fit's
// scatter with the shot in would be inflated by the very shot judged);
// so |w'_i| = |w_i| / max(1, s0_(i)). A shot is named beyond
// series_outlier_value (3, which for the 4 to 20 shots of a series lies
// near the Bonferroni value, 2.50 to 3.02, while the scatter floor already
// keeps a rough sea's shots), and the largest named is left out, one at
// most: a series is a curve held by few shots, and a second removal would
// leave it held by the shots that agree best rather than by the series.
// The rule starts from k + 3 shots (five for the noon fit's two unknowns,
// four for the run's one), so that the others keep two degrees of freedom
// to measure their scatter with.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "fix/model/gauss_newton.hpp"

namespace orbfix::least_squares {

// An observation's test at a solution.
struct WTest {
  std::size_t index = 0;  // the observation's, as its caller counts them
  double w = 0;
  double redundancy = 0;  // r_ii, 0..1
  double v_nm = 0;        // the residual after the adjustment
};

// Below this redundancy number an observation's error hardly shows in its
// own residual: the others cannot check it.
inline constexpr double least_checkable_redundancy = 0.1;

// The w-test of the observation with row `g`, residual `r` (at the point
// the normal equations `n` were formed) and a-priori standard error
// `sigma`, at their solution `solved`; its index 0.
WTest w_test(const Normal& n, const Solved& solved, const Coefficients& g, double r, double sigma);

// A shot of a series as the rule sees it.
struct SeriesShot {
  Coefficients g{};
  double residual = 0;  // at the point the normal equations were formed
  double sigma = 1;     // a-priori
  bool used = true;
};
// A shot beyond the series' value: its index into the shots, |w'|, its
// residual from the fit of the others and that residual's standard error
// sigma'_i / sqrt(r_ii).
struct SeriesOutlier {
  std::size_t index = 0;
  double w = 0;
  double others_residual = 0;
  double others_sigma = 0;
};
struct SeriesVerdict {
  std::vector<SeriesOutlier> named;  // in the shots' order
  std::optional<std::size_t> left_out;
};
inline constexpr double series_outlier_value = 3.0;
// The series' rule on the used `shots` of the normal equations `n` solved
// by `solved`.
SeriesVerdict judge_series(const Normal& n, const Solved& solved, const std::vector<SeriesShot>& shots);

}  // namespace orbfix::least_squares

namespace orbfix::solver {

using least_squares::WTest;

// The w-tests of the used sights at `sol` (rows, normal equations and
// their solution at the fix), indexed into `prepared`, those with
// r_ii >= least_checkable_redundancy; the others' indices into
// `uncheckable`.
std::vector<WTest> w_tests(const std::vector<Prepared>& prepared, const Solution& sol,
                           std::vector<std::size_t>& uncheckable);

// The correlation of the w-tests of sights `a` and `b` at `sol`.
double w_correlation(const std::vector<Prepared>& prepared, const Solution& sol, const WTest& a, const WTest& b);

// The critical values for `n` used sights: Bonferroni's two-sided normal
// point for n tests at 5 % overall, z(1 - 0.05 / (2 n)), above which a
// sight is named; and twice it, above which a sight is left out, strict
// enough that sights twice as noisy as assumed are kept.
double bonferroni_value(int n);
double removal_value(int n);

}  // namespace orbfix::solver
