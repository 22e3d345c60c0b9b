#include "fix/text/angle_text.hpp"

#include <cmath>
#include <cstdio>

#include "common/angles.hpp"
#include "common/direction.hpp"

namespace orbfix {

namespace {

// "DD°MM.m'": the degrees at least `degree_digits` wide, zero filled (or
// blank filled when `blank_fill`), then the minutes of |deg|.
std::string arc(const DegreesMinutes& dm, int degree_digits, bool blank_fill, std::string_view degree) {
  char buf[48];
  std::snprintf(buf, sizeof buf, blank_fill ? "%*lld" : "%0*lld", degree_digits, dm.degrees);
  std::string out = buf;
  out += degree;
  if (dm.unit == 1) {
    std::snprintf(buf, sizeof buf, "%02lld'", dm.units);
  } else {
    std::snprintf(buf, sizeof buf, "%02lld.%lld'", dm.units / dm.unit, dm.units % dm.unit);
  }
  return out + buf;
}

bool is_zero(const DegreesMinutes& dm) { return dm.degrees == 0 && dm.units == 0; }

}  // namespace

DegreesMinutes degrees_minutes(double deg, int decimals) {
  const long long unit = decimals > 0 ? 10 : 1;
  const long long per_degree = 60 * unit;
  const long long total = std::llround(std::fabs(deg) * static_cast<double>(per_degree));
  return {total / per_degree, total % per_degree, unit};
}

std::string latitude_text(double lat_n, std::string_view degree, bool whole_minutes) {
  const DegreesMinutes dm = degrees_minutes(lat_n, whole_minutes ? 0 : 1);
  return arc(dm, 2, false, degree) + (lat_n < 0 && !is_zero(dm) ? 'S' : 'N');
}

std::string longitude_text(double lon_w, std::string_view degree, bool whole_minutes) {
  const double lon = orb::to_180(lon_w);
  const DegreesMinutes dm = degrees_minutes(lon, whole_minutes ? 0 : 1);
  const bool east = lon < 0 && !is_zero(dm) && dm.degrees < 180;
  return arc(dm, 3, false, degree) + (east ? 'E' : 'W');
}

std::string position_text(double lat_n, double lon_w, std::string_view degree) {
  return latitude_text(lat_n, degree) + " " + longitude_text(lon_w, degree);
}

std::string azimuth_text(double deg, int decimals, std::string_view degree) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*.*f", decimals > 0 ? 4 + decimals : 3, decimals,
                orb::display_direction(deg, decimals));
  return buf + std::string(degree);
}

std::string gha_text(double deg, std::string_view degree) {
  DegreesMinutes dm = degrees_minutes(orb::to_360(deg), 1);
  dm.degrees %= 360;
  return arc(dm, 3, false, degree);
}

std::string dec_text(double deg, std::string_view degree) {
  const DegreesMinutes dm = degrees_minutes(deg, 1);
  const char name = is_zero(dm) ? ' ' : (deg < 0 ? 'S' : 'N');
  return name + arc(dm, 2, true, degree);
}

std::string altitude_text(double deg, std::string_view degree) {
  const DegreesMinutes dm = degrees_minutes(deg, 1);
  return (deg < 0 && !is_zero(dm) ? "-" : "") + arc(dm, 2, false, degree);
}

std::string arc_size_text(double deg, std::string_view degree) {
  return arc(degrees_minutes(deg, 0), 1, false, degree);
}

std::string minutes_text(double deg, bool signed_form) {
  const std::string size = fixed_text(std::fabs(deg) * 60.0, 1);
  if (!signed_form) return size + "'";
  return signed_text(deg * 60.0, 1) + "'";
}

std::string signed_minutes_text(double minutes) { return minutes_text(minutes / 60.0, true); }

std::string fixed_text(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string signed_text(double value, int decimals) {
  const std::string s = fixed_text(value, decimals);
  return s.starts_with('-') ? s : "+" + s;
}

}  // namespace orbfix
