#include "calc/orbtrack/track_dialogue.hpp"

#include "calc/orbtrack/dead_reckoning.hpp"
#include "common/no_result.hpp"
#include "common/notation.hpp"
#include "common/run_again.hpp"

namespace orbtrack {

namespace {

// Degrees, minutes and seconds of a latitude or longitude, unlabelled.
constexpr std::string_view position_line = " ### \xF8 ## m ## s";

constexpr orb::RunAgainQuestion closing_question{"                              RUN AGAIN? (Y/N)", false};

void print_dms(orb::Console& con, float value) {
  const orb::DmsParts p = orb::split_dms(value);
  con.print_using_line(position_line, {p.degrees, p.minutes, p.seconds});
}

}  // namespace

void run_track(orb::Console& con) {
  con.cls();
  Track track;
  track.set_constants();
  con.input("What is the departure Latitude ? DD.mmss ", track.lat1);
  con.input("What is the departure Longitude ? DDD.mmss ", track.lo1);
  con.input("What is the course? ", track.course);
  con.input("What is the distance ? ", track.dist);
  track.convert_entries();
  const std::string_view notice = track.compute_position();
  if (notice.empty()) {
    print_dms(con, track.lat2);
    print_dms(con, track.lo2);
  } else {
    orb::print_no_result(con, notice);
  }
  con.print_line();
  orb::ask_run_again(con, closing_question);
}

}  // namespace orbtrack
