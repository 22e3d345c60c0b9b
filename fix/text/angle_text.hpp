// Every angle ORBFIX prints, as a navigator writes it: latitude
// "36°00.0'N", longitude "015°00.0'W", true azimuth "035.9°", hour angle
// "181°01.5'", declination "N 9°00.8'", altitude "41°34.8'", and the small
// numbers beside them. The minutes are rounded half away from zero with
// their carry into the degree (33.99999° is 34°00.0', never 33°60.0').
// The degree sign is the caller's: UTF-8 for text output and the SVG, the
// code page's byte on the screen.
#pragma once

#include <string>
#include <string_view>

namespace orbfix {

inline constexpr std::string_view utf8_degree = "\xC2\xB0";

// |deg| in whole degrees and minutes counted in units of 1/10^decimals
// minute (decimals 0 or 1: whole minutes or tenths), rounded half away
// from zero with the carry into the degree. `units` is
// 0 <= units < 60 * unit; `unit` is the number of units in a minute.
struct DegreesMinutes {
  long long degrees = 0;
  long long units = 0;
  long long unit = 10;
};
DegreesMinutes degrees_minutes(double deg, int decimals);

// A latitude (degrees, north positive, -90..90): "36°00.0'N", two degree
// figures, or with whole minutes ("36°00'N") when `whole_minutes`.
std::string latitude_text(double lat_n, std::string_view degree = utf8_degree, bool whole_minutes = false);
// A longitude (degrees, west positive, any value, taken in -180..180):
// "015°00.0'W", three degree figures; 0 and 180 are written with W.
std::string longitude_text(double lon_w, std::string_view degree = utf8_degree, bool whole_minutes = false);
// Latitude and longitude, one blank between: "36°00.0'N 015°00.0'W".
std::string position_text(double lat_n, double lon_w, std::string_view degree = utf8_degree);

// A true direction (degrees, any value) in three figures, "077°", or with
// `decimals` "035.9°"; never 360.
std::string azimuth_text(double deg, int decimals = 1, std::string_view degree = utf8_degree);
// An hour angle (degrees, any value, taken in 0..360): "181°01.5'",
// three degree figures; 359°59.96' is 000°00.0'.
std::string gha_text(double deg, std::string_view degree = utf8_degree);
// A declination (degrees, -90..90): "N 9°00.8'", "S23°26.1'", the name
// first and two degree places (a blank for a missing tens figure); a value
// that rounds to 0°00.0' takes a blank for its name.
std::string dec_text(double deg, std::string_view degree = utf8_degree);
// An altitude or other signed arc (degrees): "41°34.8'", two degree
// figures, "-0°12.3'" with a minus sign when below zero and not rounded to
// zero.
std::string altitude_text(double deg, std::string_view degree = utf8_degree);
// The size of an arc (degrees, its sign not written) in whole degrees and
// whole minutes: "27°44'", as far below the horizon as a body is.
std::string arc_size_text(double deg, std::string_view degree = utf8_degree);
// A small arc in minutes to one decimal, signed when `signed_form`
// ("+0.3'", "-5.3'"), or as its size ("54.3'").
std::string minutes_text(double deg, bool signed_form = false);
// A correction given in minutes of arc, with its sign: "+15.7'", "-2.9'".
std::string signed_minutes_text(double minutes);

// A number with the given decimals ("%.*f"), a minus sign only when the
// printed value is not zero.
std::string fixed_text(double value, int decimals);
// The same with its sign always written: "+0.3", "-1.2", "+0.0".
std::string signed_text(double value, int decimals);

}  // namespace orbfix
