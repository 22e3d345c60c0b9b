#include "calc/orbfind/find_dialogue.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbfind::run_star_finder); }
