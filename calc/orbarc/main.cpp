/*
 * Starts the great-circle dialogue as a program of its own.
 */
#include "calc/orbarc/arc_dialogue.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbarc::run_arc); }
