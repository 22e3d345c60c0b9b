#include "common/program.hpp"
#include "menu/menu.hpp"

int main() { return orb::run_program(orbhub::run_menu); }
