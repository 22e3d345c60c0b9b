#include "common/run_again.hpp"

namespace orb {

void ask_run_again(Console& con) {
  for (;;) {
    con.print_line("                         RUN AGAIN ? (Y/N)");
    const KeyText key = con.key_wait();
    if (key == "Y" || key == "y") {
      con.cls();
      con.restart();
    }
    if (key == "N" || key == "n") con.start("ORBHUB");
    con.beep();
  }
}

}  // namespace orb
