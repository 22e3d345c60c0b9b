/*
 * Converts typed degrees, minutes and seconds to decimal degrees by character position.
 */
#include "calc/orbfind/packed_text.hpp"

#include "common/notation.hpp"

namespace orbfind {

namespace {

float unsigned_packed_text(std::string_view text) {
  const float degrees = orb::text_field(text, 1, 2);
  // In "5.3020" the third character is "3", so the minutes are "30" and the seconds "20": 5 + 0.5
  // + 0.00556 = 5.50556.
  const bool point_third = text.size() >= 3 && text[2] == '.';
  const float minutes = point_third ? orb::text_field(text, 4, 2) : orb::text_field(text, 3, 2);
  const float seconds = orb::text_field_last(text, 2);
  return static_cast<float>(double(degrees) + double(minutes) / 60.0 + double(seconds) / 3600.0);
}

}  // namespace

float packed_text_to_degrees(std::string_view text) {
  // Removing the sign first keeps the positions counted from the first digit.
  if (!text.empty() && text.front() == '-') return -unsigned_packed_text(text.substr(1));
  return unsigned_packed_text(text);
}

}  // namespace orbfind
