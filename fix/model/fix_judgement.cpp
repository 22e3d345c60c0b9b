#include "fix/model/fix_judgement.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "common/angles.hpp"
#include "fix/model/quantiles.hpp"

namespace orbfix::solver {

std::optional<Consistency> consistency_of(double chi2, int used, int unknowns) {
  const int dof = used - unknowns;
  if (dof < 1) return std::nullopt;
  Consistency c;
  c.chi2 = chi2;
  c.dof = dof;
  c.sigma0 = std::sqrt(chi2 / dof);
  c.agree = chi2 <= chi_square_quantile(0.95, dof);
  return c;
}

bool azimuths_surround(std::vector<double> zn_deg) {
  if (zn_deg.size() < 3) return false;
  for (double& z : zn_deg) z = orb::to_360(z);
  std::sort(zn_deg.begin(), zn_deg.end());
  double widest = 360.0 - zn_deg.back() + zn_deg.front();
  for (std::size_t i = 1; i < zn_deg.size(); ++i) widest = std::max(widest, zn_deg[i] - zn_deg[i - 1]);
  return widest < 180.0;
}

std::optional<std::array<double, 3>> cocked_hat(const std::array<Row, 3>& rows) {
  struct Point {
    double n, e;
  };
  const auto cross = [&](const Row& a, const Row& b) -> std::optional<Point> {
    const double det = a.a_n * b.a_e - a.a_e * b.a_n;
    if (std::fabs(det) < 1e-6) return std::nullopt;
    return Point{(a.residual * b.a_e - a.a_e * b.residual) / det, (a.a_n * b.residual - a.residual * b.a_n) / det};
  };
  const auto p01 = cross(rows[0], rows[1]), p02 = cross(rows[0], rows[2]), p12 = cross(rows[1], rows[2]);
  if (!p01 || !p02 || !p12) return std::nullopt;
  const auto apart = [](const Point& a, const Point& b) { return std::hypot(a.n - b.n, a.e - b.e); };
  std::array<double, 3> sides{apart(*p01, *p02), apart(*p01, *p12), apart(*p02, *p12)};
  std::sort(sides.begin(), sides.end());
  return sides;
}

Covariance judged_covariance(const Covariance& c, const std::optional<Consistency>& consistency) {
  const bool scatter = consistency && consistency->sigma0 > 1.0;
  const double f = scatter ? consistency->sigma0 * consistency->sigma0 : 1.0;
  return Covariance{c.nn * f, c.ne * f, c.ee * f};
}

std::optional<Ellipse> judged_ellipse(const Covariance& c, const std::optional<Consistency>& consistency) {
  const bool scatter = consistency && consistency->sigma0 > 1.0;
  std::optional<Ellipse> assumed = error_ellipse(c);
  if (!scatter || !assumed) return assumed;
  const double k = std::sqrt(2.0 * f_quantile(0.95, 2, consistency->dof));
  std::optional<Ellipse> e = error_ellipse(judged_covariance(c, consistency), k);
  if (!e) return assumed;
  e->major_nm = std::max(e->major_nm, assumed->major_nm);
  e->minor_nm = std::max(e->minor_nm, assumed->minor_nm);
  e->scatter = true;
  e->k = k;
  return e;
}

bool common_error_significant(const Solution& with_common) {
  return with_common.common_variance > 0 &&
         std::fabs(with_common.common_nm) > common_error_critical * std::sqrt(with_common.common_variance);
}

namespace {

// A removal that would leave the lines crossing no better than two lines
// at 30 degrees does not single out a blunder, it only loses the fix's
// geometry: 4 det N / (trace N)^2 of the position's normal matrix is 1 for
// lines spread evenly round the compass and sin^2 of the angle for two.
bool strong_enough_without(const Solution& sol, const Prepared& p, const Row& r) {
  const double w = 1.0 / (p.sigma_nm * p.sigma_nm);
  const double nn = sol.normal.n[0][0] - w * r.a_n * r.a_n;
  const double ne = sol.normal.n[0][1] - w * r.a_n * r.a_e;
  const double ee = sol.normal.n[1][1] - w * r.a_e * r.a_e;
  const double trace = nn + ee;
  return trace > 0 && 4.0 * (nn * ee - ne * ne) / (trace * trace) >= weakest_removal_geometry;
}

const WTest* largest(const std::vector<WTest>& tests) {
  const WTest* best = nullptr;
  for (const WTest& t : tests) {
    if (!best || std::fabs(t.w) > std::fabs(best->w)) best = &t;
  }
  return best;
}

// The suspects' removals solved in full (Gauss-Newton from `start`),
// for residuals too gross for the linear tests.
struct GrossRanking {
  std::optional<Solution> best;       // the removal leaving the least chi-square
  std::size_t index = 0;              // its sight
  std::vector<std::size_t> agreeing;  // the suspects whose removal leaves sights that agree, best first
};

GrossRanking rank_gross(const Model& m, std::vector<Prepared>& prepared, Position start,
                        const std::vector<WTest>& tests, const WTest& largest_w) {
  std::vector<WTest> suspects;
  for (const WTest& t : tests) {
    if (std::fabs(t.w) >= gross_suspect_ratio * std::fabs(largest_w.w)) suspects.push_back(t);
  }
  std::sort(suspects.begin(), suspects.end(),
            [](const WTest& a, const WTest& b) { return std::fabs(a.w) > std::fabs(b.w); });
  if (suspects.size() > gross_suspects) suspects.resize(gross_suspects);
  GrossRanking out;
  std::vector<std::pair<double, std::size_t>> agreeing;
  const int remaining = used_count(prepared) - 1;
  for (const WTest& t : suspects) {
    prepared[t.index].used = false;
    Solution trial = solve(m, prepared, start);
    prepared[t.index].used = true;
    if (trial.singular) continue;
    const std::optional<Consistency> test = consistency_of(trial.chi2, remaining);
    if (test && test->agree) agreeing.emplace_back(trial.chi2, t.index);
    if (!out.best || trial.chi2 < out.best->chi2) {
      out.index = t.index;
      out.best = std::move(trial);
    }
  }
  std::sort(agreeing.begin(), agreeing.end());
  for (const auto& a : agreeing) out.agreeing.push_back(a.second);
  return out;
}

// Whether the judging goes on to another round (a sight was removed) or
// has its verdict.
enum class Round { again, done };

// Round the horizon a common error is told from the position: the fix
// allowing for one when the error is significant and, when a removal is
// offered, explains the sights no worse than it.
std::optional<Solution> common_round_the_horizon(const Model& m, const std::vector<Prepared>& prepared,
                                                 const Solution& plain, bool removal_offered, double removal_chi2) {
  Solution c = solve(m, prepared, plain.fix, true);
  if (c.singular || !common_error_significant(c)) return std::nullopt;
  if (removal_offered && !(c.chi2 <= removal_chi2)) return std::nullopt;
  return c;
}

// Inside a half-circle a common error is barely told from a shift of the
// fix: the fix allowing for one, when it explains the sights no worse than
// the removal or leaves them agreeing.
std::optional<Solution> common_within_half_circle(const Model& m, const std::vector<Prepared>& prepared,
                                                  const Solution& plain, int used, double removal_chi2) {
  Solution c = solve(m, prepared, plain.fix, true);
  const std::optional<Consistency> c_test = consistency_of(c.chi2, used, 3);
  if (c.singular || !(c.chi2 <= removal_chi2 || (c_test && c_test->agree))) return std::nullopt;
  return c;
}

// A residual too gross for the linear tests: the suspects' removals solved
// in full; two that each leave agreeing sights are ambiguous.
Round gross_round(const Model& m, std::vector<Prepared>& prepared, Position start, const std::vector<WTest>& tests,
                  const WTest& best, Verdict& out) {
  const GrossRanking g = rank_gross(m, prepared, start, tests, best);
  if (g.agreeing.size() >= 2) {
    out.ambiguous = g.agreeing;
    return Round::done;
  }
  if (!g.best || !(g.best->chi2 < out.plain.chi2)) {
    out.stands_out.push_back(best);
    return Round::done;
  }
  prepared[g.index].used = false;
  out.plain = *g.best;
  out.removed.push_back(g.index);
  return Round::again;
}

// The tests beyond `critical` added to `stands_out`, largest |w| first.
void add_beyond(std::vector<WTest>& stands_out, const std::vector<WTest>& tests, double critical) {
  for (const WTest& t : tests) {
    if (std::fabs(t.w) > critical) stands_out.push_back(t);
  }
  std::sort(stands_out.begin(), stands_out.end(),
            [](const WTest& a, const WTest& b) { return std::fabs(a.w) > std::fabs(b.w); });
}

// The sights the largest test cannot be told from: a test nearly as large,
// or one closely correlated with it.
std::vector<std::size_t> alike_of(const std::vector<Prepared>& prepared, const Solution& plain,
                                  const std::vector<WTest>& tests, const WTest& best) {
  std::vector<std::size_t> alike;
  for (const WTest& t : tests) {
    if (t.index == best.index) continue;
    if (std::fabs(t.w) >= ambiguous_w_ratio * std::fabs(best.w) ||
        std::fabs(w_correlation(prepared, plain, best, t)) > ambiguous_correlation) {
      alike.push_back(t.index);
    }
  }
  return alike;
}

// The largest test's sight removed, when the geometry left allows it and
// the fix without it explains the rest better; otherwise it stands out.
Round remove_best(const Model& m, std::vector<Prepared>& prepared, Position start, const WTest& best, Verdict& out) {
  if (out.removed.size() >= most_removals ||
      !strong_enough_without(out.plain, prepared[best.index], out.plain.rows[best.index])) {
    out.stands_out.push_back(best);
    return Round::done;
  }
  const WTest removed = best;
  prepared[removed.index].used = false;
  Solution trial = solve(m, prepared, start);
  if (trial.singular || !(trial.chi2 < out.plain.chi2)) {
    prepared[removed.index].used = true;
    out.stands_out.push_back(removed);
    return Round::done;
  }
  out.plain = std::move(trial);
  out.removed.push_back(removed.index);
  return Round::again;
}

// One round of the judging of the sights in use at `out.plain`.
Round judge_round(const Model& m, std::vector<Prepared>& prepared, Position start, Verdict& out) {
  const int used = used_count(prepared);
  const bool surround = azimuths_surround(used_azimuths(prepared, out.plain));
  const std::optional<Consistency> test = consistency_of(out.plain.chi2, used);
  out.uncheckable.clear();
  std::vector<std::size_t> uncheckable;
  const std::vector<WTest> tests = test ? w_tests(prepared, out.plain, uncheckable) : std::vector<WTest>{};
  out.uncheckable = uncheckable;
  const bool snooped = test && (used >= always_snooped || !test->agree);
  const WTest* best = largest(tests);
  const double removal_chi2 = best ? std::max(0.0, out.plain.chi2 - best->w * best->w) : out.plain.chi2;
  // The common error is tested first, and preferred to a removal that
  // explains the sights no better.
  if (surround && used >= 4) {
    if (auto c = common_round_the_horizon(m, prepared, out.plain, snooped && best, removal_chi2)) {
      out.common = std::move(*c);
      return Round::done;
    }
  }
  if (!snooped || !best || std::fabs(best->w) <= bonferroni_value(used) || used < 4) return Round::done;
  // Before a sight is named, the fix allowing for a common error.
  if (!surround) {
    if (auto c = common_within_half_circle(m, prepared, out.plain, used, removal_chi2)) {
      out.common = std::move(*c);
      return Round::done;
    }
  }
  if (used < always_snooped && std::fabs(best->v_nm) > gross_residual_nm && out.removed.size() < most_removals) {
    return gross_round(m, prepared, start, tests, *best, out);
  }
  if (std::fabs(best->w) <= removal_value(used)) {
    add_beyond(out.stands_out, tests, bonferroni_value(used));
    return Round::done;
  }
  const std::vector<std::size_t> alike = alike_of(prepared, out.plain, tests, *best);
  if (!alike.empty()) {
    out.ambiguous.push_back(best->index);
    out.ambiguous.insert(out.ambiguous.end(), alike.begin(), alike.end());
    return Round::done;
  }
  return remove_best(m, prepared, start, *best, out);
}

}  // namespace

std::vector<double> used_azimuths(const std::vector<Prepared>& prepared, const Solution& sol) {
  std::vector<double> zn;
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    if (prepared[i].used) zn.push_back(sol.rows[i].zn);
  }
  return zn;
}

int used_count(const std::vector<Prepared>& prepared) {
  return static_cast<int>(std::count_if(prepared.begin(), prepared.end(), [](const Prepared& p) { return p.used; }));
}

Verdict judge_sights(const Model& m, std::vector<Prepared>& prepared, Position start, Solution plain) {
  Verdict out;
  out.plain = std::move(plain);
  while (!m.stopped() && judge_round(m, prepared, start, out) == Round::again) {
  }
  return out;
}

}  // namespace orbfix::solver
