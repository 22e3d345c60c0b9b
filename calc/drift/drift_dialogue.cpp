#include "calc/drift/drift_dialogue.hpp"

#include "calc/drift/entry_checks.hpp"
#include "common/direction.hpp"
#include "common/notation.hpp"
#include "common/run_again.hpp"

namespace drift {

namespace {

// Line input behind `prompt` until `refusal` (called after each entry)
// gives no message; a refused entry prints its message and asks again.
template <class Refusal, class... Items>
void ask_until_accepted(orb::Console& con, std::string_view prompt, Refusal refusal, Items&... items) {
  for (;;) {
    con.input(prompt, items...);
    const std::string_view message = refusal();
    if (message.empty()) return;
    con.print_line(message);
  }
}

// Directions print with one decimal.
double shown(double direction) { return orb::display_direction(direction, 1); }

}  // namespace

void Drift::show_introduction() {
  con.cls();
  con.print_line("This program computes the set and drift of the current.");
  con.print_line("Enter Southern latitudes and Eastern longitudes as neg.(-)");
  con.print_line("Positions as DD.mmss,DDD.mmss   Courses as true DDD.mmss   Times as HH.mmss");
  con.print_line();
}

void Drift::choose_mode() {
  con.print_line("(1) Set and drift from a DR position and a fix");
  con.print_line("(2) Course to steer against a known current");
  con.print_line("(3) Course and speed made good in a known current");
  con.print_line();
  for (;;) {
    const orb::KeyText key = con.key_wait();
    if (key == "1" || key == "2" || key == "3") {
      mode = key[0];
      return;
    }
    con.beep();
  }
}

void Drift::read_position(std::string_view prompt, double& lat, double& lon) {
  ask_until_accepted(con, prompt, [&] { return position_refusal(lat, lon); }, lat, lon);
  con.print_line();
  lat = orb::packed_to_decimal(lat);
  lon = orb::packed_to_decimal(lon);
}

void Drift::read_elapsed_time() {
  ask_until_accepted(con, "ENTER TIME SINCE DR WAS LAST FIXED (HH.mmss)", [&] { return time_refusal(elapsed); },
                     elapsed);
  con.print_line();
  elapsed = orb::packed_to_decimal(elapsed);
}

void Drift::read_course(std::string_view prompt) {
  ask_until_accepted(con, prompt, [&] { return course_refusal(course); }, course);
  con.print_line();
  course = orb::packed_to_decimal(course);
}

void Drift::read_speed() {
  ask_until_accepted(con, "ENTER SPEED THROUGH THE WATER (KNOTS)", [&] { return speed_refusal(speed); }, speed);
  con.print_line();
}

void Drift::read_current() {
  ask_until_accepted(con, "ENTER SET,DRIFT OF THE CURRENT (DDD.mmss,KNOTS)",
                     [&] { return current_refusal(set, drift); }, set, drift);
  con.print_line();
  set = orb::packed_to_decimal(set);
}

void Drift::compute_set_and_drift() {
  read_position("ENTER DR LAT,LONG(DD.mmss,DDD.mmss)", dr_lat, dr_lon);
  read_position("ENTER FIX LAT,LONG(DD.mmss,DDD.mmss)", fix_lat, fix_lon);
  read_elapsed_time();
  const SetAndDrift found = set_and_drift(dr_lat, dr_lon, fix_lat, fix_lon, elapsed);
  set = found.set;
  drift = found.drift;
  distance = found.distance;
  con.print_using_line("SET IS ###.# \xF8", {shown(set)});
  con.print_line();
  con.print_using_line("DRIFT IS ##.## KNOTS", {drift});
  con.print_line();
  con.print_using_line("DISTANCE DR TO FIX ####.## NAUTICAL MILES", {distance});
}

void Drift::compute_course_to_steer() {
  read_course("ENTER INTENDED TRUE COURSE (DDD.mmss)");
  read_speed();
  read_current();
  steering = course_to_steer(course, speed, set, drift);
  switch (steering.outcome) {
    case Steering::Outcome::too_strong:
      con.print_line("THE CURRENT IS TOO STRONG TO HOLD THIS COURSE");
      break;
    case Steering::Outcome::no_progress:
      con.print_line("NO PROGRESS CAN BE MADE ALONG THIS COURSE");
      break;
    case Steering::Outcome::steer:
      con.print_using_line("COURSE TO STEER IS ###.# \xF8", {shown(steering.course)});
      con.print_line();
      con.print_using_line("SPEED MADE GOOD IS ##.## KNOTS", {steering.speed_made_good});
      break;
  }
}

void Drift::compute_made_good() {
  read_course("ENTER TRUE COURSE STEERED (DDD.mmss)");
  read_speed();
  read_current();
  track = made_good(course, speed, set, drift);
  con.print_using_line("COURSE MADE GOOD IS ###.# \xF8", {shown(track.course)});
  con.print_line();
  con.print_using_line("SPEED MADE GOOD IS ##.## KNOTS", {track.speed});
}

void Drift::run() {
  show_introduction();
  choose_mode();
  if (mode == '1') compute_set_and_drift();
  if (mode == '2') compute_course_to_steer();
  if (mode == '3') compute_made_good();
  orb::ask_run_again(con);
}

void run_drift(orb::Console& con) { Drift(con).run(); }

}  // namespace drift
