#include "fix/model/fix_solver.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "common/angles.hpp"
#include "fix/model/body_search.hpp"
#include "fix/model/fix_judgement.hpp"
#include "fix/model/fix_warnings.hpp"
#include "fix/model/gauss_newton.hpp"
#include "fix/model/quantiles.hpp"
#include "fix/model/residual_trend.hpp"
#include "fix/model/rhumb_run.hpp"
#include "fix/model/sight_doubts.hpp"
#include "fix/model/sight_reduction.hpp"
#include "fix/model/sight_round.hpp"
#include "fix/model/two_circles.hpp"
#include "fix/model/verdict_words.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

using solver::Model;
using solver::Prepared;
using solver::Solution;

// A stationary fix from sights spanning longer than this is warned of,
// and its residuals' trend in time tested.
constexpr double stationary_span_s = 30.0 * 60.0;
// A used sight's residual beyond this many standard errors is named: a
// note on the residual beside the outlier rule's tests
// (fix/model/data_snooping.hpp), not one of them.
constexpr double named_residual_sigmas = 3.0;
// A sight left out with a residual beyond this (minutes of arc) may be of
// another body: the catalogue is searched within this many of its sigmas.
constexpr double wrong_body_residual_min = 30.0;
constexpr double wrong_body_sigmas = 3.0;

// Each sight's line at its own DR and at the fix time, into `out.sights`;
// the sights as the iteration sees them.
std::vector<Prepared> sight_lines(const std::vector<LoggedSight>& sights, const std::vector<bool>& in_use,
                                  const std::vector<SightAtDr>& at_dr, const FixOptions& options, FixResult& out) {
  std::vector<Prepared> prepared;
  prepared.reserve(sights.size());
  out.sights.reserve(sights.size());
  for (std::size_t i = 0; i < sights.size(); ++i) {
    const LoggedSight& s = sights[i];
    Prepared p;
    p.log = &s;
    p.used = in_use[i];
    p.run_hours = seconds_between(out.fix_utc, s.obs.utc) / 3600.0;
    const SightAtDr& dr = at_dr[i];
    SightResult r;
    r.line = s.line;
    r.run_of = s.run_of;
    r.utc = s.obs.utc;
    r.body = s.obs.body;
    r.limb = s.obs.limb;
    r.hs_deg = s.obs.hs_deg;
    r.dr_lat_n = s.lat_n;
    r.dr_lon_w = s.lon_w;
    r.ho_deg = r.ho_at_dr_deg = dr.ho_deg;
    r.zn_deg = dr.zn_deg;
    r.intercept_nm = dr.intercept_nm;
    // The line at the fix time: the DR carried from the sight's time.
    const Position ap =
        out.running ? rhumb_direct_wgs84(Position{s.lat_n, s.lon_w}, out.course_deg, -out.speed_kn * p.run_hours)
                    : Position{s.lat_n, s.lon_w};
    r.ap_lat_n = ap.lat_n;
    r.ap_lon_w = ap.lon_w;
    r.ap_zn_deg = r.zn_deg;
    r.ap_intercept_nm = r.intercept_nm;
    r.run_nm = out.running ? std::fabs(out.speed_kn * p.run_hours) : 0.0;
    r.run_course_deg = p.run_hours <= 0 ? out.course_deg : orb::to_360(out.course_deg + 180.0);
    r.advanced = r.run_nm > 0;
    r.sigma_nm = advanced_sigma_nm(s.sigma_min, r.run_nm, out.course_deg, r.zn_deg, options.course_sigma_deg,
                                   options.speed_sigma_pct / 100.0);
    r.used = p.used;
    r.older = !p.used;
    p.sigma_nm = s.sigma_min;
    out.sights.push_back(r);
    prepared.push_back(p);
  }
  return prepared;
}

