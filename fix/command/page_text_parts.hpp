// The pieces the daily page is written with, shared by its text and by the
// printed pages: names of the day and month, a place as GHA and Dec, the
// twilight table's latitude, the equation of time and the Moon's meridian
// passage.
#pragma once

#include <optional>
#include <string>

#include "fix/days_work/almanac_page.hpp"

namespace orbfix {

extern const char* const weekday_names[7];  // "SUNDAY" ...
extern const char* const month_names[12];   // "JANUARY" ...
// The day of the week of a date, 0 Sunday.
int weekday(const UtcTime& date);
// "123° 45.6' N23° 26.2'".
std::string place_text(const BodyPlace& p);
// " 07 " for an hour of the day.
std::string hour_text(int hour);
// "N 72  ", "S 35  ", "   0  ", "N 51.5".
std::string twilight_latitude_text(double lat);
// The equation of time as "+01m 34s".
std::string equation_text(double seconds);
// The Moon's meridian passage at Greenwich, "HH:MM", or "none".
std::string moon_passage_text(const PageData& page);
// A meridian passage "HH:MM", or "none".
std::string passage_text(const std::optional<double>& hours);
// A rate in minutes of arc per hour, "0.4", "-1.2".
std::string rate_text(double minutes);
// A planet's foot, "v -0.4  d  1.2": v signed, d without its sign, as the
// printed pages give it (the column shows which way the declination goes).
std::string v_d_text(double v_min, double d_min);
// A magnitude, "-3.9" or " 0.6".
std::string magnitude_text(double magnitude);
// An hour's Sun and Moon: GHA and Dec of the Sun; GHA, v, Dec, d and HP of
// the Moon (v and d from this hour to the next).
std::string sun_moon_row(const PageHour& h);
// The foot of the Sun's and the Moon's columns: their semi-diameters at 12h
// and the Sun's d.
std::string sun_moon_foot(const PageData& page);

}  // namespace orbfix
