// A small program that stands in for a second program of the suite in the
// hand-over tests: it shows the colours it was started in and goes back to
// the menu on any key but "q", which ends it.
#include <string>

#include "common/program.hpp"

namespace {

void run_stand_in(orb::Console& con) {
  const orb::Colours start = con.screen().colours();
  con.cls();
  con.locate(3, 5);
  con.print("Stand-in started in colours " + std::to_string(start.fg) + "," + std::to_string(start.bg));
  con.color(7, 0);
  con.locate(5, 5);
  con.print("Press a key");
  const orb::KeyText key = con.key_wait();
  if (key == "q") con.end();
  con.start("orbhub");
}

}  // namespace

int main() { return orb::run_program(run_stand_in); }
