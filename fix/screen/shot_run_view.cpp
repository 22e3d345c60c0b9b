/*
 * Lays out a fitted run as text for the pager: a table with one row a shot, then the single sight
 * and its intercept, the warnings and the key hint. It only formats, taking the residuals, the
 * shots left out and the intercept from the results passed in.
 */
#include "fix/screen/shot_run_view.hpp"

#include <cmath>
#include <string>

#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

namespace {

// "19:30:12": the shots are seconds apart.
std::string seconds_text(const UtcTime& t) { return format_utc(t).substr(11, 8); }

}  // namespace

PagedView shot_run_view(const std::vector<LoggedSight>& shots, const ShotRunResult& run, const SightAtDr& at_dr) {
  const LoggedSight& s = run.sight;
  const std::string body = s.obs.body + (s.obs.limb ? std::string(" ") + s.obs.limb : std::string());
  PagedView view;
  view.title = "A run of " + std::to_string(shots.size()) + " shots of " + body + ", fitted to its computed altitude";
  using Align = Column::Align;
  TextTable table({{"Line", 6}, {"Time", 10}, {"Hs", 11, Align::right}, {"Residual", 10, Align::right}, {""}});
  // Shots and residuals are paired by index, so `shots` must be in the order of `run.shots` and at
  // least as long.
  for (std::size_t i = 0; i < run.shots.size(); ++i) {
    const ShotResidual& r = run.shots[i];
    table.add({std::to_string(r.line), seconds_text(shots[i].obs.utc), altitude_text(shots[i].obs.hs_deg),
               minutes_text(r.residual_min / 60.0, true), r.used ? "" : "left out: beyond 3 sigma"});
  }
  view.header = table.header();
  view.lines = table.rows();
  view.lines.emplace_back();
  view.lines.push_back("One sight at " + seconds_text(s.obs.utc) + ": Hs " + altitude_text(s.obs.hs_deg) + ", sigma " +
                       fixed_text(s.sigma_min, 1) + "'");
  // The sign is told by the word, so the number is printed without it: -2.34 reads "2.3 nm away",
  // and zero counts as toward.
  view.lines.push_back("From its DR: intercept " + fixed_text(std::fabs(at_dr.intercept_nm), 1) + " nm " +
                       (at_dr.intercept_nm >= 0 ? "toward" : "away") + ", Zn " + azimuth_text(at_dr.zn_deg, 1));
  // The run's own doubts (a trend in the residuals: the run or the DR
  // wrong), each wrapped under its first word.
  for (const std::string& w : run.warnings) view.lines.push_back("Check: " + w);
  view.lines.push_back("Enter logs it as one new line, its note naming the shots.");
  return view;
}

}  // namespace orbfix
