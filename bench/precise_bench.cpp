// The cost of the precise almanac: one body's place at a moment it has not
// computed before (so the cache never answers), drawn over 1900..2100 each
// on a new day, and through a night a minute apart; and a Moon sight
// reduced again at a new trial position from the cached place, as a fix
// does at each step. bench/precise_vs_pyephem.py times PyEphem at the same
// moments (fresh_moment and night_moment below, which it repeats). Run
// with ORBFIX_SEGMENTS=none for the places from the series themselves, as
// the almanac computes them when the segments file is missing.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/ground/utc_time.hpp"

namespace {

const char* const bodies[] = {"SUN", "MOON", "VENUS", "MARS", "JUPITER", "SATURN", "SIRIUS"};

// Days from 1900-01-01 to 2099-12-31: 73049. The k-th fresh moment falls on
// day k * 48271 mod 73049 (a new day for every k below 73049: the two are
// coprime) at k * 7907 mod 86400 seconds of it.
constexpr std::int64_t span_days = 73049;
orbfix::UtcTime fresh_moment(std::int64_t k) {
  const std::int64_t day = (k * 48271) % span_days, second = (k * 7907) % 86400;
  return orbfix::add_seconds({1900, 1, 1, 0, 0, 0.0}, static_cast<double>(day * 86400 + second));
}
// The k-th moment of the nights: night k / 720 falls on day
// (k / 720) * 48271 mod 73049, its moments a minute apart from 18:00.
orbfix::UtcTime night_moment(std::int64_t k) {
  const std::int64_t day = ((k / 720) * 48271) % span_days, minute = k % 720;
  return orbfix::add_seconds({1900, 1, 1, 18, 0, 0.0}, static_cast<double>(day * 86400 + minute * 60));
}

template <orbfix::UtcTime (*moment)(std::int64_t)>
void BM_PrecisePlace(benchmark::State& state) {
  const orbfix::precise::PreciseAlmanac almanac;
  const char* body = bodies[state.range(0)];
  std::int64_t k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(almanac.place(body, moment(k++), 0.0));
  state.SetLabel(body);
}
BENCHMARK(BM_PrecisePlace<fresh_moment>)->Name("BM_PrecisePlaceFresh")->DenseRange(0, 6);
BENCHMARK(BM_PrecisePlace<night_moment>)->Name("BM_PrecisePlaceNight")->DenseRange(0, 6);

void BM_PreciseMoonReduceCached(benchmark::State& state) {
  const orbfix::precise::PreciseAlmanac almanac;
  orbfix::Observation obs;
  obs.utc = {2015, 8, 10, 8, 0, 0.0};
  obs.body = "MOON";
  obs.limb = 'L';
  obs.eye_ft = 9.0;
  obs.hs_deg = 47.1;
  double lat = 45.0;
  for (auto _ : state) {
    lat = lat > 46.0 ? 45.0 : lat + 0.001;
    benchmark::DoNotOptimize(almanac.reduce(obs, lat, 30.0));
  }
}
BENCHMARK(BM_PreciseMoonReduceCached);

}  // namespace
