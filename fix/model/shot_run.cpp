#include "fix/model/shot_run.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "fix/model/data_snooping.hpp"
#include "fix/model/residual_trend.hpp"
#include "fix/model/sphere.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {
namespace {

bool same_body(const LoggedSight& a, const LoggedSight& b) {
  return a.obs.body == b.obs.body && a.obs.limb == b.obs.limb;
}

// One shot against the computed curve at the DR carried to the shot's
// time: Ho - Hc (minutes), and Hs - Ho (degrees), the shot's corrections.
struct ShotOffset {
  double offset_min = 0;
  double hs_less_ho_deg = 0;
};
ShotOffset shot_offset(const LoggedSight& shot, const Position& dr, const UtcTime& dr_utc, const Almanac& almanac,
                       const ShipRun& run) {
  const Position p = carried(dr, dr_utc, shot.obs.utc, run);
  const ReducedSight rs = almanac.reduce(shot.obs, p.lat_n, p.lon_w);
  return {(rs.ho_deg - altitude_azimuth(p, rs.gha_deg, rs.dec_deg).hc_deg) * 60.0, shot.obs.hs_deg - rs.ho_deg};
}

double mean_of(const std::vector<double>& v, const std::vector<bool>& use) {
  double sum = 0;
  int n = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (use[i]) {
      sum += v[i];
      ++n;
    }
  }
  return sum / n;
}

// The run's offset p fitted to the used shots' offsets `e`, every shot's
// row 1 and every shot weighing alike (standard error `sigma`).
struct OffsetFit {
  least_squares::Normal normal;
  least_squares::Solved solved;
};
OffsetFit offset_fit(const std::vector<double>& e, const std::vector<bool>& use, double sigma) {
  OffsetFit f;
  f.normal.size = 1;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (use[i]) f.normal.add(least_squares::Coefficients{1.0}, e[i], 1.0 / (sigma * sigma));
  }
  least_squares::solve_normal(f.normal, f.solved);
  return f;
}

std::string lines_text(const std::vector<int>& lines) {
  std::string out;
  for (int l : lines) out += (out.empty() ? "" : ",") + std::to_string(l);
  return out;
}

constexpr std::string_view run_note_start = "run of ";
constexpr std::string_view old_run_note_start = "run of lines ";

// The shot a run's note can name: body, limb and time, the time as the
// log's own text gives it.
std::string shot_key(std::string_view body, char limb, const UtcTime& utc) {
  std::string key(body);
  key += '\n';
  key += limb == 0 ? '-' : limb;
  key += '\n';
  key += format_utc(utc);
  return key;
}

// A logged run's sight and how its note names the shots.
struct LoggedRun {
  std::optional<ShotRunNote> by_shots;
  std::optional<std::vector<int>> by_lines;
};

// Whether the lines an old note names are the run's own shots: each a
// sight of the run's body and limb, at most shot_run_most of them, and the
// run's time within their span (a second either side, for the rounding of
// the mean time to the second).
bool lines_are_the_runs(const LoggedSight& run, const std::vector<int>& lines,
                        const std::unordered_map<int, std::size_t>& by_line, const std::vector<LoggedSight>& sights) {
  if (lines.size() < 2 || lines.size() > shot_run_most) return false;
  std::optional<UtcTime> first, last;
  for (int l : lines) {
    const auto at = by_line.find(l);
    if (at == by_line.end() || at->second >= sights.size()) return false;
    const LoggedSight& shot = sights[at->second];
    if (&shot == &run || !same_body(shot, run) || shot_run_note(shot.note)) return false;
    if (!first || seconds_between(shot.obs.utc, *first) > 0) first = shot.obs.utc;
    if (!last || seconds_between(*last, shot.obs.utc) > 0) last = shot.obs.utc;
  }
  return seconds_between(*first, run.obs.utc) >= -1.0 && seconds_between(run.obs.utc, *last) >= -1.0;
}

}  // namespace

std::string shot_run_note(const std::string& body, const std::vector<UtcTime>& shots) {
  std::string out = std::string(run_note_start) + body + " ";
  for (std::size_t i = 0; i < shots.size(); ++i) out += (i == 0 ? "" : ",") + format_utc(shots[i]);
  return out;
}