// The computed altitude, degrees, of a sight at the fix `fix`.
double hc_at(const Model& m, const Position& fix, const Prepared& p) {
  const solver::Row r = solver::row_at(m, fix, p);
  return r.reduced.ho_deg - r.residual / 60.0;
}

// Sights whose body is below the horizon (lower than lowest_seen_altitude_deg) where
// the ship was: first at the DR, then at the fix from the other sights,
// until the verdict settles (three passes at most). They are not used, and
// named.
void below_the_horizon(const Model& m, std::vector<Prepared>& prepared, const Position& dr, FixResult& out) {
  std::vector<std::size_t> round;
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    if (prepared[i].used) round.push_back(i);
  }
  std::vector<bool> low(prepared.size(), false);
  std::vector<double> hc(prepared.size(), 0.0);
  Position at = dr;
  bool at_fix = false;
  for (int pass = 0; pass < 3 && !m.stopped(); ++pass) {
    bool changed = false, any = false;
    for (std::size_t i : round) {
      hc[i] = hc_at(m, at, prepared[i]);
      const bool l = hc[i] < lowest_seen_altitude_deg;
      changed = changed || l != low[i];
      low[i] = l;
      any = any || l;
    }
    if (!any || (pass > 0 && !changed)) break;
    for (std::size_t i : round) prepared[i].used = !low[i];
    if (solver::used_count(prepared) < 2) break;
    const Solution others = solver::solve(m, prepared, dr);
    if (others.singular) break;
    at = others.fix;
    at_fix = true;
  }
  for (std::size_t i : round) {
    prepared[i].used = !low[i];
    if (!low[i]) continue;
    out.sights[i].used = false;
    out.sights[i].below_horizon = true;
    out.warnings.push_back(below_horizon_words(out.sights[i], hc[i], at_fix));
  }
}

// The fix's shift for +1' on every used altitude, from the normal
// equations of `sol`: N^-1 sum w g.
CommonErrorSensitivity sensitivity_of(const std::vector<Prepared>& prepared, const Solution& sol) {
  const auto k = static_cast<std::size_t>(sol.normal.size);
  double b[least_squares::most_unknowns] = {};
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    if (!prepared[i].used) continue;
    const auto g = sol.coefficients(sol.rows[i]);
    const double w = 1.0 / (prepared[i].sigma_nm * prepared[i].sigma_nm);
    for (std::size_t j = 0; j < k; ++j) b[j] += w * g[j];
  }
  double dn = 0, de = 0;
  for (std::size_t j = 0; j < k; ++j) {
    dn += sol.solved.inverse[0][j] * b[j];
    de += sol.solved.inverse[1][j] * b[j];
  }
  CommonErrorSensitivity e;
  e.nm_per_min = std::hypot(dn, de);
  e.toward_deg = orb::to_360(orb::atan2d(de, dn));
  return e;
}

CommonError common_error_of(const Solution& c, std::optional<bool> significant) {
  CommonError e;
  e.min = c.common_nm;
  e.sigma_min = std::sqrt(c.common_variance);
  e.significant = significant;
  e.lat_n = c.fix.lat_n;
  e.lon_w = c.fix.lon_w;
  return e;
}

// The adjusted residuals of the used sights at `sol` against their times:
// the trend of a stationary round.
std::optional<Trend> trend_of(const std::vector<Prepared>& prepared, const Solution& sol) {
  std::vector<double> hours, residuals, sigmas;
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    if (!prepared[i].used) continue;
    const double v = sol.adjusted_residual(sol.rows[i]);
    hours.push_back(prepared[i].run_hours);
    residuals.push_back(v);
    sigmas.push_back(prepared[i].sigma_nm);
  }
  return residual_trend(hours, residuals, sigmas);
}

