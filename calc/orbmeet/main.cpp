#include "calc/orbmeet/meet_dialogue.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbmeet::run_meet); }
