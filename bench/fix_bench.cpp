// The cost of a fix: reading a sight log of 20,000 sights and fixing its
// last ten, and the fix alone of ten sights already read, with the series
// almanac and with the precise one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/star_logs.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/almanac/series_almanac.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/model/sight_log.hpp"

namespace {

using namespace orbfix;

// Ten sights of `bodies` built backwards from 20 N 40 W with `a`'s own
// reduction, one a minute from `hour`, with a DR some 8 nm off; the Sun and
// the Moon by the lower limb. Log lines from `first_line`.
std::vector<LoggedSight> sights_of(const Almanac& a, const std::array<const char*, 10>& bodies, int hour,
                                   int first_line) {
  std::vector<LoggedSight> out;
  int minute = 0;
  for (const char* body : bodies) {
    const std::string_view name(body);
    out.push_back(bench::sight_seen(a, first_line + static_cast<int>(out.size()), body,
                                    name == "MOON" || name == "SUN" ? 'L' : 0, UtcTime{1991, 6, 15, hour, minute++, 0},
                                    Position{20.0, 40.0}, Position{20.1, 40.1}));
  }
  return out;
}

// Ten stars at 05:00.
std::vector<LoggedSight> ten_sights(const Almanac& a) {
  return sights_of(
      a, {"VEGA", "ARCTURUS", "ALTAIR", "DENEB", "ANTARES", "SPICA", "KOCHAB", "ALPHECCA", "RASALHAGUE", "NUNKI"}, 5,
      19992);
}

// A log of 20,000 lines: 19,990 earlier sights, then the ten.
std::string write_log(const Almanac& a) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("orbfix-bench-" + std::to_string(::getpid()) + ".csv")).string();
  std::ofstream out(path);
  out << "utc,body,limb,eye_ft,hs,lat_n,lon_w,ho,hc,zn,intercept_nm\n";
  for (int i = 0; i < 19990; ++i) {
    char line[160];
    std::snprintf(line, sizeof line, "1991-06-%02dT%02d:%02d:00Z,%s,%s,9,%d:%02d:00,33.504167,118.425000,,,,\n",
                  1 + i % 28, i % 24, i % 60, i % 2 ? "SUN" : "SIRIUS", i % 2 ? "L" : "", 10 + i % 70, i % 60);
    out << line;
  }
  for (const LoggedSight& s : ten_sights(a)) {
    char line[160];
    std::snprintf(line, sizeof line, "%s,%s,,9,%.9f,20.1,40.1,,,,\n", format_utc(s.obs.utc).c_str(), s.obs.body.c_str(),
                  s.obs.hs_deg);
    out << line;
  }
  return path;
}

void BM_ReadLogAndFixLastTen(benchmark::State& state) {
  const SeriesAlmanac a;
  const std::string path = write_log(a);
  for (auto _ : state) {
    const SightLogRead r = read_sight_log(path, a);
    const std::vector<LoggedSight> last(r.log->sights.end() - 10, r.log->sights.end());
    const FixResult fix = compute_fix(last, a, {});
    benchmark::DoNotOptimize(fix.lat_n);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadLogAndFixLastTen)->Unit(benchmark::kMillisecond);

void BM_FixOfTenSights(benchmark::State& state) {
  const SeriesAlmanac a;
  const std::vector<LoggedSight> sights = ten_sights(a);
  for (auto _ : state) {
    const FixResult fix = compute_fix(sights, a, {});
    benchmark::DoNotOptimize(fix.lat_n);
  }
}
BENCHMARK(BM_FixOfTenSights)->Unit(benchmark::kMicrosecond);

// The Moon, Venus, Mars, Jupiter and six stars at evening twilight, from
// 22:00.
std::vector<LoggedSight> ten_evening_sights(const Almanac& a) {
  return sights_of(
      a, {"MOON", "VENUS", "MARS", "JUPITER", "ARCTURUS", "ANTARES", "SPICA", "REGULUS", "KOCHAB", "DUBHE"}, 22, 2);
}

// A new almanac each run, as each run of the program has: the places are
// computed in the fix, once per sight, and served from the almanac's cache
// at every later step.
void BM_PreciseFixOfTenSights(benchmark::State& state) {
  const std::vector<LoggedSight> sights = ten_evening_sights(precise::PreciseAlmanac{});
  for (auto _ : state) {
    const precise::PreciseAlmanac a;
    const FixResult fix = compute_fix(sights, a, {});
    benchmark::DoNotOptimize(fix.lat_n);
  }
}
BENCHMARK(BM_PreciseFixOfTenSights)->Unit(benchmark::kMicrosecond);

// The same fix again with an almanac that has every place in its cache:
// the cost of the steps alone.
void BM_PreciseFixOfTenSightsCached(benchmark::State& state) {
  const precise::PreciseAlmanac a;
  const std::vector<LoggedSight> sights = ten_evening_sights(a);
  for (auto _ : state) {
    const FixResult fix = compute_fix(sights, a, {});
    benchmark::DoNotOptimize(fix.lat_n);
  }
}
BENCHMARK(BM_PreciseFixOfTenSightsCached)->Unit(benchmark::kMicrosecond);

// A thousand sights fixed with a new almanac, each at its own instant (a
// second apart, none served from a cache): `bodies` in turn, built from
// 20 N 40 W with the almanac's own reduction. A thousand stars, and a
// thousand of the ten-sight mix above (the Moon, three planets, six stars).
std::vector<LoggedSight> thousand_of(const Almanac& a, const std::array<const char*, 10>& bodies) {
  std::vector<LoggedSight> out;
  for (int i = 0; i < 1000; ++i) {
    const std::string_view name(bodies[static_cast<std::size_t>(i) % bodies.size()]);
    out.push_back(bench::sight_seen(a, 2 + i, std::string(name), name == "MOON" || name == "SUN" ? 'L' : 0,
                                    add_seconds(UtcTime{1991, 6, 15, 22, 0, 0}, i), Position{20.0, 40.0},
                                    Position{20.1, 40.1}));
  }
  return out;
}

void precise_fix_of(benchmark::State& state, const std::vector<LoggedSight>& sights) {
  for (auto _ : state) {
    const precise::PreciseAlmanac a;
    const FixResult fix = compute_fix(sights, a, {});
    benchmark::DoNotOptimize(fix.lat_n);
  }
}

void BM_PreciseFixOfAThousandStarSights(benchmark::State& state) {
  precise_fix_of(state, thousand_of(precise::PreciseAlmanac{}, {"VEGA", "ARCTURUS", "ALTAIR", "DENEB", "ANTARES",
                                                                "SPICA", "KOCHAB", "ALPHECCA", "RASALHAGUE", "NUNKI"}));
}
BENCHMARK(BM_PreciseFixOfAThousandStarSights)->Unit(benchmark::kMillisecond);

void BM_PreciseFixOfAThousandMixedSights(benchmark::State& state) {
  precise_fix_of(state, thousand_of(precise::PreciseAlmanac{}, {"MOON", "VENUS", "MARS", "JUPITER", "ARCTURUS",
                                                                "ANTARES", "SPICA", "REGULUS", "KOCHAB", "DUBHE"}));
}
BENCHMARK(BM_PreciseFixOfAThousandMixedSights)->Unit(benchmark::kMillisecond);

}  // namespace
