#include "common/no_result.hpp"

#include <cmath>
#include <limits>

namespace orb {

bool all_finite(std::initializer_list<double> values) {
  for (const double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

bool fits_single(double value) { return std::fabs(value) <= double(std::numeric_limits<float>::max()); }

bool store_single(double value, float& to) {
  if (!fits_single(value)) return false;
  to = static_cast<float>(value);
  return true;
}

void print_no_result(Console& con, std::string_view notice) { con.print_line(notice); }

}  // namespace orb
