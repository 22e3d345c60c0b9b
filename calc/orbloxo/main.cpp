#include "calc/orbloxo/loxo.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(orbloxo::run_loxo); }
