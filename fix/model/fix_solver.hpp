// The fix from several sights: the position at the fix time at which the
// computed altitudes best match the observed ones, by weighted least
// squares on the sphere, with its error ellipse and the warnings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/fix_result.hpp"
#include "fix/model/sight_log.hpp"

namespace orbfix {

// The errors of the run made good: the speed uncertain by 5 % along the
// course, the course by 3 degrees across it (unless the navigator gives
// others). They are shared by every advanced line, two parameters of the
// fix observed as zero with these standard errors.
inline constexpr double run_speed_error = 0.05;
inline constexpr double run_course_error_deg = 3.0;

struct FixOptions {
  // Course (true degrees) and speed (knots) made good; both or neither.
  std::optional<double> course_deg;
  std::optional<double> speed_kn;
  // The fix time; the latest sight's when not given.
  std::optional<UtcTime> at;
  // Which sights are used: "all" of those given, or the "latest" round of
  // them (the rest listed as older); "sights" and "last" name a choice made
  // before (the sights given are those chosen, `left_out` the others).
  std::string rule = "all";
  int left_out = 0;
  // Asked between the steps of a long computation: true gives up at once,
  // the result without a fix (the screen ends on Ctrl-C this way).
  std::function<bool()> stop;
  // The standard errors of the course (degrees) and of the speed (percent)
  // made good, shared by every advanced line.
  double course_sigma_deg = run_course_error_deg;
  double speed_sigma_pct = run_speed_error * 100.0;
};

// The standard error, nautical miles, of one line of a sight of standard
// error `sigma_nm` advanced `run_nm` on `course_deg`, its azimuth `zn_deg`,
// alone: the run's errors projected on the line's normal,
//   sigma^2 = sigma_sight^2 + (s r cos(Zn - C))^2 + (r tan c sin(Zn - C))^2
// with s the speed's relative error and c the course's.
double advanced_sigma_nm(double sigma_nm, double run_nm, double course_deg, double zn_deg,
                         double course_sigma_deg = run_course_error_deg, double speed_sigma = run_speed_error);

// The fix from `sights` (usable lines of the log, in log order).
//
// The position by Gauss-Newton on the altitude residuals (fix/model/
// gauss_newton.hpp), the run's errors two shared parameters of a running
// fix. Sights whose body is below the horizon are not used. The sights are
// judged (fix/model/fix_judgement.hpp): the chi-square of the residuals
// over sigma against its 95 % point, data snooping for blunders, the
// common error where it can be told from the position; the ellipse from
// the assumed errors or, when they scatter more, from their scatter.
// Sights left out far off are matched against the catalogue's bodies, and
// a stationary round of 30 minutes or more has its residuals' trend tested.
// `options.rule` "latest" uses the latest round of the sights
// (fix/model/sight_round.hpp), the others listed as older.
FixResult compute_fix(const std::vector<LoggedSight>& sights, const Almanac& almanac, const FixOptions& options);

// The longest a fix time may lie from the nearest sight used, seconds: a
// line carried further on the course and speed made good is no line.
inline constexpr double fix_time_reach_s = 24.0 * 3600.0;

// Why `at` cannot be the time of a fix from these sights: outside the
// almanac's years, or more than fix_time_reach_s from every one of them;
// nothing when it can.
std::optional<std::string> fix_time_refusal(const UtcTime& at, const std::vector<LoggedSight>& sights,
                                            const Almanac& almanac);

}  // namespace orbfix
