#include "common/program.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/system_terminal.hpp"

namespace orb {

int run_program(ProgramFn program) {
  SystemTerminal terminal;
  Screen screen;
  screen.set_colours(terminal.initial_colours());
  for (;;) {
    Console con(terminal, screen);
    try {
      program(con);
      terminal.finish(screen);
      return 0;
    } catch (const Restart&) {
      continue;
    } catch (const HandOver& h) {
      const int error = terminal.hand_over(screen, h.name);
      terminal.finish(screen);
      std::fprintf(stderr, "%s: cannot start %s: %s\n", program_invocation_short_name, h.name.c_str(),
                   std::strerror(error));
      return 127;
    } catch (const EndProgram&) {
      terminal.finish(screen);
      return 0;
    } catch (const EndOfInput&) {
      terminal.finish(screen);
      return 1;
    } catch (const Interrupted& stop) {
      terminal.finish(screen);
      return 128 + stop.signal;
    }
  }
}

}  // namespace orb
