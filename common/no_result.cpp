#include "common/no_result.hpp"

#include <cmath>

namespace orb {

bool all_finite(std::initializer_list<double> values) {
  for (const double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

void print_no_result(Console& con, std::string_view notice) { con.print_line(notice); }

}  // namespace orb
