// ORBFIX: the position from several sights.
#include <iostream>
#include <string>
#include <vector>

#include "fix/run_command.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return orbfix::run_command(args, std::cout, std::cerr);
}