// The judging of the fix (fix/model/fix_judgement.hpp) into the result:
// the sights left out, named or unjudged, the common error, the
// consistency test and the ellipse, with their warnings. `sol` becomes the
// judged fix; `quiet` the lines a verdict already named, which no per-line
// warning repeats (every line, when the verdict is of them all).
void judge(const Model& m, std::vector<Prepared>& prepared, const Position& start, Solution& sol, FixResult& out,
           std::set<std::size_t>& quiet, bool& quiet_all) {
  solver::Verdict v = solver::judge_sights(m, prepared, start, std::move(sol));
  if (m.stopped()) return;
  const Solution& judged = v.common ? *v.common : v.plain;
  for (std::size_t i : v.removed) {
    out.sights[i].used = false;
    out.sights[i].blunder = true;
    out.warnings.push_back(sight_name(out.sights[i]) + ": residual " +
                           signed_text(solver::row_at(m, judged.fix, prepared[i]).residual, 1) + " nm" +
                           ", a likely blunder: left out of the fix");
  }
  const int used = solver::used_count(prepared);
  const std::vector<double> zn = solver::used_azimuths(prepared, v.plain);
  const bool surround = solver::azimuths_surround(zn);
  out.consistency = solver::consistency_of(judged.chi2, used, v.common ? 3 : 2);
  out.ellipse95 = solver::judged_ellipse(judged.covariance, out.consistency);
  out.covariance = solver::judged_covariance(judged.covariance, out.consistency);
  if (v.common) {
    out.common_error = common_error_of(*v.common, true);
    out.plain_fix = PlainFix{v.plain.fix.lat_n, v.plain.fix.lon_w};
  } else if (surround && used >= 3) {
    const Solution c = solver::solve(m, prepared, v.plain.fix, true);
    if (!c.singular) out.common_error = common_error_of(c, used >= 4 ? std::optional<bool>(false) : std::nullopt);
  }
  if (!surround && used >= 3) out.common_error_sensitivity = sensitivity_of(prepared, v.plain);

  if (out.consistency && !out.consistency->agree) {
    std::size_t w = 0;
    double z = -1;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
      if (!prepared[i].used) continue;
      const double zi = std::fabs(judged.rows[i].residual - judged.common_nm) / prepared[i].sigma_nm;
      if (zi > z) {
        z = zi;
        w = i;
      }
    }
    out.warnings.push_back("the sights disagree: chi-square " + fixed_text(out.consistency->chi2, 1) + " on " +
                           std::to_string(out.consistency->dof) + (out.consistency->dof == 1 ? " degree" : " degrees") +
                           " of freedom is above its 95 % point " +
                           fixed_text(chi_square_quantile(0.95, out.consistency->dof), 1) + " (sigma0 " +
                           fixed_text(out.consistency->sigma0, 1) + ")" + "; the largest residual is " +
                           sight_name(out.sights[w]) + ", " + signed_text(judged.rows[w].residual, 1) + " nm" +
                           ": a misread altitude or time, or a wrong body, usually causes it");
    if (used == 3) {
      out.warnings.emplace_back(
          "with three sights the one in error cannot be singled out: cannot tell which; take a fourth sight of a "
          "body in another direction");
      quiet_all = true;
    }
  }
  if (used == 3) out.warnings.emplace_back("three sights cannot measure their own scatter: a fourth would check them");
  if (out.common_error && !out.common_error->significant && used == 3) {
    out.warnings.emplace_back("with three sights round the horizon a common error cannot be tested: its fix is exact");
  }
  if (v.common) {
    out.warnings.push_back(common_error_words(v.common->common_nm, surround));
    quiet_all = true;
  }
  if (out.common_error_sensitivity) out.warnings.push_back(half_sky_words(*out.common_error_sensitivity));
  if (!v.ambiguous.empty()) {
    std::vector<const SightResult*> group;
    std::vector<int> lines;
    for (std::size_t i : v.ambiguous) {
      group.push_back(&out.sights[i]);
      lines.push_back(out.sights[i].line);
      quiet.insert(i);
    }
    out.ambiguous.push_back(lines);
    out.warnings.push_back(ambiguous_words(group));
  }
  for (const solver::WTest& t : v.stands_out) {
    out.stands_out.push_back(out.sights[t.index].line);
    out.warnings.push_back(stands_out_words(out.sights[t.index], t.w));
    quiet.insert(t.index);
  }
  for (std::size_t i : used >= 4 ? v.uncheckable : std::vector<std::size_t>{}) {
    out.uncheckable.push_back(out.sights[i].line);
    out.warnings.push_back(uncheckable_words(out.sights[i]));
    quiet.insert(i);
  }
  if (used == 3) {
    std::array<solver::Row, 3> rows;
    std::size_t k = 0;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
      if (prepared[i].used) rows[k++] = judged.rows[i];
    }
    out.cocked_hat_nm = solver::cocked_hat(rows);
  }
  sol = judged;
}

