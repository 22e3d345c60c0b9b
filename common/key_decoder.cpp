#include "common/key_decoder.hpp"

#include <algorithm>
#include <utility>

#include "common/cp437.hpp"

namespace orb {

namespace {

// The final byte of an SS3 sequence, or of a CSI sequence without a number
// (or with the modifier form "1;5A"), as a scan code.
std::optional<std::uint8_t> letter_scan_code(std::uint8_t final_byte) {
  switch (final_byte) {
    case 'A': return scan::up;
    case 'B': return scan::down;
    case 'C': return scan::right;
    case 'D': return scan::left;
    case 'H': return scan::home;
    case 'F': return scan::end;
    case 'P': return scan::f1;
    case 'Q': return std::uint8_t(scan::f1 + 1);
    case 'R': return std::uint8_t(scan::f1 + 2);
    case 'S': return std::uint8_t(scan::f1 + 3);
    default: return std::nullopt;
  }
}

// The number of a "CSI n ~" sequence (modifiers after a ";" ignored) as a
// scan code.
std::optional<std::uint8_t> tilde_scan_code(int n) {
  switch (n) {
    case 1: case 7: return scan::home;
    case 3: return scan::del;
    case 4: case 8: return scan::end;
    case 5: return scan::page_up;
    case 6: return scan::page_down;
    case 11: return scan::f1;
    case 12: return std::uint8_t(scan::f1 + 1);
    case 13: return std::uint8_t(scan::f1 + 2);
    case 14: return std::uint8_t(scan::f1 + 3);
    case 15: return std::uint8_t(scan::f1 + 4);
    case 17: return std::uint8_t(scan::f1 + 5);
    case 18: return std::uint8_t(scan::f1 + 6);
    case 19: return std::uint8_t(scan::f1 + 7);
    case 20: return std::uint8_t(scan::f1 + 8);
    case 21: return std::uint8_t(scan::f1 + 9);
    default: return std::nullopt;
  }
}

constexpr bool is_parameter(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x3f; }
constexpr bool is_final(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7e; }
constexpr std::uint8_t escape = 0x1b;

}  // namespace

void KeyDecoder::reset() {
  start_sequence(State::ground);
  utf8_left_ = 0;
}

void KeyDecoder::start_sequence(State state) {
  state_ = state;
  any_parameter_ = false;
  leading_number_ = false;
  in_leading_number_ = false;
  number_ = 0;
}

// A number longer than any key's saturates at the limit, which names no key,
// however many digits follow.
void KeyDecoder::take_parameter(std::uint8_t byte) {
  const bool digit = byte >= '0' && byte <= '9';
  if (!any_parameter_) {
    any_parameter_ = true;
    leading_number_ = in_leading_number_ = digit;
  }
  if (!in_leading_number_) return;
  if (!digit) {
    in_leading_number_ = false;
    return;
  }
  number_ = std::min(number_ * 10 + (byte - '0'), parameter_limit);
}

std::optional<KeyText> KeyDecoder::finish_csi(std::uint8_t final_byte) {
  std::optional<std::uint8_t> code;
  if (final_byte == '~') {
    // Only the leading decimal number counts; a private marker makes it none.
    if (leading_number_) code = tilde_scan_code(number_);
  } else if (final_byte == '[' && !any_parameter_) {
    state_ = State::csi_bracket;  // the Linux console's function keys
    return std::nullopt;
  } else {
    code = letter_scan_code(final_byte);
  }
  reset();
  if (!code) return std::nullopt;
  return extended_key(*code);
}

void KeyDecoder::feed(std::uint8_t byte, Clock::time_point now, std::deque<KeyText>& keys) {
  last_byte_time_ = now;
  if (std::optional<KeyText> key = decode(byte, keys)) keys.push_back(std::move(*key));
}

std::optional<KeyText> KeyDecoder::decode(std::uint8_t byte, std::deque<KeyText>& keys) {
  switch (state_) {
    case State::ground:
      return decode_ground(byte);
    case State::escape:
      if (byte == '[') {
        start_sequence(State::csi);
        return std::nullopt;
      }
      if (byte == 'O') {
        start_sequence(State::ss3);
        return std::nullopt;
      }
      // ESC followed by anything else: the Escape key, then the byte anew.
      reset();
      keys.emplace_back(1, '\x1b');
      return decode_ground(byte);
    case State::csi:
    case State::ss3:
      if (is_parameter(byte)) {
        take_parameter(byte);
        return std::nullopt;
      }
      if (is_final(byte)) {
        if (state_ == State::csi) return finish_csi(byte);
        reset();
        const std::optional<std::uint8_t> code = letter_scan_code(byte);
        if (!code) return std::nullopt;
        return extended_key(*code);
      }
      // A byte that cannot be part of the sequence: the sequence is dropped
      // and the byte taken on its own (an ESC starts the next sequence).
      reset();
      return decode_ground(byte);
    case State::csi_bracket:
      reset();
      if (byte >= 'A' && byte <= 'E') return extended_key(static_cast<std::uint8_t>(scan::f1 + (byte - 'A')));
      if (is_final(byte)) return std::nullopt;
      return decode_ground(byte);
    case State::utf8:
      if ((byte & 0xC0) == 0x80) {
        code_point_ = (code_point_ << 6) | (byte & 0x3Fu);
        if (--utf8_left_ > 0) return std::nullopt;
        reset();
        if (code_point_ < code_point_min_) return std::nullopt;  // overlong form
        // UTF-16 surrogates and numbers past U+10FFFF are no characters.
        if ((code_point_ >= 0xD800 && code_point_ <= 0xDFFF) || code_point_ > 0x10FFFF) return std::nullopt;
        const std::optional<std::uint8_t> ch = cp437::from_code_point(code_point_);
        if (!ch || *ch < 0x80) return std::nullopt;
        return KeyText(1, static_cast<char>(*ch));
      }
      reset();  // malformed: drop what was gathered, take the byte anew
      return decode_ground(byte);
  }
  return std::nullopt;
}

std::optional<KeyText> KeyDecoder::decode_ground(std::uint8_t byte) {
  const bool was_cr = after_cr_;
  after_cr_ = false;
  if (byte == escape) {
    state_ = State::escape;
    return std::nullopt;
  }
  if (byte == '\r') {
    after_cr_ = true;
    return KeyText(1, '\r');
  }
  if (byte == '\n') {
    if (was_cr) return std::nullopt;
    return KeyText(1, '\r');
  }
  if (byte == 127 || byte == 8) return KeyText(1, '\b');
  if (byte == 0) return std::nullopt;
  if (byte < 0x80) return KeyText(1, static_cast<char>(byte));
  if ((byte & 0xE0) == 0xC0) {
    state_ = State::utf8;
    utf8_left_ = 1;
    code_point_ = byte & 0x1Fu;
    code_point_min_ = 0x80;
  } else if ((byte & 0xF0) == 0xE0) {
    state_ = State::utf8;
    utf8_left_ = 2;
    code_point_ = byte & 0x0Fu;
    code_point_min_ = 0x800;
  } else if ((byte & 0xF8) == 0xF0) {
    state_ = State::utf8;
    utf8_left_ = 3;
    code_point_ = byte & 0x07u;
    code_point_min_ = 0x10000;
  }
  return std::nullopt;  // stray continuation or invalid lead byte: dropped
}

std::optional<KeyText> KeyDecoder::idle(Clock::time_point now, bool input_ended) {
  if (state_ == State::ground || (!input_ended && now < deadline())) return std::nullopt;
  const bool was_escape = state_ != State::utf8;
  reset();
  // A lone ESC, or a sequence that never finished: the Escape key.
  if (was_escape) return KeyText(1, '\x1b');
  return std::nullopt;
}

}  // namespace orb
