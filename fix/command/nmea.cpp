#include "fix/command/nmea.hpp"

#include <netdb.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/angles.hpp"
#include "fix/ground/utc_time.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

namespace {

// Degrees and minutes to four decimals, rounded once on the whole count of
// ten-thousandths of a minute so that 59.99996' carries into the degree.
std::string degrees_minutes_field(double degrees, int degree_digits, char positive, char negative) {
  const double a = std::fabs(degrees);
  const long long units = std::llround(a * 60.0 * 10000.0);
  const long long whole = units / 600000;
  const long long rest = units % 600000;
  char b[40];
  std::snprintf(b, sizeof b, "%0*lld%02lld.%04lld,%c", degree_digits, whole, rest / 10000, rest % 10000,
                degrees < 0 && units != 0 ? negative : positive);
  return b;
}

struct HostPort {
  std::string host;
  std::string port;
};

std::optional<HostPort> split_host_port(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  const std::string_view port = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const auto n = whole_number(port);
  if (host.empty() || !n || *n < 1 || *n > 65535) return std::nullopt;
  return HostPort{std::string(host), std::to_string(*n)};
}

}  // namespace

std::string nmea_sentence(std::string_view fields) {
  unsigned sum = 0;
  for (char c : fields) sum ^= static_cast<unsigned char>(c);
  char tail[8];
  std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
  return "$" + std::string(fields) + tail;
}

std::string nmea_latitude(double lat_n) { return degrees_minutes_field(lat_n, 2, 'N', 'S'); }

std::string nmea_longitude(double lon_w) { return degrees_minutes_field(orb::to_180(lon_w), 3, 'W', 'E'); }

std::string nmea_fix_sentences(const FixResult& fix) {
  if (!fix.has_fix) return "";
  const std::string position = nmea_latitude(fix.lat_n) + "," + nmea_longitude(fix.lon_w);
  const UtcTime t = whole_second(fix.fix_utc);
  char time[16];
  std::snprintf(time, sizeof time, "%02d%02d%02d.00", t.hour, t.minute, static_cast<int>(t.second));
  return nmea_sentence("INWPL," + position + ",FIX") + nmea_sentence("INGLL," + position + "," + time + ",V,M");
}

bool valid_host_port(std::string_view host_port) { return split_host_port(host_port).has_value(); }

int udp_socket(int family) {
  const int fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || family != AF_INET) return fd;
  const int on = 1;
  if (::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<std::string> send_udp_every(const std::string& host_port, const std::string& text, double every_s) {
  // The ending signals are held and waited for, never delivered: one that
  // comes while a datagram goes ends the wait after it at once.
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGINT);
  sigaddset(&ending, SIGTERM);
  sigset_t before;
  ::pthread_sigmask(SIG_BLOCK, &ending, &before);
  std::optional<std::string> why;
  for (;;) {
    const double whole = std::floor(every_s);
    timespec wait{static_cast<time_t>(whole), static_cast<long>((every_s - whole) * 1e9)};
    const int got = ::sigtimedwait(&ending, nullptr, &wait);
    if (got == SIGINT || got == SIGTERM) break;
    if (got < 0 && errno != EAGAIN) continue;  // EINTR: another signal; wait again
    why = send_udp_datagram(host_port, text);
    if (why) break;
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return why;
}

std::optional<std::string> send_udp_datagram(const std::string& host_port, const std::string& text) {
  const auto hp = split_host_port(host_port);
  if (!hp) return "\"" + host_port + "\" is not HOST:PORT";
  addrinfo hints{};
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_family = AF_UNSPEC;
  addrinfo* found = nullptr;
  if (const int e = ::getaddrinfo(hp->host.c_str(), hp->port.c_str(), &hints, &found); e != 0) {
    return hp->host + ": " + ::gai_strerror(e);
  }
  std::optional<std::string> why = "no address of " + hp->host + " could be sent to";
  for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
    const int fd = udp_socket(a->ai_family);
    if (fd < 0) continue;
    const ssize_t n = ::sendto(fd, text.data(), text.size(), 0, a->ai_addr, a->ai_addrlen);
    const int error = errno;
    ::close(fd);
    if (n == static_cast<ssize_t>(text.size())) {
      why.reset();
      break;
    }
    why = host_port + ": " + std::strerror(error);
  }
  ::freeaddrinfo(found);
  return why;
}

}  // namespace orbfix
