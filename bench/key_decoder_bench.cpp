// Key decoding throughput: typed text, arrows and UTF-8 mixed.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "common/key_decoder.hpp"

namespace {

void BM_KeyDecoder(benchmark::State& state) {
  std::string input;
  for (int i = 0; i < 100; ++i) input += "41.3000,-070.4500\r\x1b[A\x1b[B\x1bOP\x1b[1;5C\xc2\xb0\x7f";
  std::deque<orb::KeyText> keys;
  const auto now = orb::KeyDecoder::Clock::time_point{};
  for (auto _ : state) {
    orb::KeyDecoder decoder;
    for (char c : input) decoder.feed(static_cast<std::uint8_t>(c), now, keys);
    benchmark::DoNotOptimize(keys.size());
    keys.clear();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_KeyDecoder);

}  // namespace
