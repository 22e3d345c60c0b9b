#include "common/program.hpp"
#include "sight/sight_program.hpp"

int main(int argc, char** argv) {
  return orb::run_program(argc, argv, {"ORBSIGHT", "celestial sight reduction: Hc, Zn and the intercept"},
                          orbsight::run_sight);
}
