// Feeds arbitrary bytes, with arbitrary gaps between them, through the key
// decoder. Every key it hands out must be a plain byte or a known extended
// key, and a pending sequence must always be resolved by the end of input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>

#include "common/key_decoder.hpp"

namespace {

bool known_scan_code(std::uint8_t code) {
  using namespace orb::scan;
  if (code >= f1 && code <= f1 + 9) return true;
  for (std::uint8_t c : {home, up, page_up, left, right, end, down, page_down, del}) {
    if (code == c) return true;
  }
  return false;
}

void check(const orb::KeyText& key) {
  if (key.size() == 1) {
    // A plain key: CR for Enter, 8 for Backspace; never a bare LF or 127.
    if (key[0] == '\n' || key[0] == '\x7f') std::abort();
    return;
  }
  if (key.size() != 2 || key[0] != '\0' || !known_scan_code(static_cast<std::uint8_t>(key[1]))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Clock = orb::KeyDecoder::Clock;
  orb::KeyDecoder decoder;
  std::deque<orb::KeyText> keys;
  Clock::time_point now{};
  // Even positions are bytes, odd positions the gap before the next byte in
  // milliseconds (so both sides of the Escape timeout are reached).
  for (std::size_t i = 0; i < size; i += 2) {
    decoder.feed(data[i], now, keys);
    if (i + 1 < size) {
      now += std::chrono::milliseconds(data[i + 1] % 120);
      if (decoder.pending() && now >= decoder.deadline()) {
        if (auto key = decoder.idle(now)) keys.push_back(*key);
      }
    }
    if (keys.size() > 3 * (i + 2)) std::abort();  // at most two keys per byte
  }
  if (auto key = decoder.idle(now, true)) keys.push_back(*key);
  if (decoder.pending()) std::abort();
  for (const orb::KeyText& key : keys) check(key);
  return 0;
}
