#include "calc/orbpace/pace_dialogue.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbpace::run_pace); }
