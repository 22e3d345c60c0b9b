#include "common/print_template.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace orb {

std::string format_fixed(double value, int places) {
  // Negative zero prints as 0; a negative value that rounds to zero keeps
  // its sign ("-0.0"), so a small negative result still reads as negative.
  const bool negative = value < 0.0;
  places = std::max(places, 0);
  // The decimal expansion of the binary value, then decimal rounding (printf
  // would round exact ties to even). Forty digits beyond the places show
  // whether the value lies exactly on a tie: a double off a tie is off it by
  // at least its own spacing, which shows within those digits for any value
  // that rounds to a nonzero digit at the places a template shows.
  const int shown = places + 40;
  const int length = std::snprintf(nullptr, 0, "%.*f", shown, std::fabs(value));
  std::string digits(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(digits.data(), digits.size(), "%.*f", shown, std::fabs(value));
  digits.pop_back();
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point + 1);
  const bool round_up = static_cast<std::size_t>(places) < fraction.size() &&
                        fraction[static_cast<std::size_t>(places)] >= '5';
  fraction.resize(static_cast<std::size_t>(places));
  std::string number = whole + fraction;
  if (round_up) {
    std::size_t i = number.size();
    while (i > 0) {
      --i;
      if (number[i] == '9') {
        number[i] = '0';
      } else {
        ++number[i];
        break;
      }
      if (i == 0) number.insert(number.begin(), '1');
    }
  }
  const std::size_t whole_digits = number.size() - static_cast<std::size_t>(places);
  std::string out = number.substr(0, whole_digits);
  if (places > 0) {
    out.push_back('.');
    out.append(number, whole_digits, std::string::npos);
  }
  if (negative) out.insert(out.begin(), '-');
  return out;
}

namespace {

struct Field {
  std::size_t start;
  std::size_t length;
  int whole_positions;  // "#" before the point
  int places;           // "#" after the point (-1: no point)
};

// Finds the next field at or after `from`; length 0 when there is none.
Field next_field(std::string_view tmpl, std::size_t from) {
  for (std::size_t i = from; i < tmpl.size(); ++i) {
    const bool hash = tmpl[i] == '#';
    const bool point_field = tmpl[i] == '.' && i + 1 < tmpl.size() && tmpl[i + 1] == '#';
    if (!hash && !point_field) continue;
    Field f{i, 0, 0, -1};
    std::size_t j = i;
    while (j < tmpl.size() && tmpl[j] == '#') {
      ++f.whole_positions;
      ++j;
    }
    if (j < tmpl.size() && tmpl[j] == '.' && j + 1 < tmpl.size() && tmpl[j + 1] == '#') {
      ++j;
      f.places = 0;
      while (j < tmpl.size() && tmpl[j] == '#') {
        ++f.places;
        ++j;
      }
    }
    f.length = j - i;
    return f;
  }
  return Field{tmpl.size(), 0, 0, -1};
}

std::string fill_field(const Field& f, double value) {
  if (!std::isfinite(value)) return std::string(f.length, '?');
  std::string text = format_fixed(value, f.places < 0 ? 0 : f.places);
  // A field without whole positions shows no leading zero (".5" in ".#").
  if (f.whole_positions == 0) {
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  }
  if (text.size() < f.length) text.insert(0, f.length - text.size(), ' ');
  return text;
}

}  // namespace

std::string format_template(std::string_view tmpl, std::span<const double> values) {
  std::string out;
  std::size_t pos = 0;
  for (double value : values) {
    const Field f = next_field(tmpl, pos);
    if (f.length == 0) break;
    out.append(tmpl.substr(pos, f.start - pos));
    out += fill_field(f, value);
    pos = f.start + f.length;
  }
  const Field rest = next_field(tmpl, pos);
  out.append(tmpl.substr(pos, rest.start - pos));
  return out;
}

}  // namespace orb
