// ORBMEET: time, course and distance for own ship to intercept another
// vessel seen at a distance and bearing, steering a path at a speed.
#pragma once

#include "calc/orbmeet/intercept.hpp"
#include "common/console.hpp"

namespace orbmeet {

// The program-wide values; every number is single precision except
// deg_to_rad.
struct Meet {
  explicit Meet(orb::Console& console) : con(console) {}

  orb::Console& con;
  float d0 = 0;       // distance to the object
  float vo = 0;       // speed of the object
  float vs = 0;       // own speed
  float bearing = 0;  // of the object from own ship, 1..360
  float path = 0;     // course of the object
  float pi = 0;
  double deg_to_rad = 0;
  float angle = 0;  // at the object, between its path and the line to own ship
  float a = 0, q = 0, c = 0, root = 0;
  float t = 0;  // hours
  float h = 0, m = 0, s = 0;
  float x1 = 0, x2 = 0;       // run by the object and by own ship
  float north = 0, east = 0;  // of the meeting point from own ship
  float course = 0;
  Solution solution = Solution::intercept;

  // The whole dialogue; ends by the closing question. Never returns.
  [[noreturn]] void run();
  void read_sighting();
  void compute_intercept();
  void show_time();
  void show_course_and_distance();
};

void run_meet(orb::Console& con);

}  // namespace orbmeet
