// The hostile lines typed at every prompt, with what line input makes of
// each one (worked out by hand from the line-input rules: control keys are
// not part of a line, Escape clears what was typed, a line takes at most
// 255 characters, UTF-8 maps to code page 437 where the character exists).
#pragma once

#include <string>
#include <vector>

namespace orb::reliability {

struct BadEntry {
  std::string name;   // for messages
  std::string bytes;  // as typed, without the Enter that ends the line
  std::string line;   // the line that line input hands over
  std::string field;  // its first comma-separated field, trimmed
  float single;       // that field read into a single-precision item
  double wide;        // that field read into a double item
};

const std::vector<BadEntry>& bad_entries();

}  // namespace orb::reliability
