#include "fix/model/least_squares.hpp"

#include <algorithm>
#include <cmath>

#include "common/angles.hpp"

namespace orbfix::least_squares {

void Normal::add(const Coefficients& g, double r, double weight, double sign) {
  const double w = sign * weight;
  const auto k = static_cast<std::size_t>(size);
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = 0; j < k; ++j) n[i][j] += w * g[i] * g[j];
    b[i] += w * g[i] * r;
  }
  s += w * r * r;
}

void Normal::add_prior(int k, double sigma) { n[k][k] += 1.0 / (sigma * sigma); }

bool solve_normal(const Normal& eq, Solved& out) {
  const int k = eq.size;
  // N = L L', then N^-1 = L'^-1 L^-1 column by column.
  double l[most_unknowns][most_unknowns] = {};
  for (int j = 0; j < k; ++j) {
    double d = eq.n[j][j];
    for (int m = 0; m < j; ++m) d -= l[j][m] * l[j][m];
    if (!std::isfinite(d) || !(eq.n[j][j] > 0) || !(d > 1e-10 * eq.n[j][j])) return false;
    l[j][j] = std::sqrt(d);
    for (int i = j + 1; i < k; ++i) {
      double v = eq.n[i][j];
      for (int m = 0; m < j; ++m) v -= l[i][m] * l[j][m];
      l[i][j] = v / l[j][j];
    }
  }
  for (int c = 0; c < k; ++c) {
    double y[most_unknowns] = {};
    for (int i = 0; i < k; ++i) {
      double v = i == c ? 1.0 : 0.0;
      for (int m = 0; m < i; ++m) v -= l[i][m] * y[m];
      y[i] = v / l[i][i];
    }
    for (int i = k - 1; i >= 0; --i) {
      double v = y[i];
      for (int m = i + 1; m < k; ++m) v -= l[m][i] * out.inverse[m][c];
      out.inverse[i][c] = v / l[i][i];
    }
  }
  for (int i = 0; i < k; ++i) {
    out.x[i] = 0;
    for (int j = 0; j < k; ++j) out.x[i] += out.inverse[i][j] * eq.b[j];
    if (!std::isfinite(out.x[i])) return false;
  }
  return true;
}

double quadratic_form(const Solved& solved, const Coefficients& g, const Coefficients& h, int size) {
  const auto k = static_cast<std::size_t>(size);
  double q = 0;
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = 0; j < k; ++j) q += g[i] * solved.inverse[i][j] * h[j];
  }
  return q;
}

double adjusted_residual(const Normal& n, const Solved& solved, const Coefficients& g, double r) {
  double v = r;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n.size); ++i) v -= g[i] * solved.x[i];
  return v;
}

double chi_square_of(const Normal& n, const Solved& solved) {
  double fitted = 0;
  for (int i = 0; i < n.size; ++i) fitted += n.b[i] * solved.x[i];
  return std::max(0.0, n.s - fitted);
}

Iterated gauss_newton(Position start, int unknowns, const std::function<bool(const Position&, Normal&)>& equations) {
  Iterated it;
  it.at = start;
  for (it.iterations = 0; it.iterations <= max_iterations; ++it.iterations) {
    Normal eq;
    eq.size = unknowns;
    Solved solved;
    if (!equations(it.at, eq) || !solve_normal(eq, solved)) {
      it.singular = true;
      return it;
    }
    it.normal = eq;
    it.solved = solved;
    double dn = solved.x[0], de = solved.x[1];
    const double step = std::hypot(dn, de);
    if (step < settled_step_nm) {
      it.converged = true;
      return it;
    }
    if (it.iterations == max_iterations) break;
    if (step > longest_step_nm) {
      dn *= longest_step_nm / step;
      de *= longest_step_nm / step;
    }
    const double lat = std::clamp(it.at.lat_n + dn / 60.0, -89.99, 89.99);
    const double c = orb::cosd((lat + it.at.lat_n) / 2.0);
    it.at.lon_w = orb::to_180(it.at.lon_w - de / 60.0 / std::max(c, 1e-6));
    it.at.lat_n = lat;
  }
  return it;
}

}  // namespace orbfix::least_squares
