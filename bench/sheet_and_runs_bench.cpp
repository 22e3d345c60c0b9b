// The cost of what grows with the log: --report --all with the plotting
// sheet as SVG and as PDF beside the report alone (10,000 star sights), the
// noon position from 3,000 Sun shots, and --report --all of a log whose
// runs of shots are named in their notes beside the same log without the
// notes (20,000 sights).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/star_logs.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/run_command.hpp"

namespace {

using namespace orbfix;

void run_or_fail(benchmark::State& state, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = run_command(args, out, err);
  if (status != 0) state.SkipWithError(("status " + std::to_string(status) + ": " + err.str()).c_str());
  benchmark::DoNotOptimize(out.str().size());
}

// range(0) sights; range(1): 0 the report alone, 1 with --svg, 2 with --pdf.
void BM_ReportAllWithTheSheet(benchmark::State& state) {
  const std::string log = bench::distinct_star_log(static_cast<std::size_t>(state.range(0)));
  const std::string sheet = bench::temp_log("sheet");
  std::vector<std::string> args{"--report", "--log", log, "--all", "--almanac", "series"};
  if (state.range(1) == 1) args.insert(args.end(), {"--svg", sheet});
  if (state.range(1) == 2) args.insert(args.end(), {"--pdf", sheet});
  for (auto _ : state) run_or_fail(state, args);
  std::filesystem::remove(log);
  std::filesystem::remove(sheet);
}
BENCHMARK(BM_ReportAllWithTheSheet)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Unit(benchmark::kMillisecond);

// `count` lower-limb Sun shots a second apart across local noon at 36 N
// 15 W on 2024-06-21, each Hs the one the precise almanac reduces to the
// true altitude.
std::string noon_log(std::size_t count) {
  const precise::PreciseAlmanac a;
  const std::string path = bench::temp_log("noon");
  std::ofstream out(path);
  out << "utc,body,limb,eye_ft,hs,lat_n,lon_w\n";
  // Local apparent noon at 15 W is near 13:02 UTC.
  UtcTime t = add_seconds(UtcTime{2024, 6, 21, 13, 2, 0.0}, -static_cast<double>(count / 2));
  for (std::size_t i = 0; i < count; ++i, t = add_seconds(t, 1.0)) {
    Observation obs;
    obs.body = "SUN";
    obs.limb = 'L';
    obs.utc = t;
    obs.eye_ft = 9;
    char line[160];
    std::snprintf(line, sizeof line, "%s,SUN,L,9,%.6f,36.05,15.05\n", format_utc(t).c_str(),
                  bench::hs_seen_from(a, obs, Position{36.0, 15.0}));
    out << line;
  }
  return path;
}

void BM_NoonOfManyShots(benchmark::State& state) {
  const std::string log = noon_log(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) run_or_fail(state, {"--noon", "--log", log});
  std::filesystem::remove(log);
}
BENCHMARK(BM_NoonOfManyShots)->Arg(3000)->Unit(benchmark::kMillisecond);

// The star log with a note column and, after every 240 sights, a run's
// sight: its note names twelve shots of VEGA by time (`with_notes` 1) or
// is left empty (0), and every other one carries an older note naming 800
// lines, which is read no further than a run can be long.
std::string log_with_runs(std::size_t count, bool with_notes) {
  const std::string stars = bench::distinct_star_log(count);
  std::ifstream in(stars);
  const std::string path = bench::temp_log(with_notes ? "runs" : "no-runs");
  std::ofstream out(path);
  std::string line;
  std::getline(in, line);
  out << line << ",note\n";
  std::vector<std::string> vega;  // this stretch's VEGA lines
  std::size_t n = 0;
  while (std::getline(in, line)) {
    out << line << ",\n";
    if (line.find(",VEGA,") != std::string::npos) vega.push_back(line);
    if (++n % 240 != 0 || vega.size() < 12) continue;
    std::string note = "run of VEGA ";
    for (std::size_t k = 0; k < 12; ++k) note += (k ? "," : "") + vega[k].substr(0, vega[k].find(','));
    if (n % 480 == 0) {
      note = "run of lines ";
      for (int k = 0; k < 800; ++k) note += (k ? "," : "") + std::to_string(2 + k);
    }
    // The run's sight at the sixth shot's time and altitude.
    out << vega[5] << "," << (with_notes ? "\"" + note + "\"" : std::string()) << "\n";
    vega.clear();
  }
  std::filesystem::remove(stars);
  return path;
}

void BM_ReportAllWithRunNotes(benchmark::State& state) {
  const std::string log = log_with_runs(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) run_or_fail(state, {"--report", "--log", log, "--all", "--almanac", "series"});
  std::filesystem::remove(log);
}
BENCHMARK(BM_ReportAllWithRunNotes)->Args({20000, 0})->Args({20000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
