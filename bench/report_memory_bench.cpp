// The memory of a whole ORBFIX --report --all --json, run as its own
// process beside this one (the ORBFIX of the same bin/ folder) on logs of
// 1,000, 10,000 and 100,000 distinct star sights: its peak resident set
// from the kernel's accounting (wait4), and that less the peak of a
// 10-sight log, per sight (each the median of five runs). The cost a sight
// should stay the same from one size to the next, the memory linear in the
// sights.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/star_logs.hpp"

namespace {

std::string orbfix_beside_this_program() {
  std::array<char, 4096> exe{};
  const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size() - 1);
  const std::filesystem::path self(std::string(exe.data(), n > 0 ? static_cast<std::size_t>(n) : 0));
  return (self.parent_path() / "ORBFIX").string();
}

// The peak resident set in KiB of ORBFIX --report --all --json of the log
// at `path`, its output thrown away; -1 when it did not run to status 0.
long report_peak_kib(const std::string& path) {
  const std::string program = orbfix_beside_this_program();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(program.c_str(), program.c_str(), "--report", "--all", "--json", "--log", path.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

// The median peak of five runs on one log of `sights` (the resident set of
// a small run varies by a few hundred KiB from one start to the next).
long logged_peak_kib(std::size_t sights) {
  const std::string path = orbfix::bench::distinct_star_log(sights);
  std::vector<long> peaks;
  for (int run = 0; run < 5; ++run) peaks.push_back(report_peak_kib(path));
  std::filesystem::remove(path);
  std::sort(peaks.begin(), peaks.end());
  return peaks.front() < 0 ? -1 : peaks[peaks.size() / 2];
}

void BM_ReportAllMemoryPerSight(benchmark::State& state) {
  const auto sights = static_cast<std::size_t>(state.range(0));
  const long floor = logged_peak_kib(10);
  long peak = -1;
  for (auto _ : state) peak = logged_peak_kib(sights);
  if (floor < 0 || peak < 0) {
    state.SkipWithError("ORBFIX --report --all --json did not finish with status 0");
    return;
  }
  state.counters["peak_KiB"] = static_cast<double>(peak);
  state.counters["ten_sights_KiB"] = static_cast<double>(floor);
  state.counters["KiB_per_sight"] = static_cast<double>(peak - floor) / static_cast<double>(sights);
}

// Writing the log itself: the distinct star sights built backwards.
void BM_DistinctStarLogWritten(benchmark::State& state) {
  for (auto _ : state)
    std::filesystem::remove(orbfix::bench::distinct_star_log(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_DistinctStarLogWritten)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK(BM_ReportAllMemoryPerSight)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
