// The Moon sight: the Moon's place (sight/series/moon_place) with its
// semi-diameter, the reduction with the parallax in altitude applied to
// the observed altitude.
#include "sight/series/moon_parallax.hpp"
#include "sight/sight_dialogue.hpp"

namespace orbsight {

void Sight::compute_moon() {
  log_body = "MOON";
  con.color(7, 1);
  con.cls();
  compute_sun();
  con.cls();
  compute_moon_place();
  compute_altitude_azimuth();
  show_gha_dec();
  if (reduction_mode == 1.0f) {
    apply_moon_parallax();
    show_intercept();
    log_sight();
  }
  close_body_sight("press any key to continue", "orbhub");
}

void Sight::compute_moon_place() { place = place_of("MOON"); }

// The Moon's place is geocentric; seen from the surface it stands lower by
// up to a degree, so the observed altitude gains the parallax in altitude
// before the intercept is formed.
void Sight::apply_moon_parallax() {
  parallax_in_altitude = moon_parallax_in_altitude(place.horizontal_parallax, correction.observed_altitude);
}

}  // namespace orbsight
