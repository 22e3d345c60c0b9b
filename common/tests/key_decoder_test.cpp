// The key decoder: byte strings as terminals send them, and the clock that
// tells a lone ESC from the start of a sequence.
#include "common/key_decoder.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using orb::KeyDecoder;
using orb::KeyText;
using Time = KeyDecoder::Clock::time_point;

constexpr Time t0{};

KeyText ext(int scan_code) { return orb::extended_key(static_cast<std::uint8_t>(scan_code)); }
KeyText plain(char c) { return KeyText(1, c); }

// All bytes at once, then the end of input.
std::vector<KeyText> decode_all(std::string_view bytes) {
  KeyDecoder decoder;
  std::deque<KeyText> keys;
  for (char c : bytes) decoder.feed(static_cast<std::uint8_t>(c), t0, keys);
  if (auto key = decoder.idle(t0, true)) keys.push_back(*key);
  EXPECT_FALSE(decoder.pending());
  return {keys.begin(), keys.end()};
}

struct Case {
  const char* what;
  std::string bytes;
  std::vector<KeyText> keys;
};

TEST(KeyDecoder, TerminalSequencesAndPlainBytes) {
  const std::vector<Case> cases{
      {"Up, CSI", "\x1b[A", {ext(72)}},
      {"Down, CSI", "\x1b[B", {ext(80)}},
      {"Right, CSI", "\x1b[C", {ext(77)}},
      {"Left, CSI", "\x1b[D", {ext(75)}},
      {"Up, SS3", "\x1bOA", {ext(72)}},
      {"Down, SS3", "\x1bOB", {ext(80)}},
      {"Right, SS3", "\x1bOC", {ext(77)}},
      {"Left, SS3", "\x1bOD", {ext(75)}},
      {"Ctrl-Up", "\x1b[1;5A", {ext(72)}},
      {"Shift-Down", "\x1b[1;2B", {ext(80)}},
      {"Home, CSI H", "\x1b[H", {ext(71)}},
      {"End, CSI F", "\x1b[F", {ext(79)}},
      {"Home, SS3", "\x1bOH", {ext(71)}},
      {"End, SS3", "\x1bOF", {ext(79)}},
      {"Home, 1~", "\x1b[1~", {ext(71)}},
      {"Home, 7~", "\x1b[7~", {ext(71)}},
      {"End, 4~", "\x1b[4~", {ext(79)}},
      {"End, 8~", "\x1b[8~", {ext(79)}},
      {"PgUp", "\x1b[5~", {ext(73)}},
      {"PgDn", "\x1b[6~", {ext(81)}},
      {"Delete", "\x1b[3~", {ext(83)}},
      {"Ctrl-Delete", "\x1b[3;5~", {ext(83)}},
      {"F1..F4, SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {ext(59), ext(60), ext(61), ext(62)}},
      {"F1..F4, CSI n~", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {ext(59), ext(60), ext(61), ext(62)}},
      {"F5..F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
       {ext(63), ext(64), ext(65), ext(66), ext(67), ext(68)}},
      {"Shift-F1", "\x1b[1;2P", {ext(59)}},
      {"Linux console F1 and F5", "\x1b[[A\x1b[[E", {ext(59), ext(63)}},
      {"CR is Enter", "\r", {plain('\r')}},
      {"LF alone is Enter", "\n", {plain('\r')}},
      {"CR LF is one Enter", "\r\n", {plain('\r')}},
      {"CR CR is two", "\r\r", {plain('\r'), plain('\r')}},
      {"LF LF is two", "\n\n", {plain('\r'), plain('\r')}},
      {"LF CR is two", "\n\r", {plain('\r'), plain('\r')}},
      {"CR LF LF is two", "\r\n\n", {plain('\r'), plain('\r')}},
      {"CR, a key, LF is three", "\rx\n", {plain('\r'), plain('x'), plain('\r')}},
      {"DEL is Backspace", "\x7f", {plain('\b')}},
      {"BS is Backspace", "\b", {plain('\b')}},
      {"letters and digits", "P1h", {plain('P'), plain('1'), plain('h')}},
      {"NUL is dropped", std::string("a\0b", 3), {plain('a'), plain('b')}},
      {"ESC and a letter: Escape, then the letter", "\x1bx", {plain('\x1b'), plain('x')}},
      {"ESC ESC [A: Escape, then Up", "\x1b\x1b[A", {plain('\x1b'), ext(72)}},
      {"unknown CSI swallowed whole", "\x1b[Zx", {plain('x')}},
      {"a reply with a private marker swallowed", "\x1b[?1;2cy", {plain('y')}},
      {"a private marker before ~ is no key", "\x1b[?5~", {}},
      {"paste bracket swallowed", "\x1b[200~", {}},
      // Numbers too large for any key: 2^32 + 3 reads as 3 (Delete) where
      // the number is let wrap around in 32 bits.
      {"a number of 2^32 + 3 is no key", "\x1b[4294967299~x", {plain('x')}},
      {"a number of 2^64 + 5 is no key", "\x1b[18446744073709551621~x", {plain('x')}},
      {"forty nines are no key", "\x1b[" + std::string(40, '9') + "~z", {plain('z')}},
      {"a huge modifier leaves the key", "\x1b[1;99999999999A", {ext(72)}},
      {"a huge modifier after a number leaves the key", "\x1b[3;18446744073709551621~", {ext(83)}},
      {"leading zeros past sixteen digits still count", "\x1b[0000000000000000006~", {ext(81)}},
      {"unknown SS3 swallowed", "\x1bOZq", {plain('q')}},
      {"a control byte breaks a sequence and counts", "\x1b[1\x01", {plain('\x01')}},
      {"ESC inside a sequence starts the next", "\x1b[1\x1b[B", {ext(80)}},
      {"unfinished sequence at the end: Escape", "\x1b[1;", {plain('\x1b')}},
      {"lone ESC at the end: Escape", "\x1b", {plain('\x1b')}},
      {"UTF-8 degree sign", "\xc2\xb0", {plain('\xf8')}},
      {"UTF-8 e acute", "\xc3\xa9", {plain('\x82')}},
      {"UTF-8 double horizontal line", "\xe2\x95\x90", {plain('\xcd')}},
      {"UTF-8 not in the code page (euro)", "\xe2\x82\xac", {}},
      {"UTF-8 four bytes, not in the code page", "\xf0\x9f\x98\x80", {}},
      {"a glyph of a control byte is no key (smiley)", "\xe2\x98\xba", {}},
      {"overlong A dropped", "\xc1\x81", {}},
      {"overlong three-byte degree sign dropped", "\xe0\x82\xb0", {}},
      {"a surrogate (U+D800) dropped", "\xed\xa0\x80" "a", {plain('a')}},
      {"above U+10FFFF dropped", "\xf4\x90\x80\x80" "b", {plain('b')}},
      {"stray continuation dropped", "\x80z", {plain('z')}},
      {"cut-off UTF-8, then a letter", "\xc3" "A", {plain('A')}},
      {"invalid lead byte dropped", "\xff\xfe", {}},
      {"unfinished UTF-8 at the end dropped", "\xe2\x95", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_all(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, LoneEscapeIsToldByTheClock) {
  KeyDecoder decoder;
  std::deque<KeyText> keys;
  decoder.feed(0x1b, t0, keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.deadline(), t0 + 50ms);
  EXPECT_EQ(decoder.idle(t0 + 49ms), std::nullopt);  // ESC then 49 ms: nothing yet
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.idle(t0 + 50ms), plain('\x1b'));  // 50 ms: Escape
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(decoder.idle(t0 + 200ms), std::nullopt);  // only once
  // A '[' after the Escape was given out is a plain key.
  decoder.feed('[', t0 + 60ms, keys);
  EXPECT_EQ(std::vector<KeyText>(keys.begin(), keys.end()), std::vector<KeyText>{plain('[')});
}

TEST(KeyDecoder, SequenceSplitAcrossReads) {
  // Each byte comes within the timeout of the one before: one key, though
  // the whole sequence takes longer than the timeout.
  KeyDecoder decoder;
  std::deque<KeyText> keys;
  decoder.feed(0x1b, t0, keys);
  EXPECT_EQ(decoder.idle(t0 + 40ms), std::nullopt);
  decoder.feed('[', t0 + 40ms, keys);
  EXPECT_EQ(decoder.idle(t0 + 89ms), std::nullopt);
  decoder.feed('1', t0 + 89ms, keys);
  decoder.feed(';', t0 + 120ms, keys);
  decoder.feed('5', t0 + 150ms, keys);
  decoder.feed('B', t0 + 199ms, keys);
  EXPECT_EQ(std::vector<KeyText>(keys.begin(), keys.end()), std::vector<KeyText>{ext(80)});
  EXPECT_FALSE(decoder.pending());
}

TEST(KeyDecoder, UnfinishedSequenceTimesOutAsEscape) {
  KeyDecoder decoder;
  std::deque<KeyText> keys;
  decoder.feed(0x1b, t0, keys);
  decoder.feed('[', t0 + 10ms, keys);
  EXPECT_EQ(decoder.deadline(), t0 + 60ms);
  EXPECT_EQ(decoder.idle(t0 + 59ms), std::nullopt);
  EXPECT_EQ(decoder.idle(t0 + 60ms), plain('\x1b'));
  // What follows is read afresh.
  decoder.feed('A', t0 + 70ms, keys);
  EXPECT_EQ(std::vector<KeyText>(keys.begin(), keys.end()), std::vector<KeyText>{plain('A')});
}

TEST(KeyDecoder, UnfinishedCharacterTimesOutAsNothing) {
  KeyDecoder decoder;
  std::deque<KeyText> keys;
  decoder.feed(0xc2, t0, keys);
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.idle(t0 + 50ms), std::nullopt);
  EXPECT_FALSE(decoder.pending());
  decoder.feed(0xb0, t0 + 60ms, keys);  // a continuation on its own is dropped
  EXPECT_TRUE(keys.empty());
}

TEST(KeyDecoder, CarriageReturnStateCarriesOver) {
  // A program that takes over the input right after a CR drops the LF.
  KeyDecoder decoder;
  std::deque<KeyText> keys;
  decoder.feed('\r', t0, keys);
  EXPECT_TRUE(decoder.after_carriage_return());
  KeyDecoder next;
  next.set_after_carriage_return(decoder.after_carriage_return());
  std::deque<KeyText> next_keys;
  next.feed('\n', t0, next_keys);
  next.feed('1', t0, next_keys);
  EXPECT_EQ(std::vector<KeyText>(next_keys.begin(), next_keys.end()), std::vector<KeyText>{plain('1')});
  EXPECT_FALSE(next.after_carriage_return());
}

}  // namespace
