#include "calc/orbpace/pace.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbpace::run_pace); }
