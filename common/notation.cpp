#include "common/notation.hpp"

#include "common/text_value.hpp"

namespace orb {

double dms_to_degrees(float degrees, float minutes, float seconds) {
  const float m = static_cast<float>(double(minutes) / 60.0);
  const float s = static_cast<float>(double(seconds) / 3600.0);
  return double(degrees) + double(m) + double(s);
}

float text_field(std::string_view text, std::size_t first, std::size_t count) {
  return leading_number_single(mid(text, first, count));
}

float text_field_last(std::string_view text, std::size_t count) {
  return leading_number_single(right(text, count));
}

int compare_text(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

double asin_deg(double x, double rad_to_deg) {
  if (x >= 1.0) return 90.0;
  if (x <= -1.0) return -90.0;
  return std::atan(x / std::sqrt(1.0 - x * x)) * rad_to_deg;
}

double acos_rad(double x, double half_pi) {
  if (x >= 1.0) return 0.0;
  if (x <= -1.0) return 2.0 * half_pi;
  return half_pi - std::atan(x / std::sqrt(1.0 - x * x));
}

float acos_single(float x, float half_pi) {
  if (x >= 1.0f) return 0.0f;
  if (x <= -1.0f) return static_cast<float>(2.0 * double(half_pi));
  const float q = static_cast<float>(double(x) / std::sqrt(1.0 - double(x) * double(x)));
  return static_cast<float>(double(half_pi) - double(std::atan(q)));
}

}  // namespace orb
