// The reduction of a sight (sight/series/altitude_azimuth) and its
// display: computed altitude and true azimuth, Greenwich hour angle and
// declination, and the intercept.
#include <cmath>

#include "common/notation.hpp"
#include "sight/sight_dialogue.hpp"

namespace orbsight {

void Sight::compute_altitude_azimuth() {
  con.color(7, 1);
  reduced = altitude_azimuth(latitude, longitude, place.sha, place.declination, time.gha_aries);

  const orb::DmsParts hc = orb::split_dms(reduced.computed_altitude);
  con.locate(10, 30);
  con.print("HC =");
  con.print_using_line(" ##\xF8 ##m ##.#s", {hc.degrees, hc.minutes, hc.seconds});

  con.locate(12, 33);
  con.print_using_line(" ZN = ###.#\xF8", {reduced.azimuth});
}

void Sight::show_gha_dec() {
  con.color(7, 1);
  const orb::DmsParts gha = orb::split_dms(greenwich_hour_angle(time.gha_aries, place.sha));
  const char* dec_template =
      place.declination < 0 ? "  DEC =  ##\xF8 ##m ##.#s  South" : "   DEC =  ##\xF8 ##m ##.#s  North";
  con.locate(6, 14);
  con.print_using("  GHA = ###\xF8 ##m ##.#s", {gha.degrees, gha.minutes, gha.seconds});
  const orb::DmsParts dec = orb::split_dms(std::fabs(place.declination));
  con.locate(6, 36);
  con.print_using_line(dec_template, {dec.degrees, dec.minutes, dec.seconds});
}

void Sight::show_intercept() {
  intercept_minutes =
      orbsight::intercept_minutes(reduced.computed_altitude, place.limb_correction, observed_altitude());
  const char* direction = intercept_minutes < 0 ? " Toward ###.# Degrees" : " Away from ###.# Degrees";
  con.locate(16, 13);
  con.print_using("Intercept is ####.# Nautical Miles", {std::fabs(intercept_minutes)});
  con.print_using_line(direction, {reduced.azimuth});
}

}  // namespace orbsight
