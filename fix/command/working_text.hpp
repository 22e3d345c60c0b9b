// A sight's working as text, the workbook's form: Hs, each correction
// with its sign, Ho; GHA, Dec, LHA, Hc, Zn and the intercept, every angle
// in degrees and minutes. Written with the UTF-8 degree sign; the screen
// takes it into its code page.
#pragma once

#include <string>
#include <vector>

#include "fix/model/sight_working.hpp"

namespace orbfix {

// The form's lines (at most 18, each under 78 columns), the first naming
// the sight, its DR and `almanac`.
// A label and its figure in the form's columns, the figures' right ends in
// one column; the Polaris latitude's lines continue the form in them.
std::string working_row(const std::string& label, const std::string& figure);

// An index error as the navigator reads it off the sextant (minutes,
// positive on the arc): "1.0' off the arc", "2.0' on the arc", "0.0'".
std::string index_error_words(double ie_min);

std::vector<std::string> working_lines(const SightWorking& w, const std::string& almanac);

}  // namespace orbfix
