// The daily almanac page: for each whole hour of a UTC day the Greenwich
// hour angle of Aries and the places of the Sun, the Moon and the four
// navigational planets; the stars' sidereal hour angles and declinations;
// the semi-diameters, the equation of time and the Sun's meridian passage;
// sunrise, sunset and the twilights at a set of latitudes, in local mean
// time on the Greenwich meridian (= UTC there), as the printed almanac
// gives them. Angles in degrees throughout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/days_work/sun_events.hpp"
#include "fix/ground/almanac.hpp"

namespace orbfix {

struct PageHour {
  int hour = 0;  // 0..23 UTC
  double aries_gha = 0;
  BodyPlace sun, moon, venus, mars, jupiter, saturn;
  // The Moon's v and d from this hour to the next, minutes of arc per hour:
  // v the excess of its GHA's hourly change over 14 deg 19', d the change
  // of its declination (north positive).
  double moon_v_min = 0, moon_d_min = 0;
};

// What the foot of a planet's column gives for the day, the figures a
// navigator interpolates with: v (the mean hourly excess of the GHA's
// change over 15 deg) and d (the mean hourly change of the declination,
// north positive), minutes of arc per hour, over the day's 24 hours; the
// magnitude at 12h; the meridian passage at Greenwich (hours, UT; none on
// a day it misses).
struct PlanetFoot {
  double v_min = 0, d_min = 0;
  double magnitude = 0;
  std::optional<double> meridian_passage_h;
};

struct PageStar {
  std::string name;
  double sha = 0;  // sidereal hour angle 0..360, at 0h
  double dec = 0;
};

// The six events of one latitude, in the order of the day, and the Moon's
// rising and setting there (fix/days_work/moon_day.hpp).
struct TwilightRow {
  double lat = 0;
  SunEvent nautical_dawn, civil_dawn, sunrise, sunset, civil_dusk, nautical_dusk;
  SunEvent moonrise, moonset;
};

struct PageData {
  UtcTime date;                    // midnight of the day
  std::vector<PageHour> hours;     // 24
  std::vector<PageStar> stars;     // the catalogue's order
  double sun_sd = 0, moon_sd = 0;  // at 12h
  double sun_d_min = 0;            // the Sun's d over the day, as a planet's
  PlanetFoot venus, mars, jupiter, saturn;
  // Aries' meridian passage at Greenwich (hours, UT).
  std::optional<double> aries_meridian_passage_h;
  // Equation of time (apparent minus mean solar time), seconds of time,
  // at 0h and 12h, and the Sun's meridian passage at Greenwich, hours.
  double equation_of_time_00_s = 0, equation_of_time_12_s = 0;
  double sun_meridian_passage_h = 0;
  // The Moon's meridian passage at Greenwich (hours; none on some days),
  // its age (days) and illuminated fraction (0..1) at 12h.
  std::optional<double> moon_meridian_passage_h;
  std::optional<double> moon_age_days;  // nothing when the last new moon is before the almanac's years
  double moon_illuminated = 0;
  std::vector<TwilightRow> twilight;
};

// The latitudes of the printed almanac's twilight table: 72N..60S.
std::vector<double> default_twilight_latitudes();

// The page of the day `date` (its time of day is ignored), from the
// precise almanac's places, the bodies of each hour computed together.
// Throws what the almanac throws for a day it refuses.
PageData almanac_page(const precise::PreciseAlmanac& almanac, const UtcTime& date, const std::vector<double>& latitudes,
                      double dut1_s = 0.0);

// The mark or time of an event as the page prints it.
std::string event_text(const SunEvent& e);

}  // namespace orbfix
