#include "tests/support/terminal_checks.hpp"

#include <pty.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orb::support {

termios fresh_terminal_settings() {
  int master = -1, slave = -1;
  termios t{};
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
    ::tcgetattr(slave, &t);
    ::close(master);
    ::close(slave);
  }
  return t;
}

std::string settings_difference(const termios& e, const termios& a) {
  std::ostringstream out;
  if (e.c_iflag != a.c_iflag) out << "c_iflag " << std::hex << e.c_iflag << " -> " << a.c_iflag << "; ";
  if (e.c_oflag != a.c_oflag) out << "c_oflag " << std::hex << e.c_oflag << " -> " << a.c_oflag << "; ";
  if (e.c_cflag != a.c_cflag) out << "c_cflag " << std::hex << e.c_cflag << " -> " << a.c_cflag << "; ";
  if (e.c_lflag != a.c_lflag) out << "c_lflag " << std::hex << e.c_lflag << " -> " << a.c_lflag << "; ";
  for (std::size_t i = 0; i < NCCS; ++i) {
    if (e.c_cc[i] != a.c_cc[i]) out << "c_cc[" << std::dec << i << "] " << int(e.c_cc[i]) << " -> " << int(a.c_cc[i]) << "; ";
  }
  return out.str();
}

bool is_raw(const termios& t) { return (t.c_lflag & (ICANON | ECHO)) == 0; }

std::string last_attributes(const std::string& output) {
  std::string found = "none";
  for (std::size_t i = output.find("\x1b["); i != std::string::npos; i = output.find("\x1b[", i + 1)) {
    std::size_t j = i + 2;
    while (j < output.size() && ((output[j] >= '0' && output[j] <= '9') || output[j] == ';')) ++j;
    if (j < output.size() && output[j] == 'm') found = output.substr(i + 2, j - i - 2);
  }
  return found;
}

char process_state(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(in, stat);
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos || close + 2 >= stat.size()) return '?';
  return stat[close + 2];
}

int open_file_count(pid_t pid) {
  int n = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    ++n;
  }
  return ec ? -1 : n;
}

long resident_kib(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace orb::support
