// Positions on the sphere for the fix: the altitude and azimuth of a body
// from a position, the great circle's direct and inverse problems, and the
// rhumb line's direct problem on the sphere (Mercator sailing; the ship's
// run on the WGS84 ellipsoid is in fix/model/rhumb_run.hpp).
// Latitudes degrees north positive (-90..90), longitudes degrees west
// positive, azimuths and courses true degrees 0 <= value < 360, distances
// nautical miles (one minute of arc of a great circle). All double.
#pragma once

namespace orbfix {

struct Position {
  double lat_n = 0;
  double lon_w = 0;
};

// Computed altitude Hc (-90..90) and azimuth Zn of a body at Greenwich hour
// angle `gha_deg` and declination `dec_deg`, seen from `p`. From the
// north, east and up components of the body's direction (the navigational
// triangle in vector form, Bowditch, "The American Practical Navigator",
// ch. 20): Hc = atan2(up, horizontal), Zn = atan2(east, north), sound on the
// meridian and at the zenith, never NaN.
struct AltitudeAzimuth {
  double hc_deg = 0;
  double zn_deg = 0;
};
AltitudeAzimuth altitude_azimuth(const Position& p, double gha_deg, double dec_deg);

struct CourseDistance {
  double course_deg = 0;
  double distance_nm = 0;
};

// The direct problem of great-circle sailing (Bowditch, ch. 24, "Great
// circle sailing by computation"): the position reached from `from` by
// `distance_nm` (>= 0) along the great circle of initial course
// `course_deg`. sin lat2 = sin lat1 cos d + cos lat1 sin d cos C, and the
// longitude difference by the arc tangent of sin C sin d cos lat1 over
// cos d - sin lat1 sin lat2.
Position great_circle_direct(const Position& from, double course_deg, double distance_nm);

// The inverse problem of great-circle sailing: the distance (>= 0, up to
// 10800 nm) and initial course (0..360, 0 when the points coincide) from
// `a` to `b`, from the same north, east and up components as
// altitude_azimuth with `b` standing for the body's geographical position;
// the distance is the zenith distance, taken by the arc tangent so that it
// is exact near 0 and 180 degrees.
CourseDistance great_circle_inverse(const Position& a, const Position& b);

// The direct problem of the rhumb line on the sphere: the position reached
// from `from` by `distance_nm` on the rhumb line of true course
// `course_deg` (Mercator sailing: Bowditch, ch. 24; the meridional
// difference ln tan(45 + lat/2), the departure formula on an east-west
// course). A negative distance sails the reverse course. The latitude is
// held within 89.99 degrees of the equator.
Position rhumb_direct_sphere(const Position& from, double course_deg, double distance_nm);

// Meridional parts of a latitude (Bowditch, "Meridional parts"):
// (10800 / pi) ln tan(45 deg + lat / 2), minutes of arc, latitude in degrees
// -89.99..89.99 (values nearer a pole are held there so the result stays
// finite), negative south of the equator.
double meridional_parts(double lat_n);

// The latitude whose meridional parts are `parts` (minutes): the inverse
// of meridional_parts, degrees -90..90.
double latitude_of_parts(double parts);

}  // namespace orbfix
