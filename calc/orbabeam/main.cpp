/*
 * Starts the two-bearing dialogue as a program of its own.
 */
#include "calc/orbabeam/abeam_dialogue.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbabeam::run_abeam); }
