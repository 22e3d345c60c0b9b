// The printed almanac for a whole year: 365 daily pages computed afresh
// (a new year each iteration, so the almanac's cache never answers), then
// drawn three days to a spread and made into a 244-page A4 PDF with cairo
// directly. The whole command with its file is timed from outside, on one
// thread and on eight (ORBFIX_THREADS); docs/performance.md gives both figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <thread>

#include "fix/command/pages_command.hpp"

namespace {

unsigned threads() { return std::min(8u, std::thread::hardware_concurrency()); }

void BM_YearOfPagesComputed(benchmark::State& state) {
  int year = 2030;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orbfix::almanac_pages(orbfix::UtcTime{year++, 1, 1, 0, 0, 0.0}, 365, 0.0, threads()));
  }
}
BENCHMARK(BM_YearOfPagesComputed)->Unit(benchmark::kSecond)->Iterations(1);

void BM_YearOfPagesDrawnAsPdf(benchmark::State& state) {
  const auto pages = orbfix::almanac_pages(orbfix::UtcTime{2029, 1, 1, 0, 0, 0.0}, 365, 0.0, threads());
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(orbfix::almanac_pages_pdf(pages, error));
  }
}
BENCHMARK(BM_YearOfPagesDrawnAsPdf)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