std::optional<ShotRunNote> shot_run_note(const std::string& note) {
  if (!note.starts_with(run_note_start) || note.starts_with(old_run_note_start)) return std::nullopt;
  const std::string_view rest = std::string_view(note).substr(run_note_start.size());
  const std::size_t blank = rest.rfind(' ');
  if (blank == std::string_view::npos || blank == 0) return std::nullopt;
  ShotRunNote out;
  out.body = std::string(rest.substr(0, blank));
  std::string_view times = rest.substr(blank + 1);
  for (;;) {
    if (out.shots.size() == shot_run_most) return std::nullopt;
    const std::size_t comma = times.find(',');
    const auto t = parse_utc(times.substr(0, comma));
    if (!t) return std::nullopt;
    out.shots.push_back(*t);
    if (comma == std::string_view::npos) return out;
    times.remove_prefix(comma + 1);
  }
}

std::optional<std::vector<int>> shot_run_lines(const std::string& note) {
  if (!note.starts_with(old_run_note_start)) return std::nullopt;
  std::vector<int> lines;
  std::string_view rest = std::string_view(note).substr(old_run_note_start.size());
  for (;;) {
    // An old note is honoured with at most shot_run_most lines: reading a
    // longer list is work for a note that is ignored anyway.
    if (lines.size() > shot_run_most) return lines;
    const std::size_t comma = rest.find(',');
    const auto line = whole_number(rest.substr(0, comma));
    if (!line || *line < 1) return std::nullopt;
    lines.push_back(*line);
    if (comma == std::string_view::npos) return lines;
    rest.remove_prefix(comma + 1);
  }
}

namespace {

// The log's sights by the runs their notes log, by the shot each is and by
// its line.
struct RunIndex {
  std::vector<LoggedRun> runs;
  std::unordered_map<std::string, std::size_t> by_shot;
  std::unordered_map<int, std::size_t> by_line;
};

RunIndex index_runs(const std::vector<LoggedSight>& sights) {
  RunIndex index;
  index.runs.resize(sights.size());
  for (std::size_t i = 0; i < sights.size(); ++i) {
    LoggedRun& run = index.runs[i];
    run.by_shots = shot_run_note(sights[i].note);
    if (!run.by_shots) run.by_lines = shot_run_lines(sights[i].note);
    index.by_line.emplace(sights[i].line, i);
    if (!run.by_shots) index.by_shot.emplace(shot_key(sights[i].obs.body, sights[i].obs.limb, sights[i].obs.utc), i);
  }
  return index;
}

// What a sight's note claims: the shots it stands for (none when it stands
// for no run), or that it is dropped, a run whose shots are not all there.
struct RunClaim {
  bool dropped = false;
  std::optional<std::vector<std::size_t>> shots;
};

// A run logged by its shots' times: each shot a sight of the log no other
// run has taken.
RunClaim claim_by_times(const LoggedSight& s, const ShotRunNote& note, const RunIndex& index,
                        const std::vector<bool>& taken, const std::string& line, std::vector<std::string>& left_out) {
  std::vector<std::size_t> shots;
  std::size_t missing = 0;
  for (const UtcTime& t : note.shots) {
    const auto at =
        note.body == s.obs.body ? index.by_shot.find(shot_key(note.body, s.obs.limb, t)) : index.by_shot.end();
    if (at == index.by_shot.end() || taken[at->second]) {
      ++missing;
    } else {
      shots.push_back(at->second);
    }
  }
  if (missing == 0) return RunClaim{false, std::move(shots)};
  left_out.push_back(line + " is a logged run of " + std::to_string(note.shots.size()) + " shots, " +
                     std::to_string(missing) + " of them not in the log: left out, its shots used singly");
  return RunClaim{true, std::nullopt};
}

// A run logged by its shots' lines (the older note): the note ignored when
// they are not the run's shots or another run has one.
std::optional<std::vector<std::size_t>> claim_by_lines(const LoggedSight& s, const std::vector<int>& lines,
                                                       const RunIndex& index, const std::vector<LoggedSight>& sights,
                                                       const std::vector<bool>& taken, const std::string& line,
                                                       std::vector<std::string>& left_out) {
  if (!lines_are_the_runs(s, lines, index.by_line, sights)) {
    left_out.push_back(line + ": its note names lines that are not its run's shots (of " + s.obs.body +
                       " around its time): the note is ignored");
    return std::nullopt;
  }
  std::vector<std::size_t> shots;
  for (int l : lines) {
    if (taken[index.by_line.at(l)]) {
      left_out.push_back(line + ": its note names a shot of another run: the note is ignored");
      return std::nullopt;
    }
    shots.push_back(index.by_line.at(l));
  }
  if (shots.empty()) return std::nullopt;
  return shots;
}

RunClaim claim_of(std::size_t i, const std::vector<LoggedSight>& sights, const RunIndex& index,
                  const std::vector<bool>& taken, const std::string& line, std::vector<std::string>& left_out) {
  const LoggedRun& run = index.runs[i];
  if (run.by_shots) return claim_by_times(sights[i], *run.by_shots, index, taken, line, left_out);
  if (run.by_lines)
    return RunClaim{false, claim_by_lines(sights[i], *run.by_lines, index, sights, taken, line, left_out)};
  return {};
}

}  // namespace

