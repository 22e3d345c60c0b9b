// A run of sights of one body: several shots of the same body and limb,
// minutes apart, made into the one sight they give together.
//
// The shots are fitted against the change of the computed altitude over
// the run, not by a straight line through the shots: at each shot's time
// the body's altitude Hc is computed at the DR (carried along the ship's
// run to that time), and the one unknown is the offset p = Ho - Hc common
// to every shot, the intercept of the run, by least squares (its mean):
// the altitude residuals' least squares of G. H. Kaplan, "Determining the
// position and motion of a vessel from celestial observations",
// Navigation 42(4), 1995, with the position held at the DR, by the
// least-squares core (fix/model/least_squares.hpp), every shot's row 1
// and every shot weighing alike, with the shots' mean standard error (the
// shots of one body minutes apart are taken alike). The run's sight is
// then the altitude Hc + p at the shots' mean time, its standard error the
// shots' (a-priori, or their scatter about the computed curve when larger)
// divided by the square root of their number. The curve is the almanac's
// own, exact for any rate of change of the altitude.
//
// A shot is an outlier by the series' rule (fix/model/data_snooping.hpp):
// its residual from the fit of the other shots beyond 3 of that residual's
// standard errors, sigma sqrt(1 + 1/(n - 1)), with sigma the larger of the
// shots' a-priori standard error and the scatter of the fit without it (a
// fit's own scatter can never single out one of a few shots). The worst
// such shot is left out of the run's sight; one at most, with four shots
// or more.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/altitude_fit.hpp"
#include "fix/model/fix_result.hpp"
#include "fix/model/sight_log.hpp"

namespace orbfix {

// Shots belong to one run when they are of the same body and limb, follow
// one another in time with no other body's sight between, each within
// shot_run_gap_s of the one before, and number at least shot_run_fewest.
inline constexpr double shot_run_gap_s = 5 * 60.0;
inline constexpr std::size_t shot_run_fewest = 3;
inline constexpr std::size_t shot_run_most = 12;

// The indices into `sights` of each run found, in time order.
std::vector<std::vector<std::size_t>> find_shot_runs(const std::vector<LoggedSight>& sights);

struct ShotResidual {
  int line = 0;
  double residual_min = 0;  // Ho - (Hc + p), minutes of arc, from the fit of the run's sight
  bool used = true;         // false for the outlier left out
};

struct ShotRunResult {
  // The run's one sight: the mean time of the shots used (to the second),
  // the sextant altitude that reduces to the fitted Ho, the first shot's
  // DR carried along the run to that time, the first shot's height of eye
  // and corrections, sigma_min from the fit, run_of the shots' lines and a
  // note naming them by body and time.
  LoggedSight sight;
  std::vector<ShotResidual> shots;
  double offset_min = 0;              // p, minutes of arc: the shots above the computed curve
  std::optional<double> scatter_min;  // the fit's standard deviation (two shots used or more)
  std::optional<int> outlier_line;    // the shot left out
  // The used shots' residuals against time (minutes of arc an hour), from
  // three shots on: a significant trend is a curve that is not the shots'
  // (the DR or the run wrong).
  std::optional<Trend> trend;
  std::vector<std::string> warnings;
};

// The run of `shots` (two or more of one body and limb, any order) for a
// ship on `run` (stationary when it has no course and speed).
ShotRunResult reduce_shot_run(const std::vector<LoggedSight>& shots, const Almanac& almanac, const ShipRun& run);

// The sights with every run replaced by its one sight, in time order of
// the first shot; `runs` receives each run's result.
std::vector<LoggedSight> sights_with_runs(const std::vector<LoggedSight>& sights, const Almanac& almanac,
                                          const ShipRun& run, std::vector<ShotRunResult>& runs);

// The note of a run's sight in the log names its shots by body and time,
// "run of DENEB 2025-11-10T19:30:00Z,2025-11-10T19:31:00Z,2025-11-10T19:32:00Z"
// (at most shot_run_most), so inserting, deleting or sorting lines never
// changes which shots it stands for; the run's sight has the shots' limb.
struct ShotRunNote {
  std::string body;
  std::vector<UtcTime> shots;
};
std::string shot_run_note(const std::string& body, const std::vector<UtcTime>& shots);
std::optional<ShotRunNote> shot_run_note(const std::string& note);
// The lines an older log's note names, "run of lines 3,4,5" (nothing for
// any other note; past shot_run_most lines, the first shot_run_most + 1).
std::optional<std::vector<int>> shot_run_lines(const std::string& note);

// The sights with each run's sight logged earlier standing for the shots
// its note names: those shots are left out (one line each in `left_out`)
// and the run's sight gains their lines as run_of. A run whose shots are
// not all among `sights` is named and left out, its shots used singly; an
// old note by line numbers is honoured only when those lines are shots of
// the run's body and limb whose span holds the run's time, otherwise named
// and ignored (the sight used as any other). With `runs_afresh` the logged
// runs' sights are left out instead, for the runs to be found again from
// their shots. Linear in the sights and the notes' length.
std::vector<LoggedSight> with_logged_runs(const std::vector<LoggedSight>& sights, bool runs_afresh,
                                          std::vector<std::string>& left_out);
// Whether any of `sights` has a note, the only place a logged run is
// named: without one, with_logged_runs gives the sights back as they are.
bool has_logged_runs(const std::vector<LoggedSight>& sights);

}  // namespace orbfix
