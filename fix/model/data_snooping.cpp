#include "fix/model/data_snooping.hpp"

#include <algorithm>
#include <cmath>

#include "fix/model/quantiles.hpp"

namespace orbfix::least_squares {

WTest w_test(const Normal& n, const Solved& solved, const Coefficients& g, double r, double sigma) {
  WTest t;
  t.redundancy = 1.0 - quadratic_form(solved, g, g, n.size) / (sigma * sigma);
  t.v_nm = adjusted_residual(n, solved, g, r);
  if (t.redundancy > 0) t.w = t.v_nm / (sigma * std::sqrt(t.redundancy));
  return t;
}

SeriesVerdict judge_series(const Normal& n, const Solved& solved, const std::vector<SeriesShot>& shots) {
  SeriesVerdict out;
  const auto used =
      static_cast<int>(std::count_if(shots.begin(), shots.end(), [](const SeriesShot& s) { return s.used; }));
  const int others_dof = used - 1 - n.size;
  if (others_dof < 2) return out;
  const double chi2 = chi_square_of(n, solved);
  double largest = series_outlier_value;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const SeriesShot& s = shots[i];
    if (!s.used) continue;
    const WTest t = w_test(n, solved, s.g, s.residual, s.sigma);
    if (!(t.redundancy >= least_checkable_redundancy)) continue;
    const double others_sigma0 = std::sqrt(std::max(0.0, chi2 - t.w * t.w) / others_dof);
    const double scale = std::max(1.0, others_sigma0);
    const double w = std::fabs(t.w) / scale;
    if (!(w > series_outlier_value)) continue;
    out.named.push_back(SeriesOutlier{i, w, t.v_nm / t.redundancy, s.sigma * scale / std::sqrt(t.redundancy)});
    if (w > largest) {
      largest = w;
      out.left_out = i;
    }
  }
  return out;
}

}  // namespace orbfix::least_squares

namespace orbfix::solver {

std::vector<WTest> w_tests(const std::vector<Prepared>& prepared, const Solution& sol,
                           std::vector<std::size_t>& uncheckable) {
  std::vector<WTest> out;
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    if (!prepared[i].used) continue;
    WTest t = least_squares::w_test(sol.normal, sol.solved, sol.coefficients(sol.rows[i]), sol.rows[i].residual,
                                    prepared[i].sigma_nm);
    if (!(t.redundancy >= least_squares::least_checkable_redundancy)) {
      uncheckable.push_back(i);
      continue;
    }
    t.index = i;
    out.push_back(t);
  }
  return out;
}

double w_correlation(const std::vector<Prepared>& prepared, const Solution& sol, const WTest& a, const WTest& b) {
  const double q = least_squares::quadratic_form(sol.solved, sol.coefficients(sol.rows[a.index]),
                                                 sol.coefficients(sol.rows[b.index]), sol.normal.size);
  return -q / (prepared[a.index].sigma_nm * prepared[b.index].sigma_nm * std::sqrt(a.redundancy * b.redundancy));
}

double bonferroni_value(int n) { return normal_quantile(1.0 - 0.05 / (2.0 * std::max(n, 1))); }

double removal_value(int n) { return 2.0 * bonferroni_value(n); }

}  // namespace orbfix::solver