std::vector<LoggedSight> with_logged_runs(const std::vector<LoggedSight>& sights, bool runs_afresh,
                                          std::vector<std::string>& left_out) {
  const std::size_t n = sights.size();
  const RunIndex index = index_runs(sights);
  // What each sight is: a shot some run stands for (taken), a logged run's
  // sight that stands for its shots (standing), one whose shots are not all
  // there (dropped), or none of these.
  std::vector<bool> taken(n, false), standing(n, false), dropped(n, false);
  std::vector<std::vector<int>> run_lines(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string line = "line " + std::to_string(sights[i].line);
    const RunClaim claim = claim_of(i, sights, index, taken, line, left_out);
    dropped[i] = claim.dropped;
    if (!claim.shots) continue;
    standing[i] = true;
    if (runs_afresh) {
      left_out.push_back(line + " is a logged run's sight: its shots are taken afresh");
      continue;
    }
    for (std::size_t shot : *claim.shots) {
      taken[shot] = true;
      run_lines[i].push_back(sights[shot].line);
    }
    left_out.push_back("lines " + lines_text(run_lines[i]) + " are taken as their run's sight, " + line);
  }
  std::vector<LoggedSight> out;
  for (std::size_t i = 0; i < n; ++i) {
    if (dropped[i] || (standing[i] ? runs_afresh : taken[i])) continue;
    out.push_back(sights[i]);
    if (standing[i]) out.back().run_of = run_lines[i];
  }
  return out;
}

bool has_logged_runs(const std::vector<LoggedSight>& sights) {
  return std::any_of(sights.begin(), sights.end(), [](const LoggedSight& s) { return !s.note.empty(); });
}

std::vector<std::vector<std::size_t>> find_shot_runs(const std::vector<LoggedSight>& sights) {
  const std::vector<std::size_t> order = in_time_order(sights);
  std::vector<std::vector<std::size_t>> runs;
  std::vector<std::size_t> current;
  const auto close = [&] {
    if (current.size() >= shot_run_fewest) runs.push_back(current);
    current.clear();
  };
  for (std::size_t i : order) {
    if (!current.empty()) {
      const LoggedSight& last = sights[current.back()];
      const bool follows = same_body(last, sights[i]) &&
                           seconds_between(last.obs.utc, sights[i].obs.utc) <= shot_run_gap_s &&
                           current.size() < shot_run_most;
      if (!follows) close();
    }
    current.push_back(i);
  }
  close();
  return runs;
}

