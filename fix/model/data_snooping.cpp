#include "fix/model/data_snooping.hpp"

#include <algorithm>
#include <cmath>

#include "fix/model/quantiles.hpp"

namespace orbfix::solver {

std::vector<WTest> w_tests(const std::vector<Prepared>& prepared, const Solution& sol,
                           std::vector<std::size_t>& uncheckable) {
  std::vector<WTest> out;
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    if (!prepared[i].used) continue;
    const double sigma2 = prepared[i].sigma_nm * prepared[i].sigma_nm;
    const auto g = sol.coefficients(sol.rows[i]);
    const double redundancy = 1.0 - least_squares::quadratic_form(sol.solved, g, g, sol.normal.size) / sigma2;
    if (!(redundancy >= least_checkable_redundancy)) {
      uncheckable.push_back(i);
      continue;
    }
    const double v = sol.adjusted_residual(sol.rows[i]);
    out.push_back(WTest{i, v / (prepared[i].sigma_nm * std::sqrt(redundancy)), redundancy, v});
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