// Each sight left out far off (a blunder or a body below the horizon): the
// catalogue bodies its Hs would fit at the fix.
void wrong_bodies(const Model& m, const std::vector<Prepared>& prepared, const Solution& sol, FixResult& out) {
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    SightResult& r = out.sights[i];
    if (!r.blunder && !r.below_horizon) continue;
    if (std::fabs(r.residual_nm) <= wrong_body_residual_min) continue;
    const Position at = m.at_sight(sol.fix, prepared[i]);
    r.fits_searched = true;
    r.fits = bodies_fitting(m.almanac, prepared[i].log->obs, at, wrong_body_sigmas * prepared[i].log->sigma_min);
    if (!r.fits.empty()) out.warnings.push_back(fits_words(r));
  }
}

// The residual and the Ho of every sight at the fix; the warnings of the
// used lines' geometry and residuals.
void at_the_fix(const Model& m, const std::vector<Prepared>& prepared, const std::vector<LoggedSight>& sights,
                const Solution& sol, const std::set<std::size_t>& quiet, bool quiet_all, FixResult& out) {
  std::vector<double> zns;
  std::vector<Position> gps;
  double sum_r2 = 0;
  int used = 0;
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    const solver::Row r = prepared[i].used ? sol.rows[i] : solver::row_at(m, sol.fix, prepared[i]);
    out.sights[i].residual_nm = r.residual;
    const ReducedSight at_fix =
        m.carried(prepared[i]) ? m.almanac.reduce(sights[i].obs, sol.fix.lat_n, sol.fix.lon_w) : r.reduced;
    out.sights[i].ho_deg = at_fix.ho_deg;
    if (!prepared[i].used) continue;
    ++used;
    zns.push_back(r.zn);
    gps.push_back(Position{at_fix.dec_deg, at_fix.gha_deg});
    // Against the fix allowing for a common error, each residual less it.
    const double own = r.residual - sol.common_nm;
    sum_r2 += own * own;
    if (!quiet_all && quiet.count(i) == 0 && std::fabs(own) > named_residual_sigmas * out.sights[i].sigma_nm) {
      out.warnings.push_back(sight_name(out.sights[i]) + ": residual " + signed_text(r.residual, 1) + " nm" +
                             " is over 3 times its standard error: kept in the fix, check it");
    }
  }
  if (const auto cut = poor_cut_warning(zns)) out.warnings.push_back(*cut);
  if (used == 2) {
    out.warnings.emplace_back("two sights: the fix is exactly determined, with no check on either sight");
    if (const auto other = solver::second_crossing(m, prepared, sol.fix, gps[0], gps[1])) {
      out.second_intersection = std::pair{other->lat_n, other->lon_w};
      out.warnings.push_back("the two circles also cross " +
                             fixed_text(great_circle_inverse(*other, sol.fix).distance_nm, 1) + " nm" + " away, at " +
                             position_text(other->lat_n, other->lon_w));
    }
  }
  const int unknowns = sol.unknowns.common ? 3 : 2;
  if (used >= 4 && used > unknowns) out.rms_nm = std::sqrt(sum_r2 / (used - unknowns));
}

