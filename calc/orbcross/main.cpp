#include "calc/orbcross/cross_dialogue.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbcross::run_cross); }
