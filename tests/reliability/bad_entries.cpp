#include "tests/reliability/bad_entries.hpp"

namespace orb::reliability {

namespace {

std::string long_line(std::size_t n) {
  std::string s;
  while (s.size() < n) s += "1234567890";
  s.resize(n);
  return s;
}

std::string control_bytes() {
  std::string s;
  for (int b = 1; b <= 31; ++b) {
    // Enter (CR, LF) would end the line early, and Escape has a case of its own.
    if (b != '\r' && b != '\n' && b != 0x1b) s.push_back(static_cast<char>(b));
  }
  return s;
}

}  // namespace

const std::vector<BadEntry>& bad_entries() {
  // The 255 digits read as a double are 1.234567890...e254: beyond a
  // single's range, so a single item takes 0.
  static const std::vector<BadEntry> entries{
      {"10000 characters", long_line(10000), long_line(255), long_line(255), 0.0f, 1.2345678901234568e254},
      {"1e309", "1e309", "1e309", "1e309", 0.0f, 0.0},
      {"-1e309", "-1e309", "-1e309", "-1e309", 0.0f, 0.0},
      {"nan", "nan", "nan", "nan", 0.0f, 0.0},
      {"inf", "inf", "inf", "inf", 0.0f, 0.0},
      {"0x1p4", "0x1p4", "0x1p4", "0x1p4", 0.0f, 0.0},
      {"five fields", "1,2,3,4,5", "1,2,3,4,5", "1", 1.0f, 1.0},
      {"control bytes", control_bytes(), "", "", 0.0f, 0.0},
      {"lone Escape", "12\x1b", "", "", 0.0f, 0.0},
      // Degree sign, omega, euro sign (not in the code page), u umlaut.
      {"UTF-8 text", "\xC2\xB0\xCE\xA9\xE2\x82\xAC\xC3\xBC", "\xF8\xEA\x81", "\xF8\xEA\x81", 0.0f, 0.0},
      {"empty line", "", "", "", 0.0f, 0.0},
  };
  return entries;
}

}  // namespace orb::reliability