// The sights a fix uses: all, or the latest round; the earliest and the
// latest of them by UTC.
struct Round {
  std::vector<bool> in_use;
  std::vector<std::size_t> used;  // indices of the sights in use
  const LoggedSight* latest = nullptr;
  const LoggedSight* earliest = nullptr;
};

Round round_of(const std::vector<LoggedSight>& sights, bool latest_only, bool running,
               const std::vector<SightAtDr>& at_dr) {
  Round r;
  if (latest_only) {
    std::vector<double> zn;
    zn.reserve(at_dr.size());
    for (const SightAtDr& d : at_dr) zn.push_back(d.zn_deg);
    r.in_use = latest_round(sights, running, zn);
  } else {
    r.in_use.assign(sights.size(), true);
  }
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (!r.in_use[i]) continue;
    r.used.push_back(i);
    if (!r.latest || seconds_between(r.latest->obs.utc, sights[i].obs.utc) > 0) r.latest = &sights[i];
    if (!r.earliest || seconds_between(sights[i].obs.utc, r.earliest->obs.utc) > 0) r.earliest = &sights[i];
  }
  return r;
}

// The warnings of the sights themselves: their altitudes, one body at one
// instant, a stationary fix over a long span.
void sight_warnings(const std::vector<LoggedSight>& sights, const Round& round, FixResult& out) {
  altitude_warnings(out.sights, round.in_use, out.warnings);
  same_instant_warnings(sights, round.in_use, out.warnings);
  const double span_s = seconds_between(round.earliest->obs.utc, round.latest->obs.utc);
  if (!out.running && span_s > stationary_span_s) {
    out.warnings.push_back("the fix assumes the vessel did not move in " + span_text(span_s) + ": give the run");
  }
}

// False, with the warning, for one sight (its line of position instead)
// or two stationary circles that do not meet.
bool fix_possible(const std::vector<LoggedSight>& sights, const Round& round, const std::vector<SightAtDr>& at_dr,
                  FixResult& out) {
  if (round.used.size() == 1) {
    const SightResult& r = out.sights[round.used.front()];
    out.warnings.push_back("one usable sight: no fix. Its line of position from the DR: intercept " +
                           fixed_text(std::fabs(r.intercept_nm), 1) + " nm" +
                           (r.intercept_nm >= 0 ? " toward" : " away") + ", Zn " + azimuth_text(r.zn_deg));
    return false;
  }
  const std::vector<std::size_t>& u = round.used;
  if (u.size() == 2 && !out.running && !solver::circles_meet(at_dr[u[0]], at_dr[u[1]])) {
    out.warnings.push_back("the circles of position of " + sight_name(sights[u[0]]) + " and " +
                           sight_name(sights[u[1]]) + " do not meet: no fix");
    return false;
  }
  return true;
}

// The DR of the latest sight used, carried along the run to the fix time:
// where the iteration starts and what the fix is measured from.
Position dr_at_fix(const LoggedSight& latest, const FixResult& out) {
  const Position dr{latest.lat_n, latest.lon_w};
  if (!out.running) return dr;
  return rhumb_direct_wgs84(dr, out.course_deg, out.speed_kn * seconds_between(latest.obs.utc, out.fix_utc) / 3600.0);
}

}  // namespace

double advanced_sigma_nm(double sigma_nm, double run_nm, double course_deg, double zn_deg, double course_sigma_deg,
                         double speed_sigma) {
  const double angle = (zn_deg - course_deg) * orb::degree;
  const double along = speed_sigma * run_nm * std::cos(angle);
  const double across = std::tan(course_sigma_deg * orb::degree) * run_nm * std::sin(angle);
  return std::sqrt(sigma_nm * sigma_nm + along * along + across * across);
}

