#include "calc/orbtrack/track_dialogue.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbtrack::run_track); }