ShotRunResult reduce_shot_run(const std::vector<LoggedSight>& shots_in, const Almanac& almanac, const ShipRun& run) {
  std::vector<LoggedSight> shots = shots_in;
  std::stable_sort(shots.begin(), shots.end(), [](const LoggedSight& a, const LoggedSight& b) {
    return seconds_between(b.obs.utc, a.obs.utc) < 0;
  });
  const std::size_t n = shots.size();
  const Position dr{shots.front().lat_n, shots.front().lon_w};
  const UtcTime dr_utc = shots.front().obs.utc;
  std::vector<double> e(n), hs_less_ho(n);
  double sigma_a = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const ShotOffset o = shot_offset(shots[i], dr, dr_utc, almanac, run);
    e[i] = o.offset_min;
    hs_less_ho[i] = o.hs_less_ho_deg;
    sigma_a += shots[i].sigma_min / static_cast<double>(n);
  }
  std::vector<bool> use(n, true);
  ShotRunResult out;
  // The worst shot against the others' fit by the series' outlier rule
  // (fix/model/data_snooping.hpp), from four shots on (with three, the two
  // left cannot stand against the third).
  OffsetFit fit = offset_fit(e, use, sigma_a);
  std::vector<least_squares::SeriesShot> judged;
  for (std::size_t i = 0; i < n; ++i) judged.push_back(least_squares::SeriesShot{{1.0}, e[i], sigma_a, true});
  if (const auto worst = least_squares::judge_series(fit.normal, fit.solved, judged).left_out) {
    use[*worst] = false;
    out.outlier_line = shots[*worst].line;
    fit = offset_fit(e, use, sigma_a);
  }
  const double p = fit.solved.x[0];
  out.offset_min = p;
  const auto used_count = static_cast<double>(std::count(use.begin(), use.end(), true));
  if (used_count >= 2) {
    out.scatter_min = sigma_a * std::sqrt(least_squares::chi_square_of(fit.normal, fit.solved) / (used_count - 1));
  }
  std::vector<int> lines;
  double mean_offset_s = 0;
  int used = 0;
  for (std::size_t i = 0; i < n; ++i) {
    out.shots.push_back(ShotResidual{shots[i].line, e[i] - p, use[i]});
    lines.push_back(shots[i].line);
    if (use[i]) {
      mean_offset_s += seconds_between(dr_utc, shots[i].obs.utc);
      ++used;
    }
  }
  mean_offset_s /= used;
  // The run's sight: the first used shot's observation moved to the mean
  // time, its sextant altitude found so that it reduces to Hc + p there.
  std::size_t first_used = 0;
  while (!use[first_used]) ++first_used;
  LoggedSight& s = out.sight;
  s = shots[first_used];
  s.obs.utc = whole_second(add_seconds(dr_utc, mean_offset_s));
  const Position at_mean = carried(dr, dr_utc, s.obs.utc, run);
  s.lat_n = at_mean.lat_n;
  s.lon_w = at_mean.lon_w;
  const ReducedSight place = almanac.reduce(s.obs, at_mean.lat_n, at_mean.lon_w);
  const double target_ho = altitude_azimuth(at_mean, place.gha_deg, place.dec_deg).hc_deg + p / 60.0;
  s.obs.hs_deg = target_ho + mean_of(hs_less_ho, use);
  // The corrections change slowly with the altitude: a few steps settle Hs.
  for (int step = 0; step < 4; ++step) {
    s.obs.hs_deg += target_ho - almanac.reduce(s.obs, at_mean.lat_n, at_mean.lon_w).ho_deg;
  }
  s.sigma_min = std::max(sigma_a, out.scatter_min.value_or(0.0)) / std::sqrt(static_cast<double>(used));
  s.run_of = lines;
  std::vector<UtcTime> times;
  for (const LoggedSight& shot : shots) times.push_back(shot.obs.utc);
  s.note = shot_run_note(s.obs.body, times);
  if (out.outlier_line) {
    out.warnings.push_back("the run of lines " + lines_text(lines) + ": line " + std::to_string(*out.outlier_line) +
                           " is more than 3 standard errors off the others: left out of the run");
  }
  std::vector<double> hours, residuals, sigmas;
  for (std::size_t i = 0; i < n; ++i) {
    if (!use[i]) continue;
    hours.push_back(seconds_between(dr_utc, shots[i].obs.utc) / 3600.0);
    residuals.push_back(e[i] - p);
    sigmas.push_back(shots[i].sigma_min);
  }
  out.trend = residual_trend(hours, residuals, sigmas);
  if (out.trend && out.trend->significant) {
    out.warnings.push_back("the run of lines " + lines_text(lines) + ": the shots' residuals trend by " +
                           fixed_text(std::fabs(out.trend->nm_per_h), 1) +
                           "\xE2\x80\xB2 an hour: is the run or the DR wrong?");
  }
  return out;
}

std::vector<LoggedSight> sights_with_runs(const std::vector<LoggedSight>& sights, const Almanac& almanac,
                                          const ShipRun& run, std::vector<ShotRunResult>& runs) {
  const auto found = find_shot_runs(sights);
  std::vector<bool> in_run(sights.size(), false);
  std::vector<std::pair<std::size_t, LoggedSight>> placed;  // (index of the first shot, sight)
  for (const auto& r : found) {
    std::vector<LoggedSight> shots;
    for (std::size_t i : r) {
      shots.push_back(sights[i]);
      in_run[i] = true;
    }
    runs.push_back(reduce_shot_run(shots, almanac, run));
    placed.emplace_back(*std::min_element(r.begin(), r.end()), runs.back().sight);
  }
  std::vector<LoggedSight> out;
  for (std::size_t i = 0; i < sights.size(); ++i) {
    for (const auto& [first, s] : placed) {
      if (first == i) out.push_back(s);
    }
    if (!in_run[i]) out.push_back(sights[i]);
  }
  return out;
}

}  // namespace orbfix
