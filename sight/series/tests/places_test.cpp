// The places of every body from the series alone, value in and value out:
// the worked sights of 06/15/1991 fix the figures (each to half a unit of
// the last digit shown there, unless its row says otherwise). One table a
// routine: the figure, its value, the tolerance and where the figure comes
// from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sight/series/altitude_azimuth.hpp"
#include "sight/series/body_place.hpp"
#include "sight/series/conversions.hpp"
#include "sight/series/degrees.hpp"
#include "sight/series/moon_place.hpp"
#include "sight/series/moon_series.hpp"
#include "sight/series/planet_place.hpp"
#include "sight/series/star_place.hpp"
#include "sight/series/sun_place.hpp"
#include "sight/series/tests/worked_figure.hpp"

namespace orbsight {
namespace {

using testing::evening_sight;
using testing::expect_worked;
using testing::noon_sight;
using testing::worked_separately;

const TimeBase noon = time_base(6, 15, 1991, 12.0);
const TimeBase evening = time_base(6, 15, 1991, 19.5);

TEST(SeriesSunPlace, WorkedSightsOf15June1991) {
  const SunPlace sun = sun_place(noon, 1);
  const EquatorialXyz& xyz = sun.geocentric;
  // Turned back to the ecliptic by the obliquity: apparent longitude
  // 83.90493, latitude 0.
  const double e = noon.elements.obliquity * deg_to_rad_value;
  const double y_ecliptic = xyz.y * std::cos(e) + xyz.z * std::sin(e);
  const double z_ecliptic = xyz.z * std::cos(e) - xyz.y * std::sin(e);
  expect_worked(
      "sun_place",
      {
          {"sha", sun.sha, 276.63865, 5e-6, noon_sight},
          {"declination", sun.declination, 23.30079, 5e-6, noon_sight},
          {"gha", greenwich_hour_angle(noon.gha_aries, sun.sha), 359.90791, 5e-6, noon_sight},
          {"distance, AU", std::hypot(xyz.x, xyz.y, xyz.z), 1.0158188, 5e-8, noon_sight},
          {"apparent longitude", std::atan2(y_ecliptic, xyz.x) * rad_to_deg_value, 83.90493, 5e-6, noon_sight},
          {"ecliptic latitude", z_ecliptic, 0.0, 1e-12, "the Sun's place is on the ecliptic"},
          // 0.262839 degrees, 15.77 minutes of arc, at a distance of 1.0158188.
          {"semi-diameter, lower limb", sun.limb_correction, 0.262839, 5e-7, noon_sight},
          {"semi-diameter, minutes of arc", sun.limb_correction * 60.0, 15.77, 5e-3, noon_sight},
          {"semi-diameter, upper limb", sun_place(noon, -1).limb_correction, -0.262839, 5e-7, noon_sight},
          // atan(0.00466 / 1) in degrees: 0.26700, 16.02 minutes of arc.
          {"semi-diameter at 1 AU", std::atan(double(0.00466f)) * rad_to_deg_value, 0.26700, 5e-6,
           "the semi-diameter's constant 0.00466 AU"},
      });
  const SunPlace evening_sun = sun_place(evening, 1);
  expect_worked("sun_place, evening",
                {
                    {"sha", evening_sun.sha, 276.31398, 5e-6, evening_sight},
                    {"declination", evening_sun.declination, 23.31418, 5e-6, evening_sight},
                    {"semi-diameter", evening_sun.limb_correction, 0.262831, 5e-7, worked_separately},
                });
  EXPECT_EQ(sun_place(noon, -1).limb_correction, -sun.limb_correction);
  // No limb asked (mode 2, planets): no semi-diameter.
  EXPECT_EQ(sun_place(noon, 0).limb_correction, 0.0);
  // The mean longitude is left reduced.
  EXPECT_GE(sun.mean_longitude, 0.0);
  EXPECT_LT(sun.mean_longitude, 360.0);
}

TEST(SeriesMoonPlace, EveningOf15June1991) {
  // Lower limb; each figure to the last digit shown.
  const MoonPlace moon = moon_place(evening, 1);
  expect_worked(
      "moon_place",
      {
          {"longitude", moon.longitude, 130.5978, 0.00005, evening_sight},
          {"latitude", moon.latitude, -1.9326, 0.00005, evening_sight},
          {"distance, Earth radii", moon.distance * earth_radii_per_au, 57.0984, 0.00005, evening_sight},
          {"horizontal parallax", moon.horizontal_parallax, 1.0034, 0.00005, evening_sight},
          {"semi-diameter", moon.limb_correction, 0.2734, 0.00005, evening_sight},
          {"sha", moon.sha, 227.4956, 0.00005, evening_sight},
          {"declination", moon.declination, 15.7202, 0.00005, evening_sight},
          // The semi-diameter follows the limb.
          {"semi-diameter, upper limb", moon_place(evening, -1).limb_correction, -0.2734, 0.00005, evening_sight},
          {"semi-diameter, no limb", moon_place(evening, 0).limb_correction, 0.0, 0.00005, evening_sight},
      });
}

TEST(SeriesPlanetPlace, EveningOf15June1991) {
  // Mars's declination works out independently as 18.482252: the figure
  // 18.4822 holds to within 0.0001, not to its rounding.
  struct Case {
    Planet planet;
    const char* name;
    double sha;
    double declination;
    double declination_tolerance;
  } cases[] = {
      {Planet::venus, "VENUS", 227.4511, 19.8418, 0.00005},
      {Planet::mars, "MARS", 225.1312, 18.4822, 0.0001},
      {Planet::jupiter, "JUPITER", 225.7876, 18.0356, 0.00005},
      {Planet::saturn, "SATURN", 51.3624, -19.1263, 0.00005},
  };
  const SunPlace sun = sun_place(evening, 0);
  for (const Case& c : cases) {
    EXPECT_EQ(planet_name(c.planet), c.name);
    const PlanetPlace p = planet_place(c.planet, evening, sun.geocentric);
    expect_worked(std::string("planet_place, ") + c.name,
                  {
                      {"sha", p.sha, c.sha, 0.00005, evening_sight},
                      {"declination", p.declination, c.declination, c.declination_tolerance, evening_sight},
                  });
  }
}

TEST(SeriesPlanetPlace, FixedCorrectionsFollowTheConversionAtAnyDate) {
  // Converting the geocentric coordinates again gives the place before the
  // corrections.
  struct Case {
    Planet planet;
    double sha_correction;
    double declination_correction;
  } cases[] = {
      {Planet::mars, -0.0093, -0.0021},
      {Planet::venus, 0.0084, 0.0},
      {Planet::jupiter, -0.0229, -0.0022},
      {Planet::saturn, -0.0055, -0.0064},
  };
  const TimeBase epoch = time_base(1, 1, 2000, 0.0);
  const SunPlace sun = sun_place(epoch, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(planet_name(c.planet));
    const PlanetPlace p = planet_place(c.planet, epoch, sun.geocentric);
    const ShaDec converted = equatorial_to_sha_dec(p.geocentric.z, p.geocentric.y, p.geocentric.x);
    EXPECT_NEAR(p.sha - converted.sha, c.sha_correction, 1e-9);
    EXPECT_NEAR(p.declination - converted.declination, c.declination_correction, 1e-9);
    // The geocentric place is the heliocentric one moved by the Sun's.
    const EquatorialXyz helio = ecliptic_to_equatorial(p.distance, p.latitude, p.longitude, epoch.elements.obliquity);
    EXPECT_EQ(p.geocentric.x, sun.geocentric.x + helio.x);
    EXPECT_EQ(p.geocentric.z, sun.geocentric.z + helio.z);
  }
}

TEST(SeriesStarPlace, WorkedStarsAndUnknownNames) {
  // GHA of Aries 196.0773 plus the SHA: Sirius 258.8096, Vega 80.8289.
  const StarTable table = read_star_catalog();
  const auto sirius = star_place("SIRIUS", table, evening);
  const auto vega = star_place("VEGA", table, evening);
  const auto hamal = star_place("HAMAL", table, evening);
  ASSERT_TRUE(sirius && vega && hamal);
  expect_worked(
      "star_place",
      {
          {"Sirius, GHA", greenwich_hour_angle(evening.gha_aries, sirius->sha), 94.8869, 0.00015, evening_sight},
          {"Vega, GHA", greenwich_hour_angle(evening.gha_aries, vega->sha), 276.9062, 0.00015, evening_sight},
          {"Sirius, sha", sirius->sha, 258.8096, 0.00005, evening_sight},
          {"Sirius, declination", sirius->declination, -16.7059, 0.00005, evening_sight},
          {"Vega, sha", vega->sha, 80.8289, 0.00005, evening_sight},
          {"Vega, declination", vega->declination, 38.7754, 0.00005, evening_sight},
          // With the catalog's declination 23.3167.
          {"Hamal, sha", hamal->sha, 328.3286, 0.00005, worked_separately},
          {"Hamal, declination", hamal->declination, 23.4235, 0.00005, worked_separately},
      });
  EXPECT_FALSE(star_place("Sirius", table, evening));
  EXPECT_FALSE(star_place("SIRUS", table, evening));
}

// The time arguments of the evening sight as printed there: century
// number, hour angle of Aries, the Moon's node and the Greenwich time.
TimeBase printed_arguments(double century_number) {
  TimeBase t{};
  t.gmt_hours = 19.5;
  t.days.century_number = century_number;
  t.gha_aries = 196.0773;
  t.elements.moon_node = 290.3488;
  return t;
}

// The star's mean place brought to the date of those arguments.
StarPlace dated(const char* name, const TimeBase& time) {
  const auto mean = find_star(name, read_star_catalog(), time.days.century_number - star_catalog_epoch);
  EXPECT_TRUE(mean.has_value()) << name;
  return star_to_date(mean.value_or(StarPlace{}), time);
}

TEST(SeriesStarToDate, FromThePrintedTimeArguments) {
  const TimeBase printed = printed_arguments(0.914533);
  const StarPlace sirius = dated("SIRIUS", printed);
  const StarPlace vega = dated("VEGA", printed);
  const StarPlace hamal = dated("HAMAL", printed);
  // At the catalog instant only the nutation and the annual term move the
  // place: SIRIUS from its bases 259.0542 and -16.6722.
  const StarPlace sirius_at_epoch = dated("SIRIUS", printed_arguments(star_catalog_epoch));
  expect_worked("star_to_date",
                {
                    {"Sirius, sha", sirius.sha, 258.8096, 0.00005, evening_sight},
                    {"Sirius, declination", sirius.declination, -16.7059, 0.00005, evening_sight},
                    {"Vega, sha", vega.sha, 80.8289, 0.00005, evening_sight},
                    {"Vega, declination", vega.declination, 38.7754, 0.00005, evening_sight},
                    {"Hamal, sha", hamal.sha, 328.3286, 0.00005, worked_separately},
                    {"Hamal, declination", hamal.declination, 23.4235, 0.00005, worked_separately},
                    {"Sirius at the catalog instant, sha", sirius_at_epoch.sha, 259.0562, 0.00005, worked_separately},
                    {"Sirius at the catalog instant, declination", sirius_at_epoch.declination, -16.6741, 0.00005,
                     worked_separately},
                });
}

TEST(SeriesBodyPlace, EachBodyByItsName) {
  // The planets are points: no semi-diameter whatever the limb, no
  // parallax; the Sun's and the Moon's follow the limb.
  const StarTable table = read_star_catalog();
  const SunPlace sun = sun_place(evening, -1);
  for (const Planet planet : {Planet::mars, Planet::venus, Planet::jupiter, Planet::saturn}) {
    SCOPED_TRACE(planet_name(planet));
    EXPECT_EQ(planet_of(planet_name(planet)), planet);
    const auto p = body_place(planet_name(planet), evening, 1, table);
    ASSERT_TRUE(p);
    const PlanetPlace direct = planet_place(planet, evening, sun.geocentric);
    EXPECT_EQ(p->sha, direct.sha);
    EXPECT_EQ(p->declination, direct.declination);
    EXPECT_EQ(p->limb_correction, 0.0);
    EXPECT_EQ(p->horizontal_parallax, 0.0);
  }
  const auto sun_by_name = body_place("SUN", evening, -1, table);
  const auto moon_by_name = body_place("MOON", evening, 1, table);
  const auto sirius = body_place("SIRIUS", evening, 1, table);
  ASSERT_TRUE(sun_by_name && moon_by_name && sirius);
  EXPECT_EQ(sun_by_name->limb_correction, sun.limb_correction);
  EXPECT_EQ(sun_by_name->sun.x, sun.geocentric.x);
  EXPECT_EQ(moon_by_name->horizontal_parallax, moon_place(evening, 1).horizontal_parallax);
  EXPECT_EQ(moon_by_name->limb_correction, moon_place(evening, 1).limb_correction);
  EXPECT_EQ(sirius->limb_correction, 0.0);
  EXPECT_EQ(sirius->sha, star_place("SIRIUS", table, evening)->sha);
  EXPECT_FALSE(body_place("PLUTO", evening, 0, table));
  EXPECT_FALSE(body_place("sun", evening, 0, table));
}

}  // namespace
}  // namespace orbsight
