#include "calc/orbfind/star_finder.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbfind::run_star_finder); }
