#include "calc/drift/current.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drift {

namespace {

// Minutes of arc in a degree.
constexpr double minutes_per_degree = 60.0;

}  // namespace

double meridional_parts(double latitude) {
  return (10800.0 / std::numbers::pi) * std::log(std::tan((45.0 + latitude / 2.0) * orb::degree));
}

Leg mercator_leg(double lat1, double lon1, double lat2, double lon2) {
  lat1 = std::clamp(lat1, -90.0, 90.0);
  lat2 = std::clamp(lat2, -90.0, 90.0);
  const double dlat = (lat2 - lat1) * minutes_per_degree;
  const double dlo = angle_difference(lon1, lon2) * minutes_per_degree;

  if (std::fabs(lat1) == 90.0 || std::fabs(lat2) == 90.0) {
    if (dlat == 0.0) return Leg{0.0, 0.0};
    return Leg{dlat > 0.0 ? 0.0 : 180.0, std::fabs(dlat)};
  }
  if (std::fabs(lat2 - lat1) < same_latitude) {
    const double course = dlo > 0.0 ? 90.0 : dlo < 0.0 ? 270.0 : 0.0;
    return Leg{course, std::fabs(dlo) * orb::cosd(lat1)};
  }
  const double dmp = meridional_parts(lat2) - meridional_parts(lat1);
  const double course = orb::to_360(orb::atan2d(dlo, dmp));
  // cos(course) takes the sign of dmp, which is the sign of dlat.
  return Leg{course, dlat / orb::cosd(course)};
}

SetAndDrift set_and_drift(double dr_lat, double dr_lon, double fix_lat, double fix_lon, double hours) {
  const Leg leg = mercator_leg(dr_lat, dr_lon, fix_lat, fix_lon);
  return SetAndDrift{leg.course, leg.distance / hours, leg.distance};
}

Steering course_to_steer(double intended_course, double speed, double set, double drift) {
  // The current's component across the intended course (to starboard
  // positive) must be cancelled by heading into it.
  const double relative = set - intended_course;
  const double across = drift * orb::sind(relative);
  if (std::fabs(across) > speed) return Steering{Steering::Outcome::too_strong};
  const double correction = std::asin(across / speed) / orb::degree;
  Steering s;
  s.course = orb::to_360(intended_course - correction);
  s.speed_made_good = speed * orb::cosd(correction) + drift * orb::cosd(relative);
  if (s.speed_made_good < negligible_speed) return Steering{Steering::Outcome::no_progress};
  return s;
}

MadeGood made_good(double course_steered, double speed, double set, double drift) {
  const double north = speed * orb::cosd(course_steered) + drift * orb::cosd(set);
  const double east = speed * orb::sind(course_steered) + drift * orb::sind(set);
  const double over_ground = std::hypot(north, east);
  if (over_ground < negligible_speed) return MadeGood{0.0, 0.0};
  return MadeGood{orb::to_360(orb::atan2d(east, north)), over_ground};
}

}  // namespace drift
