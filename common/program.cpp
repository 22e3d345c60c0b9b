#include "common/program.hpp"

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
      terminal.hand_over(screen, h.name);
      terminal.finish(screen);
      return 127;
    } catch (const EndProgram&) {
      terminal.finish(screen);
      return 0;
    } catch (const EndOfInput&) {
      terminal.finish(screen);
      return 1;
    }
  }
}

}  // namespace orb
