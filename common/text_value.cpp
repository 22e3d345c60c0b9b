#include "common/text_value.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace orb {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double leading_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
  bool digits = false;
  while (i < text.size() && is_digit(text[i])) {
    number.push_back(text[i++]);
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    while (i < text.size() && is_digit(text[i])) {
      number.push_back(text[i++]);
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
    bool exponent_digits = false;
    while (j < text.size() && is_digit(text[j])) {
      exponent.push_back(text[j++]);
      exponent_digits = true;
    }
    if (exponent_digits) number += exponent;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(value)) return 0.0;
  return value;
}

float leading_number_single(std::string_view text) {
  const double value = leading_number(text);
  if (std::fabs(value) > double(std::numeric_limits<float>::max())) return 0.0f;
  return static_cast<float>(value);
}

std::string mid(std::string_view text, std::size_t first, std::size_t count) {
  if (first < 1 || first > text.size()) return {};
  return std::string(text.substr(first - 1, count));
}

std::string right(std::string_view text, std::size_t count) {
  if (count >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - count));
}

std::string to_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace orb
