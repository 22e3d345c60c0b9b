// ORBSIGHT: celestial sight reduction. One sight per start: the stored
// date and assumed position, the Greenwich time, the observation, the body,
// its place from built-in almanac series, and the computed altitude,
// azimuth and intercept.
//
// The program-wide values of one sight live in Sight; the routines without
// arguments are its member functions and read and write those values. The
// arithmetic is that of sight/series: each step hands it the values it
// needs and keeps its result as the series returns it (the time base, the
// body's place, the altitude corrections, Hc and Zn), which the screens
// print and the later steps read. All values start at zero and all texts
// empty.
#pragma once

#include <string>

#include "common/console.hpp"
#include "sight/series/altitude_azimuth.hpp"
#include "sight/series/altitude_corrections.hpp"
#include "sight/series/body_place.hpp"
#include "sight/sight_program.hpp"

namespace orbsight {

struct Sight {
  explicit Sight(orb::Console& console) : con(console) {}

  orb::Console& con;

  // --- Date, position and time of the sight -----------------------------
  std::string date_text;       // mm/dd/yyyy as typed and stored
  std::string latitude_text;   // dd.mmss, leading "-" for South
  std::string longitude_text;  // DDD.mmss, leading "-" for East
  std::string gmt_text;        // hh:mm:ss as typed
  float date_month = 0;
  float date_day = 0;
  float date_year = 0;
  double gmt_hours = 0;      // Greenwich time, decimal hours
  double latitude = 0;       // assumed latitude, degrees, north positive
  double longitude = 0;      // assumed longitude, degrees, west positive
  float reduction_mode = 0;  // 1 full sight reduction, 2 altitude and azimuth
  std::string body_name;     // "SUN", "MOON" or "PLANETS"; empty for stars
  double limb_sign = 0;      // +1 lower limb, -1 upper limb, 0 not asked
  // Set once a stored file has been found missing in this run: the files
  // after it are not opened.
  bool stored_file_missing = false;

  // --- Observation -------------------------------------------------------
  double height_of_eye = 0;     // feet
  std::string sextant_text;     // dd:mm:ss as typed
  double sextant_altitude = 0;  // Hs, degrees
  // Dip and refraction of the reading and the observed altitude they make.
  AltitudeCorrection correction{};
  // The Moon's parallax in altitude, degrees, added to the observed
  // altitude before its intercept; 0 for every other body.
  double parallax_in_altitude = 0;
  // Ho, degrees: dip, refraction and the Moon's parallax applied.
  [[nodiscard]] double observed_altitude() const { return correction.observed_altitude + parallax_in_altitude; }

  // --- The instant and the body's place, as sight/series gives them -------
  // Day counts, mean elements, obliquity, nutation term and GHA of Aries.
  TimeBase time{};
  // The body's sidereal hour angle, declination, limb correction (the
  // semi-diameter times limb_sign) and the Moon's horizontal parallax.
  SkyPlace place{};

  // --- Results of the reduction ------------------------------------------
  AltitudeAzimuth reduced{};     // Hc and Zn
  double intercept_minutes = 0;  // negative towards the body

  // --- The sight log -------------------------------------------------------
  // The body as the sight log names it (SUN, MOON, the planet, the star as
  // typed and found); set once the body is known. A sight whose name is
  // empty is not logged.
  std::string log_body;
  std::string sight_log_path = "SightLog.csv";
  // Appends the shown full reduction to the sight log, the step after its
  // intercept is shown; a log that cannot be written gets a one-line notice
  // on row 18, which every result screen leaves free.
  void log_sight();

  // --- Main line -----------------------------------------------------------
  // The whole dialogue; ends by starting the menu (or, after a planet-menu
  // key that names no planet, by ending the program).
  [[noreturn]] void run();
  void enter_date();
  void enter_latitude();
  void enter_longitude();
  // Shows a value for confirmation; the answer "N" (any case) runs `entry`.
  void confirm(const char* question, const std::string& value, void (Sight::*entry)(), bool empty_line_after);
  void enter_gmt();
  void convert_entries();
  void ask_reduction_mode();
  [[noreturn]] void select_body_and_reduce();
  void ask_limb();
  [[noreturn]] void finish_sun_sight();

  // --- Observation ---------------------------------------------------------
  void enter_observation();
  // Hs and the height of eye to Ho (dip and refraction).
  void correct_altitude();

  // --- Time base -----------------------------------------------------------
  // The time base of the entered date and Greenwich time, then its Julian
  // date shown where the cursor stands.
  void compute_time_base();

  // --- Sun -----------------------------------------------------------------
  // The time base, then the Sun's place.
  void compute_sun();
  // The Sun's place from a time base already computed.
  void compute_sun_place();

  // --- Reduction and display -------------------------------------------------
  // Hc and Zn of the place from the assumed position, shown on rows 10 and 12.
  void compute_altitude_azimuth();
  void show_gha_dec();
  // Computes the intercept and prints it with its direction on row 16; the
  // sight log is the next step of the run, log_sight.
  void show_intercept();

  // --- Stars, Moon, planets ------------------------------------------------
  [[noreturn]] void compute_star();
  [[noreturn]] void compute_moon();
  // Returns only when the key names no planet.
  void select_planet();
  [[noreturn]] void compute_mars();
  [[noreturn]] void compute_venus();
  [[noreturn]] void compute_jupiter();
  [[noreturn]] void compute_saturn();

  // ======================================================================
  // Stars, Moon and planets: further values and routines of those bodies.
  // ======================================================================

  // The star catalog read into rows of name, declination text, SHA text;
  // read anew before each star-name prompt.
  StarTable star_table;
  // Asks for the star's name until it is found; leaves its place, brought
  // to the date of the sight, in `place`. Needs the time base first.
  void ask_star();

  // The Moon's place, after the time base.
  void compute_moon_place();
  // Adds the Moon's parallax in altitude to the observed altitude.
  void apply_moon_parallax();

  using Planet = orbsight::Planet;
  // The planet's geocentric place, fixed corrections applied, after the
  // time base.
  void compute_planet_place(Planet planet);
  // A whole planet sight, from the cleared screen to the menu.
  [[noreturn]] void reduce_planet(Planet planet);

  // The close of a Moon or planet sight: the closing line at row 24,
  // column 5, a key, a cleared white-on-black screen, and the menu.
  [[noreturn]] void close_body_sight(std::string_view closing_line, std::string_view menu_name);

 private:
  // The place of the Sun, the Moon or a planet by its name, for `time`.
  [[nodiscard]] SkyPlace place_of(std::string_view body) const;
};

}  // namespace orbsight
