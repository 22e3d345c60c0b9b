// Reads "body yyyy mm dd hh mm ss" lines from standard input and answers
// each with "GHA DEC HP" in degrees ("-" where a value does not apply);
// "altitude HS HEIGHT" gives the observed altitude for a sextant altitude
// (degrees) and a height of eye (feet); "--list" prints the names of the bodies. Exit status 1 when any line was
// not understood.
#include <iostream>
#include <string>
#include <string_view>

#include "tools/almanac_probe/probe.hpp"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--list") {
    for (const std::string& name : orbsight::probe::body_names()) std::cout << name << '\n';
    return 0;
  }
  int status = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string reply = orbsight::probe::answer(line);
    if (reply.starts_with("error")) status = 1;
    std::cout << reply << '\n';
  }
  return status;
}
