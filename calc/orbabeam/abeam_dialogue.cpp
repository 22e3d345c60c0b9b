/*
 * Runs the two-bearing dialogue from top to bottom: four entries go into one Abeam, which computes
 * its results in place, and the console shows figures or a notice. The abeam figures are worked
 * from d2, so show_abeam is reached only after compute_distances has returned an empty notice.
 * Both outcomes lead to the closing question.
 */
#include "calc/orbabeam/abeam_dialogue.hpp"

#include "calc/orbabeam/distance_off.hpp"
#include "common/no_result.hpp"
#include "common/run_again.hpp"

namespace orbabeam {

namespace {

// Line input of one value, then an empty line.
void ask(orb::Console& con, std::string_view prompt, float& value) {
  con.input(prompt, value);
  con.print_line();
}

void show_abeam(orb::Console& con, Abeam& abeam) {
  const std::string_view notice = abeam.compute_abeam();
  if (!notice.empty()) {
    // At this point the two distances are already on the screen; this notice replaces only the
    // abeam figures.
    orb::print_no_result(con, notice);
  } else if (!abeam.past_beam()) {
    con.print_using_line("DIST OFF WHEN ABEAM ##.#", {abeam.abeam});
    con.print_line();
    con.print_using_line("DISTANCE TO GO TILL ABEAM ##.#", {abeam.togo});
  } else {
    con.print_line("ALREADY PAST BEAM");
  }
}

}  // namespace

void run_abeam(orb::Console& con) {
  con.cls();
  Abeam abeam;
  // Needed before any computation: deg_to_rad starts at 0, which would make the sines 0.
  abeam.set_constants();
  con.print_line();
  con.print("THIS PROGRAM CALCULATES DISTANCE OFF GIVEN OBJECT WITH TWO BEARINGS AND");
  con.print_line("        DISTANCE RUN.(ASSUMES CONSTANT HEADING AND SPEED)");
  con.print_line();
  ask(con, "MAGNETIC HEADING =", abeam.h);
  ask(con, "FIRST MAG BEARING =", abeam.b1);
  ask(con, "SECOND MAG BEARING =", abeam.b2);
  ask(con, "DISTANCE RAN BETWEEN BEARINGS =", abeam.run);
  con.print_line();
  con.print_line();
  const std::string_view notice = abeam.compute_distances();
  if (notice.empty()) {
    con.print_using_line("DISTANCE OFF BEARING 1 = ##.#", {abeam.d1});
    con.print_line();
    con.print_using_line("DISTANCE OFF BEARING 2 = ##.#", {abeam.d2});
    con.print_line();
    show_abeam(con, abeam);
  } else {
    orb::print_no_result(con, notice);
  }
  orb::ask_run_again(con);
}

}  // namespace orbabeam
