// The command line of ORBFIX, one parser for every command (--report,
// --place, --page, --plan, the day's work --noon, --compass, --amplitude,
// --pages, and --help) with their options, every value checked before
// anything is read or computed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fix/ground/observation_limits.hpp"
#include "fix/ground/utc_time.hpp"

namespace orbfix {

// Line numbers of the log, as "3,5-8" gives them.
struct LineRange {
  int first = 0;
  int last = 0;
};

struct Command {
  enum class Kind {
    interactive,
    help,
    version,
    report,
    place,
    page,
    plan,
    noon,
    compass,
    amplitude,
    pages,
    polaris,
    lunar,
    history
  };
  Kind kind = Kind::interactive;
  std::string log = "SightLog.csv";
  bool log_given = false;         // --log named the log
  std::vector<LineRange> sights;  // empty: all (or --last)
  std::optional<int> last;
  bool runs = false;                 // --runs: each run of shots of one body taken as one sight
  bool all = false;                  // --all: every line, not only the latest round of sights
  std::optional<double> course_deg;  // 0 <= course < 360
  std::optional<double> speed_kn;    // 0 <= speed <= 60
  // --course-sigma DEG, --speed-sigma PCT: the run's standard errors
  // (0 < course sigma <= 45 degrees, 0 < speed sigma <= 100 percent).
  double course_sigma_deg = 3.0;
  double speed_sigma_pct = 5.0;
  // --heading, --log-speed: the course steered and the speed through the
  // water since the previous fix, for the current; both or neither.
  std::optional<double> heading_deg;
  std::optional<double> log_speed_kn;
  // --personal-error MIN: the navigator's own error, minutes of arc,
  // subtracted from the Hs of every line that gives none of its own.
  std::optional<double> personal_error_min;
  std::optional<UtcTime> at;
  std::string at_clock;  // --at as a time of day alone: the instant nearest the latest sight
  bool working = false;  // --working: each sight's working after the report
  std::string almanac;   // "series" or "precise"; empty: the default
  // UT1 - UTC, seconds, within dut1_limit: for --place, and for the sights
  // whose log line gives none.
  double dut1_s = dut1_limit.fallback;
  bool json = false;
  std::optional<std::string> svg;
  std::optional<std::string> pdf;       // the sheet as an A4 PDF
  std::optional<std::string> gpx;       // --gpx FILE
  bool nmea = false;                    // --nmea: the sentences instead of the report
  std::optional<std::string> nmea_udp;  // --nmea-udp HOST:PORT
  std::optional<double> every_s;        // --every SECONDS: --nmea-udp repeated until SIGINT or SIGTERM
  std::string body;                     // --compass --body
  // --place: each body at each time (UTC by UTC, the bodies in their
  // order at each), or with place_stdin "BODY UTC" lines from standard
  // input; --disc: Venus and Mars at the centre of the disc, not of light.
  std::vector<std::string> bodies;
  std::vector<UtcTime> place_utcs;
  bool place_stdin = false;
  bool disc = false;
  // --page DATE [--lat LAT]: the day (midnight UTC) and the one latitude
  // of the twilight table (north positive; none: the page's default list);
  // also the day of --noon and the first day of --pages.
  UtcTime page_date;
  std::optional<double> lat;
  // --plan [UTC] --dr LAT,LON [--after UTC]: the moment to plan for, or
  // the moment after which the next twilight for sights is planned for.
  std::optional<UtcTime> plan_utc;
  std::optional<UtcTime> after;
  // --dr LAT,LON: latitude -90..90 north positive, longitude -180..180
  // west positive.
  std::optional<std::pair<double, double>> dr;
  // --compass UTC / --amplitude UTC, the compass bearing (0 <= b < 360),
  // the variation (east positive, -180..180), the height of eye (feet).
  UtcTime event_utc;
  std::optional<double> bearing_deg;
  std::optional<double> variation_deg;
  double eye_ft = eye_limit.fallback;
  // --pages DATE --days N: the number of days, 1..most_page_days.
  int days = 3;
  // --polaris UTC / --lunar UTC (at event_utc): Polaris' Hs; the lunar
  // distance and the limb of the Moon measured from ('N' near, 'F' far),
  // the altitudes of the Moon and the body when observed (degrees) and the
  // limb each was taken by ('L' lower, 'U' upper, 0 when not named); the
  // index error (minutes, on the arc positive), the air (C, hPa).
  std::optional<double> hs_deg;
  std::optional<double> distance_deg;
  char moon_limb = 0;
  std::optional<double> moon_hs_deg;
  std::optional<double> body_hs_deg;
  char moon_hs_limb = 0;
  char body_hs_limb = 0;
  double ie_min = index_error_limit.fallback;
  double temp_c = temperature_limit.fallback;
  double pressure_hpa = pressure_limit.fallback;
};

// The observing conditions of `c` (height of eye, index error, air
// temperature and pressure, DUT1) set on `o`: an Observation or a
// LunarObservation, which name them alike.
template <typename Observed>
void take_conditions(const Command& c, Observed& o) {
  o.eye_ft = c.eye_ft;
  o.ie_min = c.ie_min;
  o.temp_c = c.temp_c;
  o.pressure_hpa = c.pressure_hpa;
  o.dut1_s = c.dut1_s;
}

// The most days --pages prints at once.
inline constexpr int most_page_days = 400;

struct ParsedCommand {
  std::optional<Command> command;
  std::string error;  // when there is no command: what is wrong, one line
};

// `args` without the program name.
ParsedCommand parse_command_line(const std::vector<std::string>& args);

// An output file name that means standard output: "-" or /dev/stdout. Such
// an output is written there directly, and alone: the report is not printed.
inline bool to_standard_output(const std::optional<std::string>& path) {
  return path && (*path == "-" || *path == "/dev/stdout");
}

// The usage text, for --help.
extern const char* const usage_text;
// The line after a usage error's reason.
inline constexpr const char* usage_hint = "try ORBFIX --help";
// What --help says beyond the usage: the angles' notation and signs, the
// log and its columns, the exit statuses.
extern const char* const help_text;

}  // namespace orbfix
