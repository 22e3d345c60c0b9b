// Turns the bytes a terminal sends into the keys the programs read: plain
// characters as one code-page-437 byte, extended keys as two bytes (0 and
// the scan code), as the keyboard services hand them over.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace orb {

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t f1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t page_up = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t page_down = 81;
inline constexpr std::uint8_t del = 83;
}  // namespace scan

// A key text: one byte for a plain key, two (0, scan code) for an extended key.
using KeyText = std::string;

inline KeyText extended_key(std::uint8_t scan_code) {
  return KeyText{'\0', static_cast<char>(scan_code)};
}

// The byte-to-key decoder, a pure state machine. Feed it bytes one at a
// time with the time each arrived; ask it for a key when the input is idle.
//
//   - CSI ("ESC [") and SS3 ("ESC O") forms of the arrows, Home, End, PgUp,
//     PgDn, Delete and F1..F10 become extended keys, with or without
//     modifier parameters ("ESC [1;5A" is Up); so do the Linux console's
//     "ESC [[A".."ESC [[E" (F1..F5). Other sequences are swallowed whole,
//     of any length; a number in one is bounded as it is read, so one too
//     large for any key names none.
//   - A lone ESC is told from the start of a sequence by a pause: when no
//     byte follows within escape_timeout, it is the Escape key (27). A
//     sequence left unfinished for escape_timeout counts as Escape alone.
//   - CR is Enter (13); LF alone is Enter too; the LF of a CR LF pair is
//     dropped. 127 and 8 both arrive as 8 (Backspace). NUL is dropped.
//   - UTF-8 text maps to code page 437 where the character exists there and
//     is dropped otherwise; malformed or unfinished UTF-8, overlong forms,
//     surrogates and numbers past U+10FFFF are dropped.
class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds escape_timeout{50};

  // Feeds one byte that arrived at `now`; appends the keys it completes
  // (none, one, or two: an Escape and the key after it) to `keys`.
  void feed(std::uint8_t byte, Clock::time_point now, std::deque<KeyText>& keys);
  // Called when no byte has come: once the last byte of a half-read
  // sequence is escape_timeout old (or at once when `input_ended`), ends
  // the sequence and returns the Escape key it stood for, if any.
  std::optional<KeyText> idle(Clock::time_point now, bool input_ended = false);
  // True while a sequence or character is half-read: the caller waits at
  // most until deadline() for more bytes before calling idle().
  [[nodiscard]] bool pending() const { return state_ != State::ground; }
  [[nodiscard]] Clock::time_point deadline() const { return last_byte_time_ + escape_timeout; }

  // Whether the last byte fed was a CR, so that an LF coming next belongs
  // to it; a program that takes over the same input starts in this state.
  [[nodiscard]] bool after_carriage_return() const { return after_cr_; }
  void set_after_carriage_return(bool value) { after_cr_ = value; }

 private:
  enum class State { ground, escape, csi, csi_bracket, ss3, utf8 };
  std::optional<KeyText> finish_csi(std::uint8_t final_byte);
  std::optional<KeyText> decode(std::uint8_t byte, std::deque<KeyText>& keys);
  std::optional<KeyText> decode_ground(std::uint8_t byte);
  void reset();
  void start_sequence(State state);
  void take_parameter(std::uint8_t byte);

  State state_ = State::ground;
  Clock::time_point last_byte_time_{};
  // The parameter bytes of the sequence being read: whether there were
  // any, and the leading decimal number (none when the first byte is not
  // a digit), bounded at parameter_limit while it is read.
  static constexpr int parameter_limit = 9999;
  bool any_parameter_ = false;
  bool leading_number_ = false;
  bool in_leading_number_ = false;
  int number_ = 0;
  std::uint32_t code_point_ = 0;
  std::uint32_t code_point_min_ = 0;
  int utf8_left_ = 0;
  bool after_cr_ = false;
};

}  // namespace orb
