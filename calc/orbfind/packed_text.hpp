// The star finder's reading of an altitude or latitude typed as DD.mmss text.
#pragma once

#include <string_view>

namespace orbfind {

// Decimal degrees, single precision, from the text as typed:
//   degrees = the number in the first two characters;
//   minutes = the number in characters 4 and 5 when the third is a point,
//             else in characters 3 and 4;
//   seconds = the number in the last two characters;
//   result  = degrees + minutes / 60 + seconds / 3600.
// A leading "-" marks a south value: the rest of the text is read by the
// same rule and the result negated, so "-45.3020" gives -45.50556 and
// "-5.3020" gives -5.50556.
float packed_text_to_degrees(std::string_view text);

}  // namespace orbfind
