// What a fix from several sights yields: the position with its 95 % error
// ellipse, each sight's line of position and residual, and the warnings. The
// report (text and JSON), the plotting sheet (SVG and screen) and the
// interactive program all read this one record.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fix/ground/utc_time.hpp"
#include "fix/model/rare_value.hpp"

namespace orbfix {

// A catalogue body whose computed altitude matches a sight's Hs reduced as
// that body: its residual (minutes of arc, observed minus computed) and its
// azimuth (degrees true).
struct BodyFit {
  std::string body;
  double residual_min = 0;
  double zn_deg = 0;
};

// One sight of the log as the fix used it. Latitudes degrees north
// positive, longitudes degrees west positive, azimuths true 0..360,
// distances nautical miles.
struct SightResult {
  int line = 0;                // line number in the log (the header is line 1)
  char limb = 0;               // 'L', 'U' or 0
  bool advanced = false;       // true when the line was moved for the run
  bool used = true;            // the sight is in the fix
  bool blunder = false;        // left out as a likely blunder
  bool below_horizon = false;  // left out: its body is below the horizon at the fix
  bool fits_searched = false;  // left out far off: the catalogue searched for the body it fits
  bool older = false;          // left out as older than the latest round of sights
  UtcTime utc;
  std::string body;  // canonical name
  double hs_deg = 0;
  double ho_deg = 0;        // observed altitude as reduced at the fix (at the DR without a fix)
  double ho_at_dr_deg = 0;  // observed altitude as reduced at the sight's own DR
  // The sight's own DR (assumed position) and what it gives there.
  double dr_lat_n = 0;
  double dr_lon_w = 0;
  double zn_deg = 0;        // azimuth from the DR
  double intercept_nm = 0;  // from the DR, positive toward the body
  // The line of position at the fix time: the DR carried along the run
  // from the sight's time to the fix time (the DR itself when stationary),
  // the azimuth and intercept from that point.
  double ap_lat_n = 0;
  double ap_lon_w = 0;
  double ap_zn_deg = 0;
  double ap_intercept_nm = 0;
  double run_nm = 0;          // length of the run, >= 0
  double run_course_deg = 0;  // direction of the run (the course, or its reverse)
  double sigma_nm = 1.0;      // standard error used, the run's growth included
  double residual_nm = 0;     // observed minus computed at the fix
  // Held only where there are any (rare_value.hpp).
  Rare<std::vector<BodyFit>> fits;  // the bodies it would fit, the best first
  Rare<std::vector<int>> run_of;    // the shots' lines, when the sight is a run of shots
};

struct Ellipse {
  double major_nm = 0;  // semi-axes of the 95 % ellipse
  double minor_nm = 0;
  double major_deg = 0;  // direction of the major axis, true, 0 <= value < 180
  bool scatter = false;  // scaled by the sights' scatter (sigma0^2 > 1), else from the assumed errors
  double k = 2.448;      // the factor on the standard deviations (of the covariance x sigma0^2 when scatter)
};

// Covariance of the position, nautical miles squared, in the north and east
// directions.
struct Covariance {
  double nn = 0;
  double ne = 0;
  double ee = 0;
};

// The current the ship was set by between an earlier fix and this one:
// the later fix less the DR run from the earlier fix by the heading and the
// speed through the water.
struct Current {
  UtcTime since_utc;         // the earlier fix's time
  double set_deg = 0;        // toward which the water ran, true, 0 <= value < 360
  double drift_kn = 0;       // its rate, knots
  double distance_nm = 0;    // how far it set the ship in the time
  double hours = 0;          // the time between the fixes
  double sigma_kn = 0;       // standard error of the drift
  double sigma_set_deg = 0;  // standard error of the set, at most 180
  double dr_lat_n = 0;       // the DR at this fix's time, where the current's arrow starts
  double dr_lon_w = 0;
};

// The test of the sights against their standard errors: chi-square of the
// residuals over sigma on n - 2 degrees of freedom.
struct Consistency {
  double chi2 = 0;
  int dof = 0;
  double sigma0 = 0;  // sqrt(chi2 / dof)
  bool agree = true;  // chi2 within its 95 % point
};

// The fix with a third unknown, an error common to every altitude.
struct CommonError {
  double min = 0;                   // minutes of arc, positive when the altitudes are too high
  double sigma_min = 0;             // its standard error
  std::optional<bool> significant;  // from four sights on: the fix allows for it
  double lat_n = 0;                 // the fix it gives
  double lon_w = 0;
};

// With every body inside a half-circle of azimuth: how far (nm) and toward
// where (degrees true) a common error of +1' on every altitude moves the fix.
struct CommonErrorSensitivity {
  double nm_per_min = 0;
  double toward_deg = 0;
};

// The residuals of a stationary round against time: their slope and
// whether it is significant (a t-test at 1 %).
struct Trend {
  double nm_per_h = 0;
  bool significant = false;
};

// A position without its time (the fix's).
struct PlainFix {
  double lat_n = 0;
  double lon_w = 0;
};

// Which lines of the log the fix was asked to use.
struct Selection {
  std::string rule = "all";         // "latest", "all", "sights" or "last"
  int left_out = 0;                 // usable lines not in the selection
  std::optional<UtcTime> from_utc;  // the earliest sight of the selection
};

// An unknown body's sight (body "?") and the bodies it fits, the best
// first; `body` the one used, when exactly one fits (unknown_body.hpp).
struct BodyIdentified {
  int line = 0;
  std::optional<std::string> body;
  std::vector<BodyFit> candidates;
};

// A Polaris sight's latitude by the tables and exactly (degrees; the
// tables' corrections minutes), or why there is none
// (polaris_latitude.hpp).
struct PolarisLine {
  int line = 0;
  double lat_table = 0, lat_exact = 0;
  double a0_min = 0, a1_min = 0, a2_min = 0;
  std::string refusal;
};

struct FixResult {
  std::vector<BodyIdentified> identified;
  std::vector<PolarisLine> polaris;
  std::string almanac;   // "series" or "precise"
  bool has_fix = false;  // false with fewer than two usable sights
  bool running = false;  // course and speed made good were given
  double course_deg = 0;
  double speed_kn = 0;
  UtcTime fix_utc;
  double lat_n = 0;
  double lon_w = 0;
  std::optional<Ellipse> ellipse95;
  std::optional<double> rms_nm;                        // residuals' scatter, from four sights on
  std::optional<Consistency> consistency;              // from three used sights on
  std::optional<std::array<double, 3>> cocked_hat_nm;  // three lines: the triangle's sides, shortest first
  std::optional<CommonError> common_error;             // when the used azimuths surround the ship, or allowed for
  // The two-unknown fix when the fix is the one allowing for a common error.
  std::optional<PlainFix> plain_fix;
  std::optional<CommonErrorSensitivity> common_error_sensitivity;  // every body in a half-circle
  std::optional<Trend> trend;                                      // a stationary round of 30 min or more
  // The data snooping's verdicts, as log lines: sights named and kept,
  // groups of which one is off but cannot be told (the most suspect first),
  // sights the others cannot check.
  std::vector<int> stands_out;
  std::vector<std::vector<int>> ambiguous;
  std::vector<int> uncheckable;
  Selection selection;
  // The position's covariance as the ellipse is drawn from it (times
  // sigma0^2 when the scatter scaled the ellipse).
  std::optional<Covariance> covariance;
  // The current since the previous fix of the log, or why there is none
  // when the earlier fix is there but the run through the water is not.
  std::optional<Current> current;
  std::string current_note;
  // From the DR of the latest sight used (carried to the fix time) to the fix.
  double from_dr_course_deg = 0;
  double from_dr_distance_nm = 0;
  // With two sights: the other intersection of the two circles, when within
  // 100 nm of the fix.
  std::optional<std::pair<double, double>> second_intersection;  // lat_n, lon_w
  std::vector<SightResult> sights;                               // every usable sight, in log order
  // Each run of shots taken as one sight: how its shots lie about the
  // computed curve, one line each.
  std::vector<std::string> runs;
  std::vector<std::string> warnings;  // in plain words, log lines left out included
};

}  // namespace orbfix
