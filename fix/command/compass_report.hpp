// The compass check and the amplitude as ORBFIX writes them: lines of
// text (with the degree sign of the output: UTF-8 for the command, the
// code page's on the screen) and one JSON object each, with the keys the
// command's JSON output documents.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fix/days_work/compass_check.hpp"

namespace orbfix {

// What the compass was checked with.
struct CompassInput {
  std::string body;  // canonical name
  UtcTime utc;
  Position dr;
  double bearing_deg = 0;               // the compass bearing
  std::optional<double> variation_deg;  // east positive
  double eye_ft = 0;                    // for the amplitude's visible horizon
};

// "2.3° E", "1.0° W", "0.0°": an error, variation or deviation, east
// positive, to a tenth of a degree.
std::string east_west_text(double deg, const std::string& degree_sign);

std::vector<std::string> compass_lines(const CompassInput& in, const BodyBearing& b, const CompassError& e,
                                       const std::string& degree_sign);
// {"body", "utc", "zn", "compass_error_deg", "deviation_deg"}
std::string compass_json(const CompassInput& in, const BodyBearing& b, const CompassError& e);

std::vector<std::string> amplitude_lines(const CompassInput& in, const SunOnHorizon& s, const CompassError& e,
                                         const std::string& degree_sign);
// {"utc_event", "amplitude_deg", "zn", "visible": {"utc", "zn"},
//  "compass_error_deg", "deviation_deg"}; utc_event and zn null when the
// centre does not reach the celestial horizon that day, visible null when it
// does not reach the visible one.
std::string amplitude_json(const SunOnHorizon& s, const CompassError& e);

}  // namespace orbfix
