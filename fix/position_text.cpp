#include "fix/position_text.hpp"

#include <cmath>
#include <cstdio>

#include "fix/sphere.hpp"

namespace orbfix {

namespace {

std::string degrees_minutes(double value, char positive, char negative) {
  const double tenths = std::round(std::fabs(value) * 600.0);  // tenths of a minute
  const long t = static_cast<long>(tenths);
  const long degrees = t / 600;
  const double minutes = double(t % 600) / 10.0;
  char b[48];
  std::snprintf(b, sizeof b, "%ld\xC2\xB0 %.1f' %c", degrees, minutes, t == 0 || value >= 0 ? positive : negative);
  return b;
}

}  // namespace

std::string latitude_text(double lat_n) { return degrees_minutes(lat_n, 'N', 'S'); }

std::string longitude_text(double lon_w) { return degrees_minutes(reduce_longitude(lon_w), 'W', 'E'); }

std::string position_text(double lat_n, double lon_w) { return latitude_text(lat_n) + "  " + longitude_text(lon_w); }

}  // namespace orbfix
