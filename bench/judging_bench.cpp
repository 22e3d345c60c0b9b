// The cost of judging a fix as ORBFIX --report --all does it, from reading
// the log to the printed report: 20,000 distinct star sights built from one
// position with 1' of normal error (fresh instants, one a second, so no
// place is served from a cache), the same from a moving ship whose run is
// not given, and a log of identical lines (one body, one
// instant) whose bytes printed and memory must grow no faster than the
// lines.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "bench/star_logs.hpp"
#include "fix/almanac/series_almanac.hpp"
#include "fix/command/run_command.hpp"

namespace {

using namespace orbfix;
using bench::distinct_star_log;
using bench::temp_log;

std::string identical_log(std::size_t count) {
  const std::string path = temp_log("identical");
  std::ofstream out(path);
  out << "utc,body,limb,eye_ft,hs,lat_n,lon_w\n";
  for (std::size_t i = 0; i < count; ++i) out << "1991-06-15T04:00:00Z,VEGA,,9,45.5,20.1,40.1\n";
  return path;
}

long peak_rss_kb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void report_of(benchmark::State& state, const std::string& path, const std::string& almanac = "series") {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = run_command({"--report", "--log", path, "--all", "--almanac", almanac}, out, err);
    bytes = out.str().size();
    benchmark::DoNotOptimize(status);
  }
  state.counters["report_bytes_per_line"] = static_cast<double>(bytes) / static_cast<double>(state.range(0));
}

void BM_ReportAllOfDistinctStarSights(benchmark::State& state) {
  const std::string path = distinct_star_log(static_cast<std::size_t>(state.range(0)));
  report_of(state, path);
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReportAllOfDistinctStarSights)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same with the precise almanac: every one of the 20,000 instants a
// fresh place.
void BM_ReportAllOfDistinctStarSightsPrecise(benchmark::State& state) {
  const std::string path = distinct_star_log(static_cast<std::size_t>(state.range(0)));
  report_of(state, path, "precise");
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReportAllOfDistinctStarSightsPrecise)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same from a ship making 10 knots, the run not given: the sights
// disagree throughout and the blunder search runs to its end.
void BM_ReportAllOfAMovingShipWithoutItsRun(benchmark::State& state) {
  const std::string path = distinct_star_log(static_cast<std::size_t>(state.range(0)), 10.0);
  report_of(state, path);
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReportAllOfAMovingShipWithoutItsRun)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The peak resident size grows by at most the run's own needs: measured
// after the smaller log first, so the larger one's growth is its own.
void BM_ReportAllOfIdenticalLines(benchmark::State& state) {
  const std::string path = identical_log(static_cast<std::size_t>(state.range(0)));
  const long before = peak_rss_kb();
  report_of(state, path);
  state.counters["peak_rss_growth_kb"] = static_cast<double>(peak_rss_kb() - before);
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReportAllOfIdenticalLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
