// Numeric templates: "#" is a digit position and "." the decimal point; a
// field is a run of "#" with at most one "." among or before them. Values
// fill the fields in order, each rounded half away from zero to the places
// its field shows and right-aligned with leading blanks. A minus sign takes
// one digit position; a number too wide for its field is written whole (the
// field widens; digits are never cut); a NaN or an infinity fills its field
// with "?". Other characters are copied. Output stops at the first field for
// which there is no value; the text after the last filled field is copied.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace orb {

std::string format_template(std::string_view tmpl, std::span<const double> values);
inline std::string format_template(std::string_view tmpl, std::initializer_list<double> values) {
  return format_template(tmpl, std::span<const double>(values.begin(), values.size()));
}

// One value written with `places` decimals, rounded half away from zero on
// its exact binary value (so 2.5 gives "3" and 0.125 gives "0.13"). A
// negative value keeps its sign even when it rounds to zero; -0 gives "0".
std::string format_fixed(double value, int places);

}  // namespace orb
