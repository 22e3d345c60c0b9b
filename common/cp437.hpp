// Code page 437: the character set of the screen model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orb::cp437 {

inline constexpr char degree = '\xF8';      // the degree sign
inline constexpr char arrow_up = '\x18';
inline constexpr char arrow_down = '\x19';

// The UTF-8 form of the glyph of a byte (0 is a blank; 1..31 and 127 are the
// code page's pictures, not control characters).
std::string_view to_utf8(std::uint8_t byte);
// The byte whose glyph is the Unicode code point, if the code page has it.
std::optional<std::uint8_t> from_code_point(std::uint32_t code_point);
// A whole code-page-437 text as UTF-8.
std::string text_to_utf8(std::string_view text);
// A UTF-8 text in the code page, for the screen: each character the code
// page has as its byte (the pictures of 1..31 too), '?' for any other character, for a control
// character and for each byte of a broken sequence.
std::string text_from_utf8(std::string_view utf8);

}  // namespace orb::cp437
