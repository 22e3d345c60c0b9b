// The reduction of a sight and its display: computed altitude and true
// azimuth, Greenwich hour angle and declination, and the intercept.
#include <cfloat>
#include <cmath>

#include "common/notation.hpp"
#include "sight/sight_dialogue.hpp"

namespace orbsight {

namespace {

// The sine of an altitude within this of +-1 is taken as +-1: rounding in
// the spherical formula leaves a body exactly overhead a few units in the
// last place short of 90 degrees (less than 0.01 second of arc).
constexpr double zenith_tolerance = 8.0 * DBL_EPSILON;

}  // namespace

void Sight::compute_altitude_azimuth() {
  con.color(7, 1);
  const double t = sha - longitude + gha_aries;  // local hour angle, not reduced
  const double s = sin_deg(latitude) * sin_deg(declination);
  double h = cos_deg(latitude) * cos_deg(declination) * cos_deg(t) + s;
  if (std::fabs(h) > 1.0 - zenith_tolerance) h = h > 0 ? 1.0 : -1.0;
  computed_altitude = orb::asin_deg(h, rad_to_deg);

  const orb::DmsParts hc = orb::split_dms(computed_altitude);
  con.locate(10, 30);
  con.print("HC =");
  con.print_using_line(" ##\xF8 ##m ##.#s", {hc.degrees, hc.minutes, hc.seconds});

  double q = sin_deg(declination) - sin_deg(latitude) * h;
  q = q / cos_deg(latitude);
  q = q / cos_deg(computed_altitude);
  // acos_rad takes an argument at or beyond +-1 as +-1 (a body on the
  // meridian within rounding).
  float a = static_cast<float>(orb::acos_rad(q, half_pi));
  a = static_cast<float>(double(a) * rad_to_deg);

  double reduced_t = t;
  normalize_360(reduced_t);
  const double sine_t = sin_deg(t);
  if (sine_t == 0.0 || reduced_t == 0.0 || reduced_t == 180.0) {
    // On the meridian: north of the observer or overhead 0, south 180.
    azimuth = q >= 0.0 ? 0.0 : 180.0;
  } else if (sine_t < 0.0) {
    azimuth = a;  // east of the meridian
  } else {
    azimuth = 360.0 - double(a);
    if (azimuth == 360.0) azimuth = 0.0;
  }

  con.locate(12, 33);
  con.print_using_line(" ZN = ###.#\xF8", {azimuth});
}

void Sight::show_gha_dec() {
  con.color(7, 1);
  double g = gha_aries + sha;
  normalize_360(g);
  const orb::DmsParts gha = orb::split_dms(g);
  const char* dec_template =
      declination < 0 ? "  DEC =  ##\xF8 ##m ##.#s  South" : "   DEC =  ##\xF8 ##m ##.#s  North";
  con.locate(6, 14);
  con.print_using("  GHA = ###\xF8 ##m ##.#s", {gha.degrees, gha.minutes, gha.seconds});
  const orb::DmsParts dec = orb::split_dms(std::fabs(declination));
  con.locate(6, 36);
  con.print_using_line(dec_template, {dec.degrees, dec.minutes, dec.seconds});
}

void Sight::show_intercept() {
  intercept_minutes = (computed_altitude - limb_correction - observed_altitude) * 60.0;
  const char* direction = intercept_minutes < 0 ? " Toward ###.# Degrees" : " Away from ###.# Degrees";
  con.locate(16, 13);
  con.print_using("Intercept is ####.# Nautical Miles", {std::fabs(intercept_minutes)});
  con.print_using_line(direction, {azimuth});
  log_sight();
}

}  // namespace orbsight
