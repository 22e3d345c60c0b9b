// The daily page (every hour's places, the stars, the twilight table at
// the 31 default latitudes) and a sight plan, each computed afresh: a new
// day or a new minute each iteration, so the almanac's cache never
// answers. The page's target is under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/days_work/almanac_page.hpp"
#include "fix/days_work/sight_planner.hpp"

namespace {

// A page a day afresh, with the twilight table at `latitudes`.
void page_each_day(benchmark::State& state, const std::vector<double>& latitudes) {
  const orbfix::precise::PreciseAlmanac almanac;
  std::int64_t n = 0;
  for (auto _ : state) {
    const orbfix::UtcTime day{2024, 1 + static_cast<int>(n % 12), 1 + static_cast<int>(n / 12 % 28), 0, 0, 0.0};
    ++n;
    benchmark::DoNotOptimize(orbfix::almanac_page(almanac, day, latitudes));
  }
}

void BM_AlmanacPage(benchmark::State& state) {
  page_each_day(state, orbfix::default_twilight_latitudes());
  state.SetLabel("31 latitudes");
}
BENCHMARK(BM_AlmanacPage)->Unit(benchmark::kMillisecond);

// The same without the twilight table: the hourly places and the stars.
void BM_AlmanacPageNoTwilight(benchmark::State& state) { page_each_day(state, {}); }
BENCHMARK(BM_AlmanacPageNoTwilight)->Unit(benchmark::kMillisecond);

void BM_SightPlan(benchmark::State& state) {
  const orbfix::precise::PreciseAlmanac almanac;
  std::int64_t n = 0;
  for (auto _ : state) {
    const orbfix::UtcTime t{2024, 6, 21, 20, static_cast<int>(n++ % 60), 0.0};
    benchmark::DoNotOptimize(orbfix::plan_sights(almanac, t, 40.0, 70.0));
  }
}
BENCHMARK(BM_SightPlan)->Unit(benchmark::kMillisecond);

}  // namespace
