#include "fix/model/unknown_body.hpp"

#include <algorithm>
#include <cmath>

#include "common/angles.hpp"
#include "fix/model/body_search.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

// The residual's tolerance: 3 sigma, and the DR's allowance without a fix.
constexpr double sigmas = 3.0;

double bearing_off(double zn_deg, double bearing_deg) { return std::fabs(orb::angle_difference(zn_deg, bearing_deg)); }

}  // namespace

Identification identify_body(const Almanac& almanac, const LoggedSight& sight, const Position& at, bool from_fix) {
  Identification out;
  out.line = sight.line;
  const double tolerance = sigmas * sight.sigma_min + (from_fix ? 0.0 : dr_allowance_min);
  const bool bearing = sight.bearing_deg.has_value() && sight.bearing_true;
  Observation obs = sight.obs;
  obs.limb = 0;
  for (const BodyFit& f : bodies_fitting(almanac, obs, at, tolerance, 1000)) {
    if (f.body == "SUN" || f.body == "MOON") continue;
    if (bearing && bearing_off(f.zn_deg, *sight.bearing_deg) > bearing_window_deg) continue;
    out.candidates.push_back(f);
  }
  const std::string where = "line " + std::to_string(sight.line) + ": ";
  const std::string compass =
      sight.bearing_deg && !sight.bearing_true ? " (the compass bearing is not used: true bearings only)" : "";
  if (out.candidates.size() == 1) {
    const BodyFit& f = out.candidates.front();
    out.body = f.body;
    out.text = where + f.body + ", Zn " + azimuth_text(f.zn_deg) + ", the only body within " +
               minutes_text(std::fabs(f.residual_min) / 60.0) +
               (bearing ? " and " + fixed_text(bearing_off(f.zn_deg, *sight.bearing_deg), 1) + "\u00b0" : "") + compass;
  } else if (out.candidates.empty()) {
    out.text = where + "no body of the catalogue fits the unknown body within " + fixed_text(tolerance, 1) + "'" +
               (bearing ? " and " + fixed_text(bearing_window_deg, 0) + "\u00b0" : "") + compass + ": not used";
  } else {
    out.text = where + "the unknown body fits ";
    for (std::size_t i = 0; i < out.candidates.size(); ++i) {
      const BodyFit& f = out.candidates[i];
      if (i > 0) out.text += i + 1 == out.candidates.size() ? " and " : ", ";
      out.text += f.body + " (" + signed_minutes_text(f.residual_min) + ", Zn " + azimuth_text(f.zn_deg) + ")";
    }
    out.text += compass + ": pick one; not used";
  }
  return out;
}

std::vector<Identification> identify_unknown(const Almanac& almanac, const std::vector<LoggedSight>& unknown,
                                             std::vector<LoggedSight>& sights, FixOptions options) {
  std::vector<Identification> out;
  std::vector<LoggedSight> identified;
  for (const LoggedSight& u : unknown) {
    Position at{u.lat_n, u.lon_w};
    bool from_fix = false;
    if (sights.size() >= 2) {
      options.at = u.obs.utc;
      const FixResult f = compute_fix(sights, almanac, options);
      if (f.has_fix) {
        at = Position{f.lat_n, f.lon_w};
        from_fix = true;
      }
    }
    out.push_back(identify_body(almanac, u, at, from_fix));
    if (out.back().body) {
      LoggedSight s = u;
      s.obs.body = *out.back().body;
      identified.push_back(std::move(s));
    }
  }
  sights.insert(sights.end(), identified.begin(), identified.end());
  std::stable_sort(sights.begin(), sights.end(),
                   [](const LoggedSight& a, const LoggedSight& b) { return a.line < b.line; });
  return out;
}

}  // namespace orbfix
