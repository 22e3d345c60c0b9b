// Test-only program: replaces a stored file over and over, alternating
// between two texts, until it is killed. The tests kill it at random
// moments and look at what is left.
//
//   orb_stored_writer PATH TEXT_A_LENGTH TEXT_B_LENGTH
// Text A is that many "a", text B that many "b".
#include <cstdlib>
#include <string>

#include "common/stored_file.hpp"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string path = argv[1];
  const std::string a(std::strtoul(argv[2], nullptr, 10), 'a');
  const std::string b(std::strtoul(argv[3], nullptr, 10), 'b');
  for (;;) {
    if (!orb::write_stored_line(path, b)) return 3;
    if (!orb::write_stored_line(path, a)) return 3;
  }
}
