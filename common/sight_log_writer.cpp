#include "common/sight_log_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace orb {

namespace {

// The shortest text that reads back as the same double.
std::string exact(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Fixed decimals, with no "-0.0" for a value that rounds to zero.
std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string sight_log_line(const SightLogEntry& e) {
  std::string line = csv_field(e.utc);
  line += ',' + csv_field(e.body);
  line += ',';
  if (e.limb != 0) line += e.limb;
  line += ',' + exact(e.eye_ft);
  line += ',' + exact(e.hs_deg);
  line += ',' + fixed(e.lat_n, 6);
  line += ',' + fixed(e.lon_w, 6);
  line += ',' + fixed(e.ho_deg, 6);
  line += ',' + fixed(e.hc_deg, 6);
  line += ',' + fixed(e.zn_deg, 1);
  line += ',' + fixed(e.intercept_nm, 1);
  return line + '\n';
}

bool append_sight_log_line(const std::string& path, const std::string& line) {
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return false;
  struct stat st {};
  std::string text;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  if (st.st_size == 0) {
    text = std::string(sight_log_header) + '\n';
  } else {
    char last = '\n';
    if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') text = "\n";
  }
  text += line;
  ssize_t written = -1;
  do {
    written = ::write(fd, text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  const bool closed = ::close(fd) == 0;
  return closed && written == static_cast<ssize_t>(text.size());
}

}  // namespace orb
