#include "fix/sheet_text.hpp"

#include <cmath>
#include <cstdio>

#include "common/direction.hpp"
#include "fix/degrees_minutes.hpp"

namespace orbfix {
namespace {

// "DD°MM.m'H": degrees (at least `degree_digits` wide) and rounded
// minutes of a magnitude.
std::string angle_text(double magnitude, int degree_digits, const std::string& degree_sign, bool whole,
                       char hemisphere) {
  const DegreesMinutes dm = degrees_minutes(magnitude, whole ? 0 : 1);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%0*lld", degree_digits, dm.degrees);
  std::string out = buf + degree_sign;
  if (whole) {
    std::snprintf(buf, sizeof buf, "%02lld'%c", dm.units, hemisphere);
  } else {
    std::snprintf(buf, sizeof buf, "%02lld.%lld'%c", dm.units / 10, dm.units % 10, hemisphere);
  }
  return out + buf;
}

}  // namespace

std::string sheet_latitude_text(double lat_n, const std::string& degree_sign, bool whole_minutes) {
  return angle_text(std::fabs(lat_n), 2, degree_sign, whole_minutes, lat_n < 0 ? 'S' : 'N');
}

std::string sheet_longitude_text(double lon_w, const std::string& degree_sign, bool whole_minutes) {
  const double lon = orb::angle_180(lon_w);
  return angle_text(std::fabs(lon), 3, degree_sign, whole_minutes, lon < 0 && lon > -180 ? 'E' : 'W');
}

std::string fixed_text(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

}  // namespace orbfix
