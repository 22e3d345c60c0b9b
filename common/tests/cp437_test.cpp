// Code page 437: the glyph of every byte and the way back from a glyph.
#include "common/cp437.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The code point of a UTF-8 sequence holding one character.
std::uint32_t code_point_of(std::string_view utf8) {
  const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(utf8[i])); };
  switch (utf8.size()) {
    case 1: return b(0);
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default: return 0xFFFFFFFF;
  }
}

TEST(Cp437, GlyphsOfTheBytesTheSuiteUses) {
  struct Case { int byte; const char* glyph; };
  for (const Case& c : {Case{0x00, " "}, Case{0x18, "↑"}, Case{0x19, "↓"}, Case{0x20, " "}, Case{0x41, "A"},
                        Case{0x7F, "⌂"}, Case{0x80, "Ç"}, Case{0xB3, "│"}, Case{0xBA, "║"}, Case{0xBB, "╗"},
                        Case{0xBC, "╝"}, Case{0xC8, "╚"}, Case{0xC9, "╔"}, Case{0xCD, "═"}, Case{0xDB, "█"},
                        Case{0xE3, "π"}, Case{0xF1, "±"}, Case{0xF8, "°"}, Case{0xFF, "\u00a0"}}) {
    EXPECT_EQ(orb::cp437::to_utf8(static_cast<std::uint8_t>(c.byte)), c.glyph) << c.byte;
  }
}

TEST(Cp437, EveryUpperByteComesBackFromItsGlyph) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string_view glyph = orb::cp437::to_utf8(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(orb::cp437::from_code_point(code_point_of(glyph)), byte) << byte;
  }
  for (int byte = 0x20; byte < 0x7F; ++byte) {
    EXPECT_EQ(orb::cp437::to_utf8(static_cast<std::uint8_t>(byte)), std::string(1, static_cast<char>(byte)));
  }
  EXPECT_EQ(orb::cp437::from_code_point(0x20AC), std::nullopt);  // the euro sign is not in the code page
}

TEST(Cp437, UtfEightTextsComeIntoTheCodePage) {
  struct Case { const char* utf8; const char* cp437; };
  for (const Case& c : {Case{"33\u00b0 30.1' N", "33\xF8 30.1' N"}, Case{"AL NA'IR", "AL NA'IR"},
                        Case{"\u2191\u2193 \u2591", "\x18\x19 \xB0"}, Case{"5 \u20ac", "5 ?"},
                        Case{"a\x01" "b", "a?b"}, Case{"\xC3", "?"}, Case{"\xE2\x96x", "??x"}, Case{"\xFF", "?"}}) {
    EXPECT_EQ(orb::cp437::text_from_utf8(c.utf8), c.cp437) << c.utf8;
  }
}

}  // namespace
