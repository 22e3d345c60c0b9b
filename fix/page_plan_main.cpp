// The daily page and the sight planner on their own, until the program's
// command line takes them: "--page ..." or "--plan ..." as ORBFIX takes them.
#include <iostream>
#include <string>
#include <vector>

#include "fix/page_plan_command.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--plan") return orbfix::run_plan_command(args, std::cout, std::cerr);
  return orbfix::run_page_command(args, std::cout, std::cerr);
}
