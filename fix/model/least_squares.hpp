// The one least-squares core of ORBFIX: weighted normal equations of up to
// five unknowns, their solution and inverse by Cholesky's factorisation
// with one rule for a singular or ill-conditioned matrix, the chi-square
// at the solution, and Gauss-Newton for a position on the sphere whose
// first two unknowns are its step north and east (nautical miles).
//
// Each model (the fix, the noon series, the run of shots) gives only its
// observations: for each, its design row g (the change of the computed
// value per unit of each unknown), its residual r (observed minus
// computed) and its weight w = 1/sigma^2. The normal equations are
// N = sum w g g', b = sum w g r, s = sum w r^2; the solution x = N^-1 b;
// the covariance of the unknowns N^-1 with the a-priori sigmas; the
// chi-square at the solution s - b'x (E. M. Mikhail, "Observations and
// Least Squares", 1976, ch. 5; the outlier rule on these quantities is in
// fix/model/data_snooping.hpp).
#pragma once

#include <array>
#include <functional>

#include "fix/model/sphere.hpp"

namespace orbfix {

// Iteration: the step at which the position counts as settled, the most
// steps taken, and the longest step (so a start far off cannot jump across
// the globe).
inline constexpr double settled_step_nm = 0.01;
inline constexpr int max_iterations = 50;
inline constexpr double longest_step_nm = 600.0;

}  // namespace orbfix

namespace orbfix::least_squares {

inline constexpr int most_unknowns = 5;
// A design row: the observation's coefficients of the unknowns, in order.
using Coefficients = std::array<double, most_unknowns>;

// The weighted normal equations of `size` unknowns.
struct Normal {
  int size = 2;
  double n[most_unknowns][most_unknowns] = {};
  double b[most_unknowns] = {};
  double s = 0;
  // One observation: its row `g`, residual `r` and weight (times `sign`:
  // -1 takes an observation out again).
  void add(const Coefficients& g, double r, double weight, double sign = 1.0);
  // A pseudo-observation of unknown `k` as zero with standard error
  // `sigma`: its a-priori value, adding no degree of freedom.
  void add_prior(int k, double sigma);
};

// The solution x of N x = b and N's inverse, by Cholesky's factorisation
// N = L L'. False when N is singular or nearly so: a diagonal element not
// positive, or a pivot under 1e-10 of its diagonal element (the unknown is
// then, to 1 part in 1e10, a combination of those before it), or a
// solution not finite.
struct Solved {
  double x[most_unknowns] = {};
  double inverse[most_unknowns][most_unknowns] = {};
};
bool solve_normal(const Normal& n, Solved& out);

// g' N^-1 h for the rows `g` and `h`: with h = g the variance, over the
// unit weight, of the adjusted value of an observation whose row is g;
// else the covariance of two.
double quadratic_form(const Solved& solved, const Coefficients& g, const Coefficients& h, int size);

// The residual of an observation after the adjustment: r - g' x.
double adjusted_residual(const Normal& n, const Solved& solved, const Coefficients& g, double r);

// Chi-square at the least-squares solution of `n`: s - b' N^-1 b (never
// below zero).
double chi_square_of(const Normal& n, const Solved& solved);

// Gauss-Newton for a position: from `start`, `equations(at, normal)` fills
// the normal equations (of `normal.size` unknowns, already set) at the
// trial position `at`, the first two unknowns its step north and east in
// nautical miles; false gives up (the computation was stopped). The step
// is solved, the position settled when it is under settled_step_nm, else
// moved by it (at most longest_step_nm; the latitude held inside 89.99
// degrees, the east step over the cosine of the mean latitude), at most
// max_iterations times. The result holds the normal equations and their
// solution at the final position, where `equations` was last called.
struct Iterated {
  Position at;
  bool converged = false;
  bool singular = false;  // also when the computation was given up
  int iterations = 0;
  Normal normal;
  Solved solved;
};
Iterated gauss_newton(Position start, int unknowns, const std::function<bool(const Position&, Normal&)>& equations);

}  // namespace orbfix::least_squares
