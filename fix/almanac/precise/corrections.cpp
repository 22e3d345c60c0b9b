#include "fix/almanac/precise/corrections.hpp"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

#include "common/angles.hpp"

namespace orbfix::precise {

namespace {

constexpr double dip_min_per_sqrt_ft = 0.97;
constexpr double bennett_lowest_altitude = -1.0;
constexpr double standard_pressure_hpa = 1010.0;
constexpr double standard_temperature_k = 283.0;
constexpr double celsius_to_kelvin = 273.0;

}  // namespace

double dip_min(double eye_ft) { return dip_min_per_sqrt_ft * std::sqrt(std::max(eye_ft, 0.0)); }

double refraction_min(double ha, double temp_c, double pressure_hpa) {
  const double h = std::max(ha, bennett_lowest_altitude);
  const double standard = 1.0 / std::tan((h + 7.31 / (h + 4.4)) * orb::degree);
  const double scale = (pressure_hpa / standard_pressure_hpa) * (standard_temperature_k / (celsius_to_kelvin + temp_c));
  return std::max(standard, 0.0) * scale;
}

double horizontal_parallax(double distance_km) {
  return std::asin(parallax_earth_radius_km / distance_km) / orb::degree;
}

double semi_diameter(double radius_km, double distance_km) { return std::asin(radius_km / distance_km) / orb::degree; }

double moon_semi_diameter(double hp) { return std::asin(moon_radius_ratio * std::sin(hp * orb::degree)) / orb::degree; }

double sun_semi_diameter(double distance_au) { return sun_sd_at_1au_as / distance_au / 3600.0; }

double parallax_in_altitude(double hp, double h) {
  return std::asin(std::sin(hp * orb::degree) * std::cos(h * orb::degree)) / orb::degree;
}

ObserverPosition observer_on_wgs84(double lat_n, double lon_w, double height_km) {
  double xyz[3]{0, 0, 0};
  eraGd2gc(ERFA_WGS84, -lon_w * orb::degree, lat_n * orb::degree, height_km * 1000.0, xyz);
  ObserverPosition o;
  o.position_km = {xyz[0] / 1000.0, xyz[1] / 1000.0, xyz[2] / 1000.0};
  const double phi = lat_n * orb::degree, lambda = -lon_w * orb::degree;
  o.zenith = {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
  return o;
}

double topocentric_altitude(const std::array<double, 3>& body_km, const ObserverPosition& observer) {
  double d[3], len2 = 0, along = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    d[i] = body_km[i] - observer.position_km[i];
    len2 += d[i] * d[i];
    along += d[i] * observer.zenith[i];
  }
  return std::asin(std::clamp(along / std::sqrt(len2), -1.0, 1.0)) / orb::degree;
}

double distance_seen_km(const std::array<double, 3>& body_km, const ObserverPosition& observer) {
  double d2 = 0;
  for (std::size_t i = 0; i < 3; ++i)
    d2 += (body_km[i] - observer.position_km[i]) * (body_km[i] - observer.position_km[i]);
  return std::sqrt(d2);
}

std::array<double, 3> earth_fixed_km(double gha, double dec, double distance_km) {
  const double g = gha * orb::degree, d = dec * orb::degree;
  return {distance_km * std::cos(d) * std::cos(g), -distance_km * std::cos(d) * std::sin(g), distance_km * std::sin(d)};
}

double apparent_from_airless(double h) {
  // R changes slowly with the altitude: a few steps of ha = h + R(ha)
  // settle it far below 0.01'.
  double ha = h;
  for (int i = 0; i < 8; ++i)
    ha = h + refraction_min(ha, standard_temperature_k - celsius_to_kelvin, standard_pressure_hpa) / 60.0;
  return ha;
}

double altitude_on_sphere(double lat_n, double lon_w, double gha, double dec) {
  const double s = std::sin(lat_n * orb::degree) * std::sin(dec * orb::degree) +
                   std::cos(lat_n * orb::degree) * std::cos(dec * orb::degree) * std::cos((gha - lon_w) * orb::degree);
  return std::asin(std::clamp(s, -1.0, 1.0)) / orb::degree;
}

}  // namespace orbfix::precise
