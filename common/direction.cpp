#include "common/direction.hpp"

#include "common/angles.hpp"
#include "common/print_template.hpp"
#include "common/text_value.hpp"

namespace orb {

double display_direction(double degrees, int places) {
  const double reduced = to_360(degrees);
  // Decided on the printed digits, so the rule and the template agree even
  // on a value that lies exactly between two printed figures.
  return leading_number(format_fixed(reduced, places)) >= 360.0 ? 0.0 : reduced;
}

}  // namespace orb
