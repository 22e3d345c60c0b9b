#include "calc/orbloxo/loxo_dialogue.hpp"

#include "common/notation.hpp"
#include "common/run_again.hpp"

namespace orbloxo {

void Loxo::read_position(const char* prompt, double& lat, double& lo) {
  const RhumbConstants k{pi, deg_to_rad, ecc};
  for (;;) {
    con.input(prompt, lat, lo);
    con.print_line();
    lat = orb::packed_to_decimal(lat);
    lo = orb::packed_to_decimal(lo);
    if (latitude_within_poles(lat, k)) return;
    con.beep();
    con.print_line("LATITUDE MUST BE LESS THAN 90 DEGREES NORTH OR SOUTH");
  }
}

void Loxo::read_departure() { read_position("Enter Departure LAT,LONG (DD.mmss,DDD.mmss)", lat1, lo1); }

void Loxo::read_destination() { read_position("Enter Destination LAT,LONG (DD.mmss,DDD.mmss)", lat2, lo2); }

void Loxo::compute_rhumb_line() {
  const RhumbLine r = rhumb_line(lat1, lo1, lat2, lo2, RhumbConstants{pi, deg_to_rad, ecc});
  dlat = r.dlat;
  dlon = r.dlon;
  dmp = r.dmp;
  dlo_rad = r.dlo_rad;
  course = r.course;
  dist = r.dist;
}

void Loxo::show_result() { con.print_using_line("COURSE = ###.#  DISTANCE = ####.#", {course, dist}); }

void Loxo::run() {
  con.cls();
  const RhumbConstants k = rhumb_constants();
  pi = k.pi;
  deg_to_rad = k.deg_to_rad;
  ecc = k.ecc;
  read_departure();
  read_destination();
  compute_rhumb_line();
  show_result();
  orb::ask_run_again(con);
}

void run_loxo(orb::Console& con) {
  Loxo loxo(con);
  loxo.run();
}

}  // namespace orbloxo
