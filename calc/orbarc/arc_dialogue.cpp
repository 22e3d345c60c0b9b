/*
 * Reads two positions, turns them from packed notation into decimal degrees and prints the
 * distance, then the initial course or the reason there is none. The conversion overwrites the
 * typed values, so it must run exactly once, between input and computation.
 */
#include "calc/orbarc/arc_dialogue.hpp"

#include "calc/orbarc/great_circle.hpp"
#include "common/no_result.hpp"
#include "common/run_again.hpp"

namespace orbarc {

void run_arc(orb::Console& con) {
  con.cls();
  con.print_line("This program computes great circle course and distance.");
  con.print("Do not try to compute heading along a line of longitude(lo1=lo2). Enter");
  con.print_line("Southern and Eastern coordinates as neg.(-)");
  con.print_line("Input latitude and longitude in degrees-minutes-seconds in the following format DD.mmss,DDD.mmss");
  con.print_line();
  Arc arc;
  // compute_distance divides by deg_to_rad, which is 0 until this call.
  arc.set_constants();
  con.input("ENTER DEPARTURE LAT,LONG(DD.mmss,DDD.mmss)", arc.lat1, arc.lo1);
  con.print_line();
  con.input("ENTER DESTINATION LAT,LONG(DD.mmss,DDD.mmss)", arc.lat2, arc.lo2);
  con.print_line();
  con.print_line();
  arc.convert_entries();
  const std::string_view notice = arc.compute_course_and_distance();
  // Valid whatever the notice says, because the distance is computed before the course is ruled
  // out.
  con.print_using_line("DISTANCE IS ######.## NAUTICAL MILES", {arc.dist});
  con.print_line();
  if (notice.empty()) {
    con.print_using_line("INITIAL COURSE IS ###.# \xF8", {arc.course});
  } else {
    orb::print_no_result(con, notice);
  }
  orb::ask_run_again(con);
}

}  // namespace orbarc
