// DRIFT: the current calculator. From a DR position and a fix it finds the
// set and drift of the current; against a known current it finds the course
// to steer, or the course and speed made good. It prints in the colours it
// finds, line after line from the top of a cleared screen.
#pragma once

#include <string_view>

#include "calc/drift/current.hpp"
#include "common/console.hpp"

namespace drift {

// The program-wide values. Positions, courses and times are typed packed
// and replaced in place by decimal degrees or hours once accepted.
struct Drift {
  explicit Drift(orb::Console& console) : con(console) {}

  orb::Console& con;
  char mode = 0;  // '1', '2' or '3'
  double dr_lat = 0.0, dr_lon = 0.0;
  double fix_lat = 0.0, fix_lon = 0.0;
  double elapsed = 0.0;  // hours since the DR position was last fixed
  double course = 0.0;   // intended (mode 2) or steered (mode 3), degrees true
  double speed = 0.0;    // through the water, knots
  // The current: typed in modes 2 and 3, found in mode 1.
  double set = 0.0;
  double drift = 0.0;
  double distance = 0.0;  // DR position to fix, nautical miles
  Steering steering;
  MadeGood track{0.0, 0.0};

  // The whole dialogue, ending in the closing question. Never returns.
  [[noreturn]] void run();
  void show_introduction();
  void choose_mode();
  void compute_set_and_drift();
  void compute_course_to_steer();
  void compute_made_good();

  // Entries, each asked again until its checks pass, then an empty line.
  void read_position(std::string_view prompt, double& lat, double& lon);
  void read_elapsed_time();
  void read_course(std::string_view prompt);
  void read_speed();
  void read_current();
};

// The dialogue, as run by main and by the tests.
void run_drift(orb::Console& con);

}  // namespace drift
