// The cost of a sight reduction: the whole ORBSIGHT dialogue of one sight,
// from the stored-date question to the hand-over to the menu, run headless
// for each body; and the body's place alone, as the almanac probe computes
// it from sight/series.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "common/stored_file.hpp"
#include "sight/sight_program.hpp"
#include "tests/support/headless.hpp"
#include "tools/almanac_probe/probe.hpp"

namespace {

// The stored date and position are confirmed, then: Greenwich time, full
// reduction, height of eye, sextant reading, the body's keys, and the key
// that closes the result screen.
std::string sight_keys(const std::string& body_keys) {
  return "Y\rY\rY\r19:30:00\r1" "9\r78:10:00\r" + body_keys + " ";
}

struct BodyKeys {
  const char* name;
  const char* keys;
};
const BodyKeys bodies[] = {
    {"sun", "1L"},   {"moon", "3L"},    {"star", "2SIRIUS\r"}, {"mars", "41"},
    {"venus", "42"}, {"jupiter", "43"}, {"saturn", "44"},
};

// The dialogue reads and writes its stored files in the working directory:
// the benchmarks run in a directory of their own that holds them.
class StoredPosition {
 public:
  StoredPosition() {
    dir_ = std::filesystem::temp_directory_path() / ("sight_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    ok_ = orb::write_stored_line("StoDate.dat", "06/15/1991") && orb::write_stored_line("StoLat.dat", "33.3015") &&
          orb::write_stored_line("StoLong.dat", "118.2530");
  }
  ~StoredPosition() {
    std::error_code ignored;
    std::filesystem::current_path(old_, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }
  StoredPosition(const StoredPosition&) = delete;
  StoredPosition& operator=(const StoredPosition&) = delete;
  [[nodiscard]] bool ok() const { return ok_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path old_;
  bool ok_ = false;
};

void BM_SightReduction(benchmark::State& state, std::string keys) {
  StoredPosition stored;
  if (!stored.ok()) {
    state.SkipWithError("cannot write the stored files");
    return;
  }
  const orb::testing::RunResult first = orb::testing::run_headless(orbsight::run_sight, keys);
  if (first.ending != orb::testing::RunResult::Ending::handed_over || first.keys_left != 0) {
    state.SkipWithError("the scripted sight did not end at the menu");
    return;
  }
  for (auto _ : state) {
    orb::testing::RunResult result = orb::testing::run_headless(orbsight::run_sight, keys);
    benchmark::DoNotOptimize(result);
  }
}

void BM_BodyPlace(benchmark::State& state, std::string body) {
  const orbsight::probe::Instant instant{1991, 6, 15, 19, 30, 0};
  if (!orbsight::probe::compute_place(body, instant)) {
    state.SkipWithError("the probe has no place for the body");
    return;
  }
  for (auto _ : state) {
    auto place = orbsight::probe::compute_place(body, instant);
    benchmark::DoNotOptimize(place);
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const BodyKeys& body : bodies) {
    benchmark::RegisterBenchmark((std::string("BM_SightReduction/") + body.name).c_str(), BM_SightReduction,
                                 sight_keys(body.keys))
        ->Unit(benchmark::kMicrosecond);
  }
  for (const char* body : {"sun", "moon", "SIRIUS", "mars", "venus", "jupiter", "saturn"}) {
    benchmark::RegisterBenchmark((std::string("BM_BodyPlace/") + body).c_str(), BM_BodyPlace, std::string(body))
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
