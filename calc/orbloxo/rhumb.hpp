// Rhumb-line (Mercator) sailing on the spheroid, in double precision with
// pi of single-precision accuracy. Latitudes in decimal degrees, north
// positive; longitudes in decimal degrees, west positive.
#pragma once

#include "common/angles.hpp"

namespace orbloxo {

struct RhumbConstants {
  double pi;          // 4 x the single-precision arc tangent of 1, as a double
  double deg_to_rad;  // pi / 180
  double ecc;         // eccentricity of the earth spheroid
};
RhumbConstants rhumb_constants();

// tan(45 - phi/2) x ((1 + e sin phi) / (1 - e sin phi))^(e/2), the term
// whose negative logarithm is the meridional part of `latitude`.
double meridional_term(double latitude, const RhumbConstants& k);

// Whether the meridional parts can be taken at `latitude`: inside +-90, and
// not so close to the north pole that the term (with pi of single accuracy)
// turns negative.
bool latitude_within_poles(double latitude, const RhumbConstants& k);

// Departure minus destination longitude, reduced to (-180, 180]: the
// shorter way round, across the 180th meridian where that is shorter.
// Positive when the destination lies to the east.
using orb::angle_difference;

// The steps of one sailing.
struct RhumbLine {
  double dlat = 0;     // lat2 - lat1, degrees
  double dlon = 0;     // angle_difference(lo1, lo2), degrees
  double dmp = 0;      // difference of meridional parts, radians
  double dlo_rad = 0;  // dlon in radians
  double course = 0;   // degrees, 360 for due north, 0 when the points coincide
  double dist = 0;     // nautical miles
};

// Course and distance from (lat1, lo1) to (lat2, lo2); both latitudes must
// pass latitude_within_poles.
RhumbLine rhumb_line(double lat1, double lo1, double lat2, double lo2, const RhumbConstants& k);

}  // namespace orbloxo
