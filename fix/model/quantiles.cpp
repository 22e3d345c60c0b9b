#include "fix/model/quantiles.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace orbfix {

namespace {

constexpr double tiny = 1e-300;
constexpr double epsilon = 1e-15;
constexpr int most_terms = 100000;

// The solution of f(x) = p for an increasing f on [0, infinity), by
// bisection after doubling the upper bound until it brackets p.
template <typename F>
double inverse(F f, double p) {
  double lo = 0.0, hi = 1.0;
  while (f(hi) < p && hi < 1e12) {
    lo = hi;
    hi *= 2.0;
  }
  for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
    const double mid = (lo + hi) / 2.0;
    (f(mid) < p ? lo : hi) = mid;
  }
  return (lo + hi) / 2.0;
}

// The continued fraction of the incomplete beta function, by the modified
// Lentz method.
double beta_fraction(double a, double b, double x) {
  const double qab = a + b, qap = a + 1.0, qam = a - 1.0;
  double c = 1.0;
  double d = 1.0 - qab * x / qap;
  if (std::fabs(d) < tiny) d = tiny;
  d = 1.0 / d;
  double h = d;
  // One step of the recurrence with the fraction's next term `aa`: the
  // factor it takes h by.
  const auto step = [&](double aa) {
    d = 1.0 + aa * d;
    if (std::fabs(d) < tiny) d = tiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < tiny) c = tiny;
    d = 1.0 / d;
    return d * c;
  };
  for (int m = 1; m < most_terms; ++m) {
    const double m2 = 2.0 * m;
    h *= step(m * (b - m) * x / ((qam + m2) * (a + m2)));
    const double del = step(-(a + m) * (qab + m) * x / ((a + m2) * (qap + m2)));
    h *= del;
    if (std::fabs(del - 1.0) < epsilon) break;
  }
  return h;
}

}  // namespace

double incomplete_gamma_p(double a, double x) {
  if (!(x > 0.0)) return 0.0;
  const double log_front = a * std::log(x) - x - std::lgamma(a);
  if (x < a + 1.0) {
    double term = 1.0 / a, sum = term;
    for (int n = 1; n < most_terms; ++n) {
      term *= x / (a + n);
      sum += term;
      if (std::fabs(term) < std::fabs(sum) * epsilon) break;
    }
    return std::min(1.0, sum * std::exp(log_front));
  }
  double b = x + 1.0 - a;
  double c = 1.0 / tiny;
  double d = 1.0 / b;
  double h = d;
  for (int i = 1; i < most_terms; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < tiny) d = tiny;
    c = b + an / c;
    if (std::fabs(c) < tiny) c = tiny;
    d = 1.0 / d;
    const double del = d * c;
    h *= del;
    if (std::fabs(del - 1.0) < epsilon) break;
  }
  return std::max(0.0, 1.0 - std::exp(log_front) * h);
}

double incomplete_beta(double a, double b, double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  const double front =
      std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
  if (x < (a + 1.0) / (a + b + 2.0)) return front * beta_fraction(a, b, x) / a;
  return 1.0 - front * beta_fraction(b, a, 1.0 - x) / b;
}

double chi_square_quantile(double p, int dof) {
  const double k = dof;
  return inverse([k](double x) { return incomplete_gamma_p(k / 2.0, x / 2.0); }, p);
}

double f_quantile(double p, int dof1, int dof2) {
  const double a = dof1 / 2.0, b = dof2 / 2.0, d1 = dof1, d2 = dof2;
  return inverse([=](double f) { return incomplete_beta(a, b, d1 * f / (d1 * f + d2)); }, p);
}

double normal_quantile(double p) {
  return inverse([](double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }, p);
}

double student_t_quantile(double p, int dof) {
  const double v = dof;
  return inverse([v](double t) { return 1.0 - 0.5 * incomplete_beta(v / 2.0, 0.5, v / (v + t * t)); }, p);
}

}  // namespace orbfix
