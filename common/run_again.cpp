#include "common/run_again.hpp"

namespace orb {

void ask_run_again(Console& con, const RunAgainQuestion& question) {
  for (;;) {
    if (question.blank_lines_around) con.print_line();
    con.print_line(question.line);
    if (question.blank_lines_around) con.print_line();
    const KeyText key = con.key_wait();
    if (key == "Y" || key == "y") {
      con.cls();
      con.restart();
    }
    if (key == "N" || key == "n") con.start("ORBHUB");
    con.beep();
  }
}

void ask_run_again(Console& con) { ask_run_again(con, RunAgainQuestion{}); }

}  // namespace orb