std::optional<std::string> fix_time_refusal(const UtcTime& at, const std::vector<LoggedSight>& sights,
                                            const Almanac& almanac) {
  if (auto why = almanac.time_refusal(at, 0.0)) return "the fix time: " + *why;
  for (const LoggedSight& s : sights) {
    if (std::fabs(seconds_between(at, s.obs.utc)) <= fix_time_reach_s) return std::nullopt;
  }
  return "the fix time " + format_utc(at) + " is more than 24 hours from every sight used";
}

FixResult compute_fix(const std::vector<LoggedSight>& sights, const Almanac& almanac, const FixOptions& options) {
  FixResult out;
  out.almanac = std::string(almanac.name());
  out.running = options.course_deg && options.speed_kn && *options.speed_kn > 0;
  out.course_deg = options.course_deg.value_or(0);
  out.speed_kn = options.speed_kn.value_or(0);
  out.selection.rule = options.rule;
  out.selection.left_out = options.left_out;
  if (sights.empty()) return out;
  const Model model{almanac,
                    out.running,
                    out.course_deg,
                    out.speed_kn,
                    options.course_sigma_deg * orb::degree,
                    options.speed_sigma_pct / 100.0,
                    options.stop};
  const auto stopped = [&out] {
    out.warnings.emplace_back("the computation was stopped: no fix");
    return out;
  };

  std::vector<SightAtDr> at_dr;
  at_dr.reserve(sights.size());
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (i % 256 == 0 && options.stop && options.stop()) return stopped();
    at_dr.push_back(reduce_at_dr(sights[i], almanac));
  }
  const Round round = round_of(sights, options.rule == "latest", out.running, at_dr);
  out.selection.left_out += static_cast<int>(sights.size() - round.used.size());
  out.selection.from_utc = round.earliest->obs.utc;
  out.fix_utc = options.at.value_or(round.latest->obs.utc);
  std::vector<Prepared> prepared = sight_lines(sights, round.in_use, at_dr, options, out);
  sight_warnings(sights, round, out);
  if (!fix_possible(sights, round, at_dr, out)) return out;
  // Each sight's reduction at its DR is in out.sights now: not held while
  // the fix is solved.
  std::vector<SightAtDr>().swap(at_dr);

  const Position dr = dr_at_fix(*round.latest, out);
  below_the_horizon(model, prepared, dr, out);
  if (model.stopped()) return stopped();
  if (solver::used_count(prepared) < 2) {
    out.warnings.emplace_back("fewer than two sights of bodies above the horizon: no fix");
    return out;
  }
  Solution sol = solver::solve(model, prepared, dr);
  if (model.stopped()) return stopped();
  if (sol.singular) {
    out.warnings.emplace_back("the lines of position are parallel where they would cross: no fix");
    return out;
  }
  std::set<std::size_t> quiet;
  bool quiet_all = false;
  judge(model, prepared, dr, sol, out, quiet, quiet_all);
  if (model.stopped()) return stopped();
  if (!sol.converged) {
    out.warnings.push_back("the computation did not settle in " + std::to_string(max_iterations) +
                           " steps: the fix is uncertain");
  }
  out.has_fix = true;
  out.lat_n = sol.fix.lat_n;
  out.lon_w = sol.fix.lon_w;
  const CourseDistance from_dr = rhumb_inverse_wgs84(dr, sol.fix);
  out.from_dr_course_deg = from_dr.course_deg;
  out.from_dr_distance_nm = from_dr.distance_nm;
  at_the_fix(model, prepared, sights, sol, quiet, quiet_all, out);
  wrong_bodies(model, prepared, sol, out);
  const double span_s = seconds_between(round.earliest->obs.utc, round.latest->obs.utc);
  if (!out.running && span_s >= stationary_span_s) {
    out.trend = trend_of(prepared, sol);
    if (out.trend && out.trend->significant) out.warnings.push_back(trend_words(*out.trend, span_s));
  }
  return out;
}

}  // namespace orbfix
