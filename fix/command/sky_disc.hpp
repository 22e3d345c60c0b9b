// The sky at a moment as a star finder's disc draws it, for the SVG and
// the screen alike: the zenith at the centre and the horizon a circle of
// radius 1, north up and east to the right (true azimuths clockwise, as on
// a compass rose), each body at a distance from the centre proportional
// to its zenith distance (the azimuthal equidistant projection of the
// celestial hemisphere, as the classic star finder's template is ruled:
// Bowditch, "The American Practical Navigator", 2019, ch. 19, "Star
// finders"). Altitudes and azimuths degrees; disc coordinates x east, y
// north, in horizon radii.
#pragma once

#include "fix/days_work/sight_planner.hpp"

namespace orbfix {

struct DiscPoint {
  double x = 0;  // east
  double y = 0;  // north
};

// The point of altitude `hc_deg` (-90..90; below the horizon beyond
// radius 1) and azimuth `zn_deg`.
DiscPoint disc_point(double hc_deg, double zn_deg);

// The direction on the disc, radians from north (+y) toward east (+x),
// of the Moon's bright limb: toward the Sun along the great circle from
// the Moon, its bearing beta in the horizon system (from the vertical
// toward increasing azimuth, tan beta = sin dZ cos h2 / (cos h1 sin h2 -
// sin h1 cos h2 cos dZ)) drawn with the projection's stretch across the
// vertical (rho / sin rho at zenith distance rho).
double bright_limb_direction(const PlannedBody& moon, const PlannedBody& sun);

// The Moon's illuminated fraction at phase angle `i_deg`: (1 + cos i) / 2.
double illuminated_fraction(double i_deg);

// True when `name` is among `names`.
bool named_in(const std::vector<std::string>& names, const std::string& name);

}  // namespace orbfix
