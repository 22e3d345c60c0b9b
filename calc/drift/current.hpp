// The arithmetic of the current calculator, free of any screen: the set and
// drift between a dead-reckoning position and a fix, the course to steer
// against a known current, and the course and speed made good in one.
//
// Angles are decimal degrees: latitudes north positive (-90..90), longitudes
// west positive, directions true (any value in, 0 <= d < 360 out). Distances
// are nautical miles (minutes of arc of latitude), speeds knots, times hours.
// Everything is computed in double precision with the full double pi.
#pragma once

#include "common/angles.hpp"

namespace drift {

// Two latitudes closer than this (degrees) are taken as equal, and the run
// between them as along the parallel.
inline constexpr double same_latitude = 1e-9;
// A speed made good below this (knots) is no progress at all.
inline constexpr double negligible_speed = 1e-9;

// Meridional parts of a latitude in minutes of arc on the sphere:
// (10800 / pi) * ln tan(45 + latitude / 2). Defined for -90 < latitude < 90
// (the poles are infinitely far up the Mercator chart).
double meridional_parts(double latitude);

// The longitude difference from lon1 to lon2 (west positive), east
// positive, reduced to -180 < result <= 180 degrees: the shorter way round,
// so 179 W to 179 E is 2 degrees to the west (-2).
using orb::angle_difference;

// The rhumb line (Mercator sailing) from one position to another.
struct Leg {
  double course;    // degrees true, 0 <= course < 360
  double distance;  // nautical miles, >= 0
};
// Latitudes are clamped to -90..90 (a converted 90 deg can lie a hundredth of
// a second beyond). Along a parallel (latitudes within `same_latitude`) the
// course is 90 or 270 and the distance the departure |dlo| * cos(lat1);
// from or to a pole the line is the meridian: course 0 or 180, distance the
// difference of latitude. The same position gives course 0 and distance 0.
Leg mercator_leg(double lat1, double lon1, double lat2, double lon2);

// What the current did between the dead-reckoning position and the fix.
struct SetAndDrift {
  double set;       // degrees true, the direction the water moved, 0..360
  double drift;     // knots
  double distance;  // nautical miles from the DR position to the fix
};
// `hours` is the time since the DR position was last fixed, > 0.
SetAndDrift set_and_drift(double dr_lat, double dr_lon, double fix_lat, double fix_lon, double hours);

// The course to steer through the water so that the track over the ground
// is the intended course, given a current.
struct Steering {
  enum class Outcome {
    steer,        // course and speed_made_good hold the answer
    too_strong,   // the cross-current exceeds the boat's speed
    no_progress,  // the course can be held, but not made good forwards
  };
  Outcome outcome = Outcome::steer;
  double course = 0.0;           // degrees true to steer, 0..360
  double speed_made_good = 0.0;  // knots along the intended course
};
// `speed` > 0 through the water; `drift` >= 0.
Steering course_to_steer(double intended_course, double speed, double set, double drift);

// The track and speed over the ground of a boat steering `course_steered`
// at `speed` through a current.
struct MadeGood {
  double course;  // degrees true, 0..360; 0 when there is no way made good
  double speed;   // knots
};
MadeGood made_good(double course_steered, double speed, double set, double drift);

}  // namespace drift
