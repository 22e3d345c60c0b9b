// A fix's facts in words, worded once for the three outputs that print
// them (the F screen, the plotting sheet's legend and the text report):
// the almanac, the run, the 95 % ellipse with its basis, the residuals'
// scatter and the way from the DR, each one line (UTF-8). Each output
// chooses where it prints which; the words are these.
#pragma once

#include <optional>
#include <string>

#include "fix/model/fix_result.hpp"

namespace orbfix {

struct FixSummary {
  std::string almanac;             // "Almanac: precise"
  std::optional<std::string> run;  // "Run: course 045.0°, speed 12.0 kn"; none when stationary
  std::optional<std::string>
      ellipse;  // "95 % ellipse: 1.9 x 1.6 nm (semi-axes), major axis 038.7°, from the assumed errors"
  std::optional<std::string> scatter;  // "Residuals' scatter: 0.0 nm rms"
  std::optional<std::string> from_dr;  // "From the DR: 25.8 nm on 022.2°"
};

// The summary of `fix`; the ellipse, the scatter and the way from the DR
// only for a fix (not a single line of position). Directions are written
// in three figures with `direction_decimals` decimals (the report's 1, the
// screen's and the sheet's 0).
FixSummary fix_summary(const FixResult& fix, int direction_decimals = 1);

// "1.9 x 1.6 nm (semi-axes), major axis 038.7°".
std::string ellipse_text(const Ellipse& e, int direction_decimals = 1);
// "from the sights' scatter (k 4.37)" or "from the assumed errors".
std::string basis_text(const Ellipse& e);

}  // namespace orbfix
