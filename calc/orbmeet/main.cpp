#include "calc/orbmeet/meet.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbmeet::run_meet); }
