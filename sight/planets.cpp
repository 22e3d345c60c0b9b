// The planet menu and the planet sights of Mars, Venus, Jupiter and Saturn:
// the places of sight/series/planet_place, reduced and shown.
#include <string_view>

#include "sight/sight_dialogue.hpp"

namespace orbsight {

namespace {

// What tells one planet's sight from another's on the screen.
struct PlanetScreen {
  bool shows_gha_dec;
  std::string_view closing_line;
};

PlanetScreen screen_of(Sight::Planet planet) {
  switch (planet) {
    case Sight::Planet::mars: return {true, "press any key to continue "};
    case Sight::Planet::venus: return {false, "press any key to continue"};
    case Sight::Planet::jupiter: return {true, "press a key to continue"};
    case Sight::Planet::saturn: break;
  }
  return {true, "press any key to continue"};
}

}  // namespace

void Sight::select_planet() {
  con.locate(6, 1);
  con.print_line("                      SELECTION");
  con.print_line("              (1) MARS        (3) JUPITER");
  con.print_line("              (2) VENUS       (4) SATURN");
  con.print_line();
  con.beep();
  const orb::KeyText key = con.key_wait();
  con.cls();
  if (key == "1") compute_mars();
  if (key == "2") compute_venus();
  if (key == "3") compute_jupiter();
  if (key == "4") compute_saturn();
}

void Sight::compute_mars() { reduce_planet(Planet::mars); }
void Sight::compute_venus() { reduce_planet(Planet::venus); }
void Sight::compute_jupiter() { reduce_planet(Planet::jupiter); }
void Sight::compute_saturn() { reduce_planet(Planet::saturn); }

void Sight::compute_planet_place(Planet planet) { place = place_of(planet_name(planet)); }

void Sight::reduce_planet(Planet planet) {
  const PlanetScreen screen = screen_of(planet);
  log_body = planet_name(planet);
  con.color(7, 1);
  con.cls();
  compute_sun();
  compute_planet_place(planet);
  compute_altitude_azimuth();
  if (screen.shows_gha_dec) show_gha_dec();
  if (reduction_mode == 1.0f) {
    show_intercept();
    log_sight();
  }
  close_body_sight(screen.closing_line, "orbhub");
}

}  // namespace orbsight
