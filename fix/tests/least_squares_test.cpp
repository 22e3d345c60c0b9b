// The least-squares core on cases worked by hand: a straight line through
// three points, the singularity rule on rows parallel or nearly so, and
// Gauss-Newton on a position observed directly from far off.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fix/model/least_squares.hpp"

namespace orbfix::least_squares {
namespace {

// y = a + b t through (-1, 1), (0, 2), (1, 4), sigma 1: N = diag(3, 2),
// b = (7, 3), so a = 7/3, b = 3/2, the residuals 1/6, -1/3, 1/6 and
// chi-square 1/6; the covariance diag(1/3, 1/2).
TEST(LeastSquares, AStraightLineThroughThreePoints) {
  Normal n;
  n.size = 2;
  const double t[] = {-1, 0, 1}, y[] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) n.add(Coefficients{1, t[i]}, y[i], 1.0);
  Solved s;
  ASSERT_TRUE(solve_normal(n, s));
  EXPECT_NEAR(s.x[0], 7.0 / 3.0, 1e-12);
  EXPECT_NEAR(s.x[1], 1.5, 1e-12);
  EXPECT_NEAR(s.inverse[0][0], 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(s.inverse[1][1], 0.5, 1e-12);
  EXPECT_NEAR(s.inverse[0][1], 0.0, 1e-12);
  EXPECT_NEAR(chi_square_of(n, s), 1.0 / 6.0, 1e-12);
  EXPECT_NEAR(adjusted_residual(n, s, Coefficients{1, 0}, 2.0), -1.0 / 3.0, 1e-12);
  // The middle point's adjusted value has variance 1/3.
  EXPECT_NEAR(quadratic_form(s, Coefficients{1, 0}, Coefficients{1, 0}, 2), 1.0 / 3.0, 1e-12);
  // Taking the last point out again leaves the line through the other two.
  n.add(Coefficients{1, 1}, 4.0, 1.0, -1.0);
  ASSERT_TRUE(solve_normal(n, s));
  EXPECT_NEAR(s.x[0], 2.0, 1e-12);
  EXPECT_NEAR(s.x[1], 1.0, 1e-12);
}

// The rule: a pivot under 1e-10 of its diagonal element is singular. Two
// rows (1, 1) and (1, 1 + e) leave the pivot e^2 / 2 against a diagonal of
// about 2: singular for e = 1e-6, solvable for e = 1e-4. The rule is
// relative, so a small but independent unknown is solvable.
TEST(LeastSquares, SingularWhenAnUnknownIsACombinationOfThoseBefore) {
  struct Case {
    Coefficients a, b;
    bool solvable;
  };
  const Case cases[] = {
      {{1, 1}, {2, 2}, false},                                    // parallel
      {{1, 0}, {3, 0}, false},                                    // the second unknown never observed
      {{1, 1}, {1, 1 + 1e-6}, false},                             // nearly parallel
      {{1, 1}, {1, 1 + 1e-4}, true},  {{1, 0}, {1, 1e-6}, true},  // small but independent
  };
  for (const Case& c : cases) {
    Normal n;
    n.add(c.a, 1.0, 1.0);
    n.add(c.b, 2.0, 1.0);
    Solved s;
    EXPECT_EQ(solve_normal(n, s), c.solvable) << c.b[1];
  }
  // A pseudo-observation makes an unobserved unknown solvable, at zero.
  Normal n;
  n.size = 3;
  n.add(Coefficients{1, 0, 0}, 1.0, 1.0);
  n.add(Coefficients{0, 1, 0}, 2.0, 1.0);
  n.add_prior(2, 0.5);
  Solved s;
  ASSERT_TRUE(solve_normal(n, s));
  EXPECT_NEAR(s.x[2], 0.0, 1e-15);
  EXPECT_NEAR(s.inverse[2][2], 0.25, 1e-15);
}

// A position observed directly (north and east offsets to a target, nm)
// from 2000 nm off: each step at most 600 nm, so four steps before it
// settles on the target; a model that gives up ends it as singular.
TEST(LeastSquares, GaussNewtonSettlesOnThePositionInStepsOfAtMost600Nm) {
  const Position target{10.0, 20.0};
  const Position start{10.0 + 2000.0 / 60.0, 20.0};
  int calls = 0;
  const auto observed = [&](const Position& at, Normal& n) {
    ++calls;
    const double c = std::cos((at.lat_n + target.lat_n) / 2.0 * std::numbers::pi / 180.0);
    n.add(Coefficients{1, 0}, (target.lat_n - at.lat_n) * 60.0, 1.0);
    n.add(Coefficients{0, 1}, (at.lon_w - target.lon_w) * 60.0 * c, 1.0);
    return true;
  };
  const Iterated it = gauss_newton(start, 2, observed);
  ASSERT_TRUE(it.converged);
  EXPECT_NEAR(it.at.lat_n, target.lat_n, 0.01 / 60.0);
  EXPECT_NEAR(it.at.lon_w, target.lon_w, 0.01 / 60.0);
  EXPECT_EQ(it.iterations, 4);  // 600 + 600 + 600 + 200 nm, then settled
  EXPECT_EQ(calls, 5);
  EXPECT_NEAR(it.solved.inverse[0][0], 1.0, 1e-12);

  const Iterated stopped = gauss_newton(start, 2, [](const Position&, Normal&) { return false; });
  EXPECT_TRUE(stopped.singular);
  EXPECT_FALSE(stopped.converged);
}

}  // namespace
}  // namespace orbfix::least_squares
