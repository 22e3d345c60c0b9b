/*
 * Asks for two positions and a meridian, then prints the latitude where the great circle meets
 * that meridian, or the reason there is none. One Cross carries the values through the run. Its
 * constants, entries, conversion and computation must follow in that order, because the conversion
 * overwrites the typed values in place and must run just once.
 */
#include "calc/orbcross/cross_dialogue.hpp"

#include "calc/orbcross/crossing_latitude.hpp"
#include "common/no_result.hpp"
#include "common/notation.hpp"
#include "common/run_again.hpp"

namespace orbcross {

void run_cross(orb::Console& con) {
  con.cls();
  con.print("THIS PROGRAM CALCULATES THE LATITUDE A GREAT CIRCLE COURSE CROSSES THE ");
  con.print_line("SPECIFIED LONGITUDE");
  con.print_line();
  con.print_line("Enter Latitude and Longitude in exact format (DD.mmss,DDD.mmss)");
  con.print_line();
  Cross cross;
  cross.set_constants();
  con.input("WHAT IS DEPARTURE LATITUDE,LONGITUDE", cross.lat1, cross.lo1);
  con.print_line();
  con.input("WHAT IS DESTINATION LATITUDE,LONGITUDE", cross.lat2, cross.lo2);
  con.print_line();
  con.input("WHAT IS INTERMEDIATE LONGITUDE", cross.lo_x);
  cross.convert_entries();
  const std::string_view notice = cross.compute_latitude();
  con.print_line();
  con.print_line();
  con.print_line();
  if (notice.empty()) {
    const orb::DmsParts p = orb::split_dms(cross.lat_x);
    // The colon after \xF8 also ends the escape; a hexadecimal digit there would be taken into it.
    con.print_using_line("        INTERMEDIATE LAT. IS   ##\xF8:## m:##.# s", {p.degrees, p.minutes, p.seconds});
  } else {
    orb::print_no_result(con, notice);
  }
  orb::ask_run_again(con);
}

}  // namespace orbcross
