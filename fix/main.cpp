// ORBFIX: the position from several sights. With no argument, on a
// terminal, the program on the screen; otherwise a command, whose standard
// output is checked to the last byte: output that did not all arrive is
// status 2 with the reason, never 0.
#include <unistd.h>

#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "common/program.hpp"
#include "fix/command/checked_input.hpp"
#include "fix/command/checked_output.hpp"
#include "fix/command/run_command.hpp"
#include "fix/screen/fix_session.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() && ::isatty(STDIN_FILENO) == 1) return orb::run_program(orbfix::run_fix_dialogue);
  orbfix::CheckedOutput standard_output(STDOUT_FILENO);
  std::ostream out(&standard_output);
  orbfix::CheckedInput standard_input(STDIN_FILENO);
  std::istream in(&standard_input);
  int status = 2;
  try {
    status = orbfix::run_command(args, out, std::cerr, in, orbfix::locale_text_charset());
  } catch (const std::bad_alloc&) {
    std::cerr << "ORBFIX: out of memory\n";
    status = 2;
  }
  if (const auto why = standard_output.finish()) {
    std::cerr << "ORBFIX: standard output could not be written: " << *why << "\n";
    return 2;
  }
  return status;
}
