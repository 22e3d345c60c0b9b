// The voyage's history of a long log: ORBFIX --history --json of 3,000
// rounds of 4 to 9 stars (21,000 lines), the whole command from reading
// the log to the JSON printed, on the precise almanac. The rounds are
// six a day, four hours apart, at a fixed position; the day's sights
// built backwards once and repeated a sidereal day apart (the stars stand
// where they stood, to the precession of a day), so the log costs seconds
// to make, not the sights' reductions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/star_logs.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/run_command.hpp"

namespace {

using namespace orbfix;

constexpr double sidereal_day_s = 86164.0905;
constexpr int days = 500;
constexpr int rounds_a_day = 6;

std::string write_voyage(const Almanac& a) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("orbfix-history-bench-" + std::to_string(::getpid()) + ".csv"))
          .string();
  std::vector<std::vector<LoggedSight>> day;
  for (int r = 0; r < rounds_a_day; ++r) {
    const UtcTime t{2025, 1, 1, 4 * r, 0, 0};
    day.push_back(
        bench::stars_seen(a, t, Position{20.0, 40.0}, Position{20.1, 40.1}, static_cast<std::size_t>(4 + (r * 3) % 7)));
  }
  std::ofstream out(path);
  out << "utc,body,limb,eye_ft,hs,lat_n,lon_w\n";
  for (int d = 0; d < days; ++d) {
    for (const std::vector<LoggedSight>& round : day) {
      for (const LoggedSight& s : round) {
        char line[160];
        std::snprintf(line, sizeof line, "%s,%s,,9,%.6f,20.1,40.1\n",
                      format_utc(add_seconds(s.obs.utc, d * sidereal_day_s)).c_str(), s.obs.body.c_str(), s.obs.hs_deg);
        out << line;
      }
    }
  }
  return path;
}

void BM_HistoryOfThreeThousandRounds(benchmark::State& state) {
  const std::string path = write_voyage(precise::PreciseAlmanac());
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = run_command({"--history", "--log", path, "--json", "--almanac", "precise"}, out, err);
    if (status != 0) state.SkipWithError(err.str().c_str());
    // Every round found: a history that lost them would be quick.
    const std::string json = out.str();
    std::size_t rounds = 0;
    for (std::size_t at = json.find("\"from_utc\""); at != std::string::npos; at = json.find("\"from_utc\"", at + 1)) {
      ++rounds;
    }
    if (rounds != static_cast<std::size_t>(days * rounds_a_day)) state.SkipWithError("rounds lost");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_HistoryOfThreeThousandRounds)->Unit(benchmark::kMillisecond);

}  // namespace
