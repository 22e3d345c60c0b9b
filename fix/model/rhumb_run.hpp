// The run of the ship between sights on the WGS84 ellipsoid: the rhumb line
// (constant true course) the log's nautical miles of 1852 m are run along,
// where a minute of latitude is 1843 m at the equator and 1862 m at the
// poles. GeographicLib's Rhumb (C. F. F. Karney, "The area of rhumb
// polygons", Stud. Geophys. Geod. 68 (2024); the rhumb line of a meridian
// distance and the isometric latitude, Deakin, "Meridian distance", and
// Bowditch, "The American Practical Navigator", ch. 24, Mercator sailing
// on the spheroid).
// Latitudes degrees north positive, longitudes degrees west positive,
// courses true degrees 0 <= value < 360, distances nautical miles of 1852 m.
#pragma once

#include "fix/model/sphere.hpp"  // Position, CourseDistance

namespace orbfix {

// The direct problem on the ellipsoid: the position reached from `from` by
// `distance_nm` on the rhumb line of true course `course_deg`; a negative
// distance runs the reverse course. A run that would pass a pole (no
// ship's) ends at latitude 89.99 as the sphere's Mercator sailing
// (rhumb_direct_sphere) does.
Position rhumb_direct_wgs84(const Position& from, double course_deg, double distance_nm);

// The inverse problem on the ellipsoid: the rhumb-line course (0..360, 0
// when the points coincide) and distance (>= 0) from `a` to `b`, the
// shorter way in longitude.
CourseDistance rhumb_inverse_wgs84(const Position& a, const Position& b);

}  // namespace orbfix
