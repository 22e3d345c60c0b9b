/*
 * Leads the user from a sight to a list of star names. StarFinder holds all the values, and each
 * step reads what earlier ones left there: the entries feed the declination, whose whole degrees
 * are the key for both the display and the table search. The constants must be set before the
 * first computation.
 */
#include "calc/orbfind/find_dialogue.hpp"

#include "calc/orbfind/declination.hpp"
#include "calc/orbfind/packed_text.hpp"
#include "common/print_template.hpp"
#include "common/run_again.hpp"

namespace orbfind {

namespace {
constexpr orb::RunAgainQuestion run_again_question{"                                 RUN AGAIN ? (Y/N)", false};
}  // namespace

void StarFinder::read_altitude() {
  // A wrong length clears the screen and asks again.
  for (;;) {
    con.color(3, 1);
    con.cls();
    con.locate(3, 25);
    con.input("Observed Altitude (DD.mmss) ", altitude_text);
    // The reader takes digits by position, so a small altitude needs its leading zero: "05.3020",
    // not "5.3020".
    if (altitude_text.size() == 7) break;
    con.beep();
  }
  altitude = packed_text_to_degrees(altitude_text);
}

void StarFinder::read_latitude() {
  // A wrong length asks again at the same place.
  for (;;) {
    con.locate(5, 28);
    con.input("DR Latitude (DD.mmss)", latitude_text);
    // Eight characters leave room for a minus sign, as in "-45.3020"; "-5.3020" fits in seven.
    if (latitude_text.size() == 7 || latitude_text.size() == 8) break;
    con.beep();
  }
  latitude = packed_text_to_degrees(latitude_text);
}

void StarFinder::read_bearing() {
  con.locate(7, 28);
  con.input("True Bearing of the body ", bearing);
}

void StarFinder::compute_declination() {
  sine = declination_sine(altitude, latitude, bearing, deg_to_rad);
  declination = declination_from_sine(sine, deg_to_rad);
  key = declination_degrees(declination);
}

void StarFinder::show_declination() {
  con.print_line();
  con.locate(9, 31);
  con.print_line("Declination Equals " + orb::format_fixed(key, 0));
}

void StarFinder::list_stars() {
  table = load_star_table();
  int list_row = 11;
  for (const std::string& name : stars_near(table, key)) {
    con.locate(list_row, 38);
    con.print_line(name);
    ++list_row;
  }
  // Leaves the cursor on the row after the last name, or on row 11 when no star matched.
  con.locate(list_row, 38);
}

void StarFinder::run() {
  const FinderConstants constants = finder_constants();
  pi = constants.pi;
  deg_to_rad = constants.deg_to_rad;
  read_altitude();
  read_latitude();
  read_bearing();
  compute_declination();
  show_declination();
  list_stars();
  con.print_line();
  con.locate(20, 36);
  con.print_line("END OF SEARCH ");
  con.print_line();
  orb::ask_run_again(con, run_again_question);
}

void run_star_finder(orb::Console& con) {
  // The finder keeps a reference to the console, and run() does not return, so nothing placed
  // after it would execute.
  StarFinder finder(con);
  finder.run();
}

}  // namespace orbfind
