// The values every ORBFIX command may take (--dut1, --almanac, the files,
// the course and speed, the DR, bearings and the rest), each checked where
// it is read.
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "fix/command/command_input.hpp"
#include "fix/command/command_parts.hpp"
#include "fix/command/shared_options.hpp"
#include "fix/ground/observation_limits.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/text/angle_reader.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/number_reader.hpp"
#include "fix/text/value_readers.hpp"

namespace orbfix {

// The values every command may take, each read where it is given.
namespace {

// A true direction and a speed given together (--course and --speed, or
// --heading and --log-speed), or neither.
void direction_and_speed(const GivenText& given, const std::string& direction_option, const std::string& speed_option,
                         std::optional<double>& direction, std::optional<double>& speed) {
  if (const std::string* v = given(direction_option.c_str())) {
    direction = course_value(*v);
    if (!direction) throw InputError{direction_option + ": " + read_angle(*v, AngleKind::direction).refusal};
  }
  if (const std::string* v = given(speed_option.c_str())) {
    speed = speed_value(*v);
    if (!speed) throw InputError{speed_option + ": \"" + *v + "\" is not " + speed_rule};
  }
  if (direction.has_value() != speed.has_value()) {
    throw InputError{direction_option + " and " + speed_option + " go together"};
  }
}

void file_name(const GivenText& given, const char* name, std::optional<std::string>& into) {
  if (const std::string* v = given(name)) {
    if (v->empty()) throw InputError{std::string(name) + " needs a file name"};
    into = *v;
  }
}

void read_dut1(const GivenText& given, Command& c) {
  if (const std::string* v = given("--dut1")) {
    const Dut1Value d = dut1_value(*v);
    if (!d.refusal.empty()) throw InputError{d.refusal};
    c.dut1_s = d.seconds;
  }
}

void read_almanac(const GivenText& given, Command& c) {
  if (const std::string* v = given("--almanac")) {
    if (*v != "series" && *v != "precise") throw InputError{"--almanac: \"" + *v + "\" is not precise or series"};
    c.almanac = *v;
  }
}

void read_log(const GivenText& given, Command& c) {
  std::optional<std::string> log;
  file_name(given, "--log", log);
  c.log_given = log.has_value();
  if (log) c.log = *log;
}

void read_personal_error(const GivenText& given, Command& c) {
  if (const std::string* v = given("--personal-error")) {
    const auto pe = decimal_number(*v);
    if (!pe || !personal_error_limit.holds(*pe)) {
      throw InputError{"--personal-error: \"" + *v + "\" is not a number of minutes of arc from " +
                       limit_range(personal_error_limit)};
    }
    c.personal_error_min = *pe;
  }
}

// A standard error of the run (--course-sigma, --speed-sigma): only with the
// run it qualifies.
void run_sigma(const GivenText& given, const Command& c, const char* name, double most, const char* unit,
               double& into) {
  const std::string* v = given(name);
  if (!v) return;
  const auto d = run_sigma_value(*v, most);
  if (!d) throw InputError{std::string(name) + ": \"" + *v + "\" is not " + run_sigma_rule(most, unit)};
  if (!c.course_deg) throw InputError{std::string(name) + " goes with --course and --speed"};
  into = *d;
}

void read_eye(const GivenText& given, Command& c) {
  if (const std::string* v = given("--eye")) {
    const auto eye = decimal_number(*v);
    if (!eye || !eye_limit.holds(*eye)) {
      throw InputError{"--eye \"" + *v + "\" is not a height of eye of " + limit_range(eye_limit) + " feet"};
    }
    c.eye_ft = *eye;
  }
}

// A sextant's figure of --polaris and --lunar, lo to hi degrees.
void arc(const GivenText& given, const char* name, double lo, double hi, std::optional<double>& into) {
  const std::string* v = given(name);
  if (!v) return;
  const AngleReading r = read_angle(*v, AngleKind::arc);
  if (!r.degrees) throw InputError{std::string(name) + ": " + r.refusal};
  if (*r.degrees < lo || *r.degrees > hi) {
    throw InputError{std::string(name) + " \"" + *v + "\" is not an angle from " + fixed_text(lo, 0) + " to " +
                     fixed_text(hi, 0) + " degrees"};
  }
  into = r.degrees;
}

// The lunar's altitudes, each optionally ending in the limb it was taken
// by: "20:17U", "68:01L".
void limb_arc(const GivenText& given, const char* name, std::optional<double>& into, char& limb) {
  const std::string* v = given(name);
  if (!v || v->empty()) return arc(given, name, 0, 90, into);
  const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(v->back())));
  if (last != 'L' && last != 'U') return arc(given, name, 0, 90, into);
  const AngleReading r = read_angle(v->substr(0, v->size() - 1), AngleKind::arc);
  if (!r.degrees || *r.degrees < 0 || *r.degrees > 90) {
    throw InputError{std::string(name) + " \"" + *v + "\" is not an angle from 0 to 90 degrees and its limb (L or U)"};
  }
  into = r.degrees;
  limb = last;
}

