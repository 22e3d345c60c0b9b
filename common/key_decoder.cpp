#include "common/key_decoder.hpp"

#include <cstdlib>
#include <utility>

#include "common/cp437.hpp"

namespace orb {

namespace {

// The final byte of an SS3 sequence, or of a CSI sequence without
// parameters (or with the modifier form "1;5A"), as a scan code.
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

// The number of a "CSI n ~" sequence as a scan code.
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

}  // namespace

std::optional<KeyText> KeyDecoder::finish_csi(std::uint8_t final_byte) {
  state_ = State::ground;
  std::optional<std::uint8_t> code;
  if (final_byte == '~') {
    const int n = params_.empty() ? 0 : std::atoi(params_.c_str());
    code = tilde_scan_code(n);
  } else {
    code = letter_scan_code(final_byte);
  }
  params_.clear();
  if (!code) return std::nullopt;
  return extended_key(*code);
}

void KeyDecoder::feed(std::uint8_t byte, Clock::time_point now, std::deque<KeyText>& keys) {
  if (std::optional<KeyText> key = decode(byte, now, keys)) keys.push_back(std::move(*key));
}

std::optional<KeyText> KeyDecoder::decode(std::uint8_t byte, Clock::time_point now,
                                          std::deque<KeyText>& keys) {
  switch (state_) {
    case State::ground:
      break;
    case State::escape:
      if (byte == '[') {
        state_ = State::csi;
        params_.clear();
        return std::nullopt;
      }
      if (byte == 'O') {
        state_ = State::ss3;
        return std::nullopt;
      }
      // ESC followed by anything else: the Escape key, then the byte anew.
      state_ = State::ground;
      keys.emplace_back(1, '\x1b');
      return decode(byte, now, keys);
    case State::csi:
      if (byte >= 0x40 && byte <= 0x7e) return finish_csi(byte);
      if (byte >= 0x20 && byte <= 0x3f) {
        if (params_.size() < 16) params_.push_back(static_cast<char>(byte));
        return std::nullopt;
      }
      state_ = State::ground;  // a broken sequence is dropped
      params_.clear();
      return std::nullopt;
    case State::ss3: {
      state_ = State::ground;
      std::optional<std::uint8_t> code = letter_scan_code(byte);
      if (!code) return std::nullopt;
      return extended_key(*code);
    }
    case State::utf8:
      if ((byte & 0xC0) == 0x80) {
        code_point_ = (code_point_ << 6) | (byte & 0x3Fu);
        if (--utf8_left_ > 0) return std::nullopt;
        state_ = State::ground;
        std::optional<std::uint8_t> ch = cp437::from_code_point(code_point_);
        if (!ch || *ch < 0x80) return std::nullopt;
        return KeyText(1, static_cast<char>(*ch));
      }
      state_ = State::ground;  // malformed: drop what was gathered, decode the byte
      break;
  }

  const bool was_cr = after_cr_;
  after_cr_ = false;
  if (byte == 0x1b) {
    state_ = State::escape;
    esc_time_ = now;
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
  if (byte < 0x80) return KeyText(1, static_cast<char>(byte));
  if ((byte & 0xE0) == 0xC0) {
    state_ = State::utf8;
    utf8_left_ = 1;
    code_point_ = byte & 0x1Fu;
  } else if ((byte & 0xF0) == 0xE0) {
    state_ = State::utf8;
    utf8_left_ = 2;
    code_point_ = byte & 0x0Fu;
  } else if ((byte & 0xF8) == 0xF0) {
    state_ = State::utf8;
    utf8_left_ = 3;
    code_point_ = byte & 0x07u;
  }
  return std::nullopt;  // stray continuation or invalid lead byte: dropped
}

std::optional<KeyText> KeyDecoder::idle(Clock::time_point now, bool input_ended) {
  if (state_ == State::escape && (input_ended || now - esc_time_ >= escape_timeout)) {
    state_ = State::ground;
    return KeyText(1, '\x1b');
  }
  if (input_ended && state_ != State::ground) {
    state_ = State::ground;  // a sequence cut off by the end of input is dropped
    params_.clear();
  }
  return std::nullopt;
}

}  // namespace orb
