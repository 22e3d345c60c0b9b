// Results that cannot be computed. Where the figures typed drive a
// calculator's arithmetic into a division by zero, the root of a negative
// number, an arc function beyond +-1 or past the range of its numbers, the
// program prints one upper-case line saying why in place of the numbers, and
// then goes on as after a result.
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/console.hpp"

namespace orb {

// The notice for figures whose arithmetic runs past the range of the
// program's numbers.
inline constexpr std::string_view too_large_notice = "NO RESULT: THE FIGURES ARE TOO LARGE";

// True when every value is a finite number (no NaN, no infinity), so that a
// template can show it.
[[nodiscard]] bool all_finite(std::initializer_list<double> values);

// Whether a double is a number within the range of a single, so that it
// can be stored in a float as a finite value. (Storing a value beyond that
// range is not defined in C++, and the compiler may assume it never
// happens, so a float's overflow must be caught before the store.)
[[nodiscard]] bool fits_single(double value);

// The one checked narrowing of a computed double to a single: when the
// value fits_single, stores it in `to` (rounded to the nearest float) and
// returns true; otherwise leaves `to` as it was and returns false. A value
// a hair beyond the largest single, which the store alone would round down
// to a finite float, is refused like any other.
[[nodiscard]] bool store_single(double value, float& to);

// Prints the notice at the cursor, in the colours now current, with a line
// end.
void print_no_result(Console& con, std::string_view notice);

}  // namespace orb
