// ORBLOXO: rhumb-line course and distance between two positions typed as
// packed angles. Prints in the colours it finds, line after line.
#pragma once

#include "calc/orbloxo/rhumb.hpp"
#include "common/console.hpp"

namespace orbloxo {

// The program-wide values; every number is a double.
struct Loxo {
  explicit Loxo(orb::Console& console) : con(console) {}

  orb::Console& con;
  double lat1 = 0, lo1 = 0;  // departure: packed as typed, then decimal degrees
  double lat2 = 0, lo2 = 0;  // destination, likewise
  double pi = 0;
  double deg_to_rad = 0;
  double ecc = 0;
  double dlat = 0, dlon = 0, dmp = 0, dlo_rad = 0;
  double course = 0;  // degrees
  double dist = 0;    // nautical miles

  // The whole dialogue; ends by the closing question. Never returns.
  [[noreturn]] void run();
  void read_departure();
  void read_destination();
  void compute_rhumb_line();
  void show_result();

 private:
  // One position behind `prompt`, asked again while its latitude lies at or
  // beyond a pole.
  void read_position(const char* prompt, double& lat, double& lo);
};

void run_loxo(orb::Console& con);

}  // namespace orbloxo
