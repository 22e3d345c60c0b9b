// The Sun's place for the instant of the sight (sight/series/sun_place):
// sidereal hour angle, declination and the semi-diameter signed for the
// limb.
#include "sight/sight_dialogue.hpp"

namespace orbsight {

void Sight::compute_sun() {
  compute_time_base();
  compute_sun_place();
}

void Sight::compute_sun_place() { place = place_of("SUN"); }

}  // namespace orbsight