void number_in(const GivenText& given, const char* name, const ObservationLimit& limit, const char* unit,
               double& into) {
  if (const std::string* v = given(name)) {
    const auto d = decimal_number(*v);
    if (!d || !limit.holds(*d)) {
      throw InputError{std::string(name) + " \"" + *v + "\" is not a number from " + limit_range(limit) + unit};
    }
    into = *d;
  }
}

// The Moon's limb a lunar distance is measured from, by its word.
void read_moon_limb(const GivenText& given, Command& c) {
  static constexpr struct {
    const char* word;
    char limb;
  } words[] = {{"near", 'N'}, {"NEAR", 'N'}, {"far", 'F'}, {"FAR", 'F'}};
  const std::string* v = given("--limb");
  if (!v) return;
  for (const auto& w : words) {
    if (*v == w.word) {
      c.moon_limb = w.limb;
      return;
    }
  }
  throw InputError{"--limb \"" + *v + "\" is not near or far (the Moon's limb the distance is measured from)"};
}

void read_days(const GivenText& given, Command& c) {
  if (const std::string* v = given("--days")) {
    const auto n = whole_number(*v);
    if (!n || *n < 1 || *n > most_page_days) {
      throw InputError{"--days: \"" + *v + "\" is not a number of days from 1 to " + std::to_string(most_page_days)};
    }
    c.days = *n;
  }
}

}  // namespace

// Read in this order, so that of two faults the same one is always named.
void read_values(Command& c, const GivenText& given) {
  read_dut1(given, c);
  read_almanac(given, c);
  read_log(given, c);
  file_name(given, "--svg", c.svg);
  file_name(given, "--pdf", c.pdf);
  direction_and_speed(given, "--course", "--speed", c.course_deg, c.speed_kn);
  direction_and_speed(given, "--heading", "--log-speed", c.heading_deg, c.log_speed_kn);
  read_personal_error(given, c);
  run_sigma(given, c, "--course-sigma", most_course_sigma_deg, "degrees", c.course_sigma_deg);
  run_sigma(given, c, "--speed-sigma", most_speed_sigma_pct, "percent", c.speed_sigma_pct);
  if (const std::string* v = given("--lat")) c.lat = latitude(*v);
  if (const std::string* v = given("--dr")) c.dr = dr_value(*v);
  if (const std::string* v = given("--after")) c.after = moment(*v);
  if (const std::string* v = given("--bearing")) c.bearing_deg = bearing_value(*v, "--bearing");
  if (const std::string* v = given("--variation")) {
    c.variation_deg = angle_value(*v, AngleKind::variation, "--variation");
  }
  if (const std::string* v = given("--body")) c.body = *v;
  read_eye(given, c);
  arc(given, "--hs", 0, 90, c.hs_deg);
  arc(given, "--distance", 0, 150, c.distance_deg);
  limb_arc(given, "--moon-hs", c.moon_hs_deg, c.moon_hs_limb);
  limb_arc(given, "--body-hs", c.body_hs_deg, c.body_hs_limb);
  number_in(given, "--ie", index_error_limit, " minutes (on the arc positive)", c.ie_min);
  number_in(given, "--temp", temperature_limit, " C", c.temp_c);
  number_in(given, "--pressure", pressure_limit, " hPa", c.pressure_hpa);
  read_moon_limb(given, c);
  read_days(given, c);
}

}  // namespace orbfix
