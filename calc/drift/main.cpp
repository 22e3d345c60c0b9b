#include "calc/drift/drift_dialogue.hpp"
#include "common/program.hpp"

int main() { return orb::run_program(drift::run_drift); }
