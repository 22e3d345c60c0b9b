// ORBFIND: names the stars whose declination matches an observed altitude,
// the dead-reckoning latitude and the star's true bearing.
#pragma once

#include <string>

#include "calc/orbfind/star_table.hpp"
#include "common/console.hpp"

namespace orbfind {

// The program-wide values of the star finder.
struct StarFinder {
  explicit StarFinder(orb::Console& console) : con(console) {}

  orb::Console& con;
  float pi = 0;
  double deg_to_rad = 0;
  std::string altitude_text;
  std::string latitude_text;
  float altitude = 0;     // Ho, degrees
  float latitude = 0;     // L, degrees, north positive
  float bearing = 0;      // Z, degrees from north
  float sine = 0;         // sine of the declination
  float declination = 0;  // degrees
  float key = 0;          // D, whole degrees toward zero
  StarTable table{};

  // The whole dialogue; ends by the closing question. Never returns.
  [[noreturn]] void run();
  void read_altitude();
  void read_latitude();
  void read_bearing();
  void compute_declination();
  void show_declination();
  void list_stars();
};

void run_star_finder(orb::Console& con);

}  // namespace orbfind
