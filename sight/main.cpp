#include "common/program.hpp"
#include "sight/sight.hpp"

int main() { return orb::run_program(orbsight::run_sight); }
