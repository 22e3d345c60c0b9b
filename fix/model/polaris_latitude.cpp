#include "fix/model/polaris_latitude.hpp"

#include <algorithm>
#include <cmath>

#include "common/angles.hpp"
#include "fix/model/sphere.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

constexpr double minutes_per_degree = 60.0;
// The tables' constants (their sum is the 1 deg taken off Ho) and the
// latitude a0 is computed for.
constexpr double a0_constant_min = 58.8;
constexpr double a1_constant_min = 0.6;
constexpr double a2_constant_min = 0.6;
constexpr double a0_latitude_deg = 50.0;

// Polaris' SHA and polar distance at 00:00 UTC on the 15th of the month.
struct PoleStar {
  double sha_deg = 0;
  double polar_distance_deg = 0;
};
PoleStar pole_star(const Almanac& almanac, int year, int month) {
  const UtcTime t{year, month, 15, 0, 0, 0.0};
  const BodyPlace p = almanac.place("POLARIS", t, 0.0);
  return {orb::to_360(p.gha_deg - almanac.aries_gha_deg(t, 0.0)), 90.0 - p.dec_deg};
}

// The second term, (1/2) p sin p sin^2 h tan(lat), minutes (p minutes).
double second_term(double p_deg, double h_deg, double lat_deg) {
  const double s = orb::sind(h_deg);
  return 0.5 * p_deg * minutes_per_degree * orb::sind(p_deg) * s * s * std::tan(lat_deg * orb::degree);
}

// The first term, -p cos h, minutes.
double first_term(double p_deg, double h_deg) { return -p_deg * minutes_per_degree * orb::cosd(h_deg); }

}  // namespace

PolarisTable polaris_table(const Almanac& almanac, int year) {
  PolarisTable t;
  t.year = year;
  std::array<PoleStar, 12> months{};
  double sha_sum = 0, p_sum = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    months[m] = pole_star(almanac, year, static_cast<int>(m) + 1);
    // About the first month's SHA, so that a mean across 0/360 holds.
    sha_sum += orb::angle_difference(months[m].sha_deg, months[0].sha_deg);
    p_sum += months[m].polar_distance_deg;
  }
  t.mean_sha_deg = orb::to_360(months[0].sha_deg + sha_sum / 12);
  t.mean_polar_distance_deg = p_sum / 12;
  const double p0 = t.mean_polar_distance_deg;
  for (int i = 0; i <= 360; ++i) {
    const double h = i + t.mean_sha_deg;
    t.a0_min[static_cast<std::size_t>(i)] = first_term(p0, h) + second_term(p0, h, a0_latitude_deg) + a0_constant_min;
  }
  for (std::size_t c = 0; c < 36; ++c) {
    const double lha_aries = 10.0 * static_cast<double>(c) + 5.0;
    const double h = lha_aries + t.mean_sha_deg;
    for (std::size_t r = 0; r < PolarisTable::latitude_rows.size(); ++r) {
      t.a1_min[r][c] =
          second_term(p0, h, PolarisTable::latitude_rows[r]) - second_term(p0, h, a0_latitude_deg) + a1_constant_min;
    }
    for (std::size_t m = 0; m < 12; ++m) {
      const double hm = lha_aries + months[m].sha_deg;
      t.a2_min[m][c] = first_term(months[m].polar_distance_deg, hm) - first_term(p0, h) + a2_constant_min;
    }
  }
  return t;
}

PolarisTableLatitude polaris_table_latitude(const PolarisTable& t, double ho_deg, double lha_aries_deg, double lat_n,
                                            int month) {
  PolarisTableLatitude out;
  const double lha = orb::to_360(lha_aries_deg);
  const auto i = static_cast<std::size_t>(std::floor(lha));
  const double f = lha - std::floor(lha);
  out.a0_min = t.a0_min[i] + f * (t.a0_min[std::min<std::size_t>(i + 1, 360)] - t.a0_min[i]);
  const std::size_t column = std::min<std::size_t>(static_cast<std::size_t>(lha / 10.0), 35);
  const auto& rows = PolarisTable::latitude_rows;
  const double lat = std::clamp(lat_n, rows.front(), rows.back());
  std::size_t r = 0;
  while (r + 2 < rows.size() && lat > rows[r + 1]) ++r;
  const double g = (lat - rows[r]) / (rows[r + 1] - rows[r]);
  out.a1_min = t.a1_min[r][column] + g * (t.a1_min[r + 1][column] - t.a1_min[r][column]);
  out.a2_min = t.a2_min[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)][column];
  out.lat_n = ho_deg - 1.0 + (out.a0_min + out.a1_min + out.a2_min) / minutes_per_degree;
  return out;
}

std::optional<double> latitude_of_altitude(double ho_deg, double gha_deg, double dec_deg, double lon_w,
                                           double start_lat_n) {
  constexpr double highest = 89.9;
  double lat = std::clamp(start_lat_n, -highest, highest);
  for (int i = 0; i < 60; ++i) {
    const AltitudeAzimuth a = altitude_azimuth({lat, lon_w}, gha_deg, dec_deg);
    const double slope = orb::cosd(a.zn_deg);  // dHc/dlat
    if (std::fabs(slope) < 1e-6) return std::nullopt;
    const double step = (a.hc_deg - ho_deg) / slope;
    lat = std::clamp(lat - std::clamp(step, -10.0, 10.0), -highest, highest);
    if (std::fabs(step) < 1e-10) return lat;
  }
  return std::nullopt;
}

PolarisLatitude polaris_latitude(const Almanac& almanac, const Observation& obs, double dr_lat_n, double dr_lon_w) {
  PolarisLatitude out;
  const BodyPlace p = almanac.place("POLARIS", obs.utc, obs.dut1_s);
  out.gha_deg = p.gha_deg;
  out.dec_deg = p.dec_deg;
  out.ho_deg = almanac.corrections(obs, dr_lat_n, dr_lon_w).ho_deg;
  out.hc_at_dr_deg = altitude_azimuth({dr_lat_n, dr_lon_w}, p.gha_deg, p.dec_deg).hc_deg;
  if (out.hc_at_dr_deg < polaris_lowest_hc_deg) {
    out.refusal = "Polaris is " + arc_size_text(out.hc_at_dr_deg) + " below the horizon at the DR: no latitude from it";
    return out;
  }
  out.aries_gha_deg = almanac.aries_gha_deg(obs.utc, obs.dut1_s);
  out.lha_aries_deg = orb::to_360(out.aries_gha_deg - dr_lon_w);
  out.table = polaris_table_latitude(polaris_table(almanac, obs.utc.year), out.ho_deg, out.lha_aries_deg, dr_lat_n,
                                     obs.utc.month);
  const auto exact = latitude_of_altitude(out.ho_deg, p.gha_deg, p.dec_deg, dr_lon_w, out.table.lat_n);
  if (!exact) {
    out.refusal = "no latitude at the DR's longitude gives Polaris this altitude";
    return out;
  }
  out.lat_exact = *exact;
  return out;
}

}  // namespace orbfix
