// The w-tests of data snooping worked by hand on four lines at Zn 000, 090,
// 180 and 270 (sigma 1 nm): the normal matrix 2 I, each line's redundancy
// number 1 - 1/2 = 1/2. With the north line 10' high the fix moves 5 nm
// north, the north and south lines are left 5 nm each (the others 0), so
// w = 5 / sqrt(1/2) = 7.07 for both, and their w-tests correlate fully:
// opposite lines cannot be told apart.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "fix/model/data_snooping.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/tests/fix_fixture.hpp"

namespace orbfix::testing {
namespace {

std::vector<LoggedSight> compass_sights(double north_error_min) {
  return {logged(2, "N", at(0, 0), 30 + north_error_min / 60, 0, 0), logged(3, "E", at(0, 1), 30, 0, 0),
          logged(4, "S", at(0, 2), 30, 0, 0), logged(5, "W", at(0, 3), 30, 0, 0)};
}

TEST(DataSnooping, RedundancyNumbersAndWTestsOfFourLinesRoundTheCompass) {
  const FixedAlmanac a = compass_bodies();
  const std::vector<LoggedSight> sights = compass_sights(10);
  std::vector<solver::Prepared> prepared;
  for (const LoggedSight& s : sights) prepared.push_back(solver::Prepared{&s, 0, 1, true});
  const solver::Model m{a, false, 0, 0, 0, 0, {}};
  const solver::Solution sol = solver::solve(m, prepared, Position{0, 0});
  ASSERT_FALSE(sol.singular);
  EXPECT_NEAR(sol.fix.lat_n * 60, 5.0, 0.05);
  std::vector<std::size_t> uncheckable;
  const std::vector<solver::WTest> w = solver::w_tests(prepared, sol, uncheckable);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_TRUE(uncheckable.empty());
  const double expected[] = {5 / std::sqrt(0.5), 0, 5 / std::sqrt(0.5), 0};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(w[i].redundancy, 0.5, 0.01) << i;
    EXPECT_NEAR(std::fabs(w[i].w), expected[i], 0.05) << i;
  }
  EXPECT_NEAR(std::fabs(solver::w_correlation(prepared, sol, w[0], w[2])), 1.0, 0.01);
  EXPECT_NEAR(solver::w_correlation(prepared, sol, w[0], w[1]), 0.0, 0.01);
  // Four tests at 5 % overall: the normal point 1 - 0.05 / 8, 2.498; twice
  // it to leave a sight out.
  EXPECT_NEAR(solver::bonferroni_value(4), 2.498, 0.001);
  EXPECT_NEAR(solver::removal_value(4), 4.996, 0.002);
}

TEST(DataSnooping, OppositeLinesAreNamedTogetherAndNeitherLeftOut) {
  const FixedAlmanac a = compass_bodies();
  const FixResult fix = compute_fix(compass_sights(10), a, {});
  ASSERT_TRUE(fix.has_fix);
  ASSERT_EQ(fix.ambiguous.size(), 1u);
  std::vector<int> group = fix.ambiguous.front();
  std::sort(group.begin(), group.end());
  EXPECT_EQ(group, (std::vector<int>{2, 4}));
  for (const SightResult& s : fix.sights) EXPECT_TRUE(s.used) << s.line;
  // The scatter ellipse on 2 degrees of freedom (k = sqrt(2 F(2, 2)) =
  // sqrt 38) holds the truth 5 nm off.
  ASSERT_TRUE(fix.ellipse95 && fix.ellipse95->scatter);
  EXPECT_NEAR(fix.ellipse95->k, std::sqrt(38.0), 1e-3);
  EXPECT_TRUE(inside_ellipse(fix, 0, 0));
}

// The series' rule worked by hand on a run of one unknown (every row 1,
// sigma 1). Offsets 0, 0, 0, 0, 6: the mean 1.2, the last shot's residual
// 4.8 with redundancy 4/5, w = 4.8 / sqrt(0.8) = 5.37; without it the
// others agree exactly (scatter 0, so sigma' = 1): named and left out, 6'
// from the others' fit with standard error 1 / sqrt(0.8). The others have
// w = -1.2 / sqrt(0.8) = -1.34, scaled down further by the scatter the
// sixth leaves among them (sqrt(27 / 3) = 3). Offsets 3, -3, 3, -3, 8:
// w = 6.4 / sqrt(0.8) = 7.16 against the stated sigma, but the others
// scatter by sqrt(36 / 3) = 3.46, so w' = 2.07: kept. With three shots
// the others have one degree of freedom: no shot is judged.
TEST(DataSnooping, TheSeriesRuleJudgesAShotByTheOthersScatter) {
  struct Case {
    std::vector<double> offsets;
    std::optional<std::size_t> left_out;
    double w;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 6}, 4, 4.8 / std::sqrt(0.8)},
      {{3, -3, 3, -3, 8}, std::nullopt, 0},
      {{0, 0, 30}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    least_squares::Normal n;
    n.size = 1;
    std::vector<least_squares::SeriesShot> shots;
    for (double e : c.offsets) {
      n.add(least_squares::Coefficients{1.0}, e, 1.0);
      shots.push_back(least_squares::SeriesShot{{1.0}, e, 1.0, true});
    }
    least_squares::Solved s;
    ASSERT_TRUE(least_squares::solve_normal(n, s));
    const least_squares::SeriesVerdict v = least_squares::judge_series(n, s, shots);
    EXPECT_EQ(v.left_out, c.left_out) << c.offsets.back();
    if (!c.left_out) {
      EXPECT_TRUE(v.named.empty()) << c.offsets.back();
      continue;
    }
    ASSERT_EQ(v.named.size(), 1u);
    EXPECT_NEAR(v.named[0].w, c.w, 1e-9);
    EXPECT_NEAR(v.named[0].others_residual, 6.0, 1e-9);
    EXPECT_NEAR(v.named[0].others_sigma, 1.0 / std::sqrt(0.8), 1e-9);
  }
}

}  // namespace
}  // namespace orbfix::testing
