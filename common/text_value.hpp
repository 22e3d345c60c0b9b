// How the programs read numbers out of texts, and the small text helpers
// their entry checks use.
#pragma once

#include <string>
#include <string_view>

namespace orb {

// The decimal number a text begins with: leading blanks are skipped, then an
// optional sign, digits with an optional decimal point, and an optional
// exponent (E or D) are taken up to the first character that cannot
// continue the number. A text that does not begin with a number gives 0, and
// so does a number too large for a double ("1e309"). Hexadecimal forms,
// "inf" and "nan" are not numbers here.
double leading_number(std::string_view text);
// The same, for an item held in single precision: a number beyond the range
// of a float gives 0 rather than an infinity.
float leading_number_single(std::string_view text);

// Characters `first`..`first + count - 1` (positions from 1) of a text, as
// many as there are.
std::string mid(std::string_view text, std::size_t first, std::size_t count);
// The last `count` characters of a text (all of it when shorter).
std::string right(std::string_view text, std::size_t count);
std::string to_upper(std::string_view text);

}  // namespace orb
