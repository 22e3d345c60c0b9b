#include "calc/drift/drift.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(drift::run_drift); }
