// Time from exec of the menu in a pseudo-terminal to its first frame on the
// emulated screen.
#include <benchmark/benchmark.h>

#include "tests/support/pty_session.hpp"

namespace {

void BM_ExecToFirstFrame(benchmark::State& state) {
  orb::pty::Options options;
  options.program = "ORBHUB";
  for (auto _ : state) {
    orb::pty::Session session(options);
    if (!session.wait_for("to Hi-Lite")) state.SkipWithError("the menu did not appear");
    state.PauseTiming();
    session.signal(15);
    session.wait_exit();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExecToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace
