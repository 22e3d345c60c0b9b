#include "calc/orbloxo/loxo_dialogue.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbloxo::run_loxo); }
