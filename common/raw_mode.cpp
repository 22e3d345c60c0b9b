#include "common/raw_mode.hpp"

#include <cerrno>

namespace orb {

termios raw_settings(const termios& found) {
  termios raw = found;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  raw.c_lflag |= ISIG;
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

bool enter_raw_mode(int fd, termios& found) {
  if (::tcgetattr(fd, &found) != 0) return false;
  const termios raw = raw_settings(found);
  int r = 0;
  while ((r = ::tcsetattr(fd, TCSANOW, &raw)) != 0 && errno == EINTR) {
  }
  return r == 0;
}

}  // namespace orb
