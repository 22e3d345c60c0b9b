#include "fix/model/current_since.hpp"

#include <algorithm>
#include <cmath>

#include "common/angles.hpp"
#include "fix/model/rhumb_run.hpp"

namespace orbfix {

namespace {

// u' C u for the unit vector u at `deg` from north toward east.
double variance_along(const Covariance& c, double deg) {
  const double n = orb::cosd(deg);
  const double e = orb::sind(deg);
  return c.nn * n * n + 2.0 * c.ne * n * e + c.ee * e * e;
}

}  // namespace

std::optional<Current> current_since(const FixPoint& earlier, const FixPoint& later, const WaterRun& run) {
  const double hours = seconds_between(earlier.utc, later.utc) / 3600.0;
  if (!(hours > 0)) return std::nullopt;
  const double run_nm = run.log_speed_kn * hours;
  const Position dr = rhumb_direct_wgs84(Position{earlier.lat_n, earlier.lon_w}, run.heading_deg, run_nm);
  const CourseDistance set = rhumb_inverse_wgs84(dr, Position{later.lat_n, later.lon_w});

  // The run's covariance: along the heading and across it.
  const double along = run.speed_sigma * run_nm;
  const double across = std::tan(run.heading_sigma_deg * orb::degree) * run_nm;
  const double h = run.heading_deg * orb::degree;
  const double ch = std::cos(h), sh = std::sin(h);
  Covariance c{earlier.covariance.nn + later.covariance.nn, earlier.covariance.ne + later.covariance.ne,
               earlier.covariance.ee + later.covariance.ee};
  c.nn += along * along * ch * ch + across * across * sh * sh;
  c.ne += (along * along - across * across) * ch * sh;
  c.ee += along * along * sh * sh + across * across * ch * ch;

  Current out;
  out.since_utc = earlier.utc;
  out.hours = hours;
  out.set_deg = set.course_deg;
  out.distance_nm = set.distance_nm;
  out.drift_kn = set.distance_nm / hours;
  out.sigma_kn = std::sqrt(std::max(0.0, variance_along(c, set.course_deg))) / hours;
  const double across_nm = std::sqrt(std::max(0.0, variance_along(c, set.course_deg + 90.0)));
  out.sigma_set_deg = set.distance_nm > 0 ? std::min(180.0, across_nm / set.distance_nm / orb::degree) : 180.0;
  out.dr_lat_n = dr.lat_n;
  out.dr_lon_w = dr.lon_w;
  return out;
}

std::optional<FixPoint> fix_point(const FixResult& fix) {
  if (!fix.has_fix || !fix.covariance) return std::nullopt;
  return FixPoint{fix.fix_utc, fix.lat_n, fix.lon_w, *fix.covariance};
}

}  // namespace orbfix
