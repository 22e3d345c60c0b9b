// The latitude from an altitude of Polaris, two ways: by the almanac's
// Polaris tables (latitude = Ho - 1 deg + a0 + a1 + a2, the tables computed
// for the year from the almanac itself) and exactly (the latitude at which
// Polaris' computed altitude at the DR's longitude equals Ho, by Newton's
// method on Hc(lat) - Ho, dHc/dlat = cos Zn).
//
// The tables follow the Nautical Almanac's explanation of its Polaris
// tables (HM Nautical Almanac Office / USNO, "The Nautical Almanac",
// "Polaris (Pole Star) tables"): with p Polaris' polar distance and h its
// local hour angle,
//   latitude - Ho = -p cos h + (1/2) p sin p sin^2 h tan(latitude),
// a0 (by LHA Aries) both terms for the year's mean SHA and polar distance
// at latitude 50 deg, plus 58.8'; a1 (by LHA Aries and latitude) the
// second term's excess over its value at 50 deg, plus 0.6'; a2 (by LHA
// Aries and month) the first term's change for Polaris' place in the
// month against the mean, plus 0.6'. a0 is tabulated at each degree of LHA
// Aries and interpolated; a1 and a2 in columns of 10 deg of LHA Aries
// (taken at the column's middle), a1 interpolated in latitude between the
// rows 0, 10, 20, 30, 40, 45, 50, 55, 60, 62, 64, 66, 68 deg, a2 for the
// middle of the month. The formula leaves out terms in p^3 (under 0.05'
// up to 68 deg); the columns cost under 0.1'.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "fix/ground/almanac.hpp"

namespace orbfix {

// Polaris' tables for one year: a0 (minutes) at LHA Aries 0, 1, .., 360
// deg; a1 (minutes) for each latitude row and 10-deg column; a2 (minutes)
// for each month and column; the year's mean SHA and polar distance
// (degrees) they are computed for.
struct PolarisTable {
  int year = 2000;
  double mean_sha_deg = 0;
  double mean_polar_distance_deg = 0;
  std::array<double, 361> a0_min{};
  static constexpr std::array<double, 13> latitude_rows{0, 10, 20, 30, 40, 45, 50, 55, 60, 62, 64, 66, 68};
  std::array<std::array<double, 36>, latitude_rows.size()> a1_min{};
  std::array<std::array<double, 36>, 12> a2_min{};
};

// The tables for `year` from `almanac`'s Polaris and GHA of Aries (the
// month's place at 00:00 UTC on its 15th; the mean of the twelve). Throws
// AlmanacRefusal as the almanac does.
PolarisTable polaris_table(const Almanac& almanac, int year);

// The three corrections for LHA Aries `lha_aries_deg` (any value),
// latitude `lat_n` (degrees; rows beyond 0..68 take the nearest row) and
// month 1..12, minutes of arc, and the latitude, degrees:
// Ho - 1 deg + a0 + a1 + a2.
struct PolarisTableLatitude {
  double a0_min = 0, a1_min = 0, a2_min = 0;
  double lat_n = 0;
};
PolarisTableLatitude polaris_table_latitude(const PolarisTable& t, double ho_deg, double lha_aries_deg, double lat_n,
                                            int month);

// The latitude (degrees, -89.9..89.9) at which the altitude on the sphere
// of a body at (gha_deg, dec_deg) seen from longitude `lon_w` equals
// `ho_deg`, the one nearest `start_lat_n` reached by Newton's method;
// nothing when it does not converge (no such latitude near the start).
std::optional<double> latitude_of_altitude(double ho_deg, double gha_deg, double dec_deg, double lon_w,
                                           double start_lat_n);

// A Polaris sight reduced both ways from its DR: Ho, LHA Aries, the
// table's corrections and latitude, the exact latitude and Polaris' place;
// `refusal` says why there is none (Polaris computed below -1 deg at the
// DR, or the exact latitude not found).
struct PolarisLatitude {
  double ho_deg = 0;
  double hc_at_dr_deg = 0;
  double aries_gha_deg = 0;
  double lha_aries_deg = 0;
  double gha_deg = 0;  // Polaris
  double dec_deg = 0;
  PolarisTableLatitude table;
  double lat_exact = 0;
  std::string refusal;
};
// The lowest computed altitude at the DR a Polaris sight is taken with.
inline constexpr double polaris_lowest_hc_deg = -1.0;
PolarisLatitude polaris_latitude(const Almanac& almanac, const Observation& obs, double dr_lat_n, double dr_lon_w);

}  // namespace orbfix
