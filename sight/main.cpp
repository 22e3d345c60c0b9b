#include "common/program.hpp"
#include "sight/sight_dialogue.hpp"

int main() { return orb::run_program(orbsight::run_sight); }
