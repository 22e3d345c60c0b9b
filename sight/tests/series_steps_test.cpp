// Each step of the dialogue keeps what sight/series computes from the
// entered values: the time base of the typed date and time, the place of
// the chosen body with the asked limb, Hc and Zn from the assumed
// position, Ho from the observation.
#include <gtest/gtest.h>

#include "sight/series/moon_parallax.hpp"
#include "sight/series/moon_place.hpp"
#include "sight/series/star_place.hpp"
#include "sight/series/sun_place.hpp"
#include "sight/tests/body_sight.hpp"

namespace orbsight {
namespace {

using testing::SightOnScreen;
using testing::sun_at;

TEST(SeriesSteps, KeepTheSeriesResults) {
  SightOnScreen on;
  Sight& s = on.sight;
  s.limb_sign = -1;
  sun_at(s, 2, 10, 1995, 12.25);
  const TimeBase time = time_base(2, 10, 1995, 12.25);
  EXPECT_EQ(s.time.days.julian_date, time.days.julian_date);
  EXPECT_EQ(s.time.gha_aries, time.gha_aries);
  EXPECT_EQ(s.time.elements.nutation_term, time.elements.nutation_term);
  EXPECT_EQ(s.time.elements.saturn_l, time.elements.saturn_l);

  const SunPlace sun = sun_place(time, -1);
  EXPECT_EQ(s.place.sha, sun.sha);
  EXPECT_EQ(s.place.declination, sun.declination);
  EXPECT_EQ(s.place.limb_correction, sun.limb_correction);

  s.compute_moon_place();
  const MoonPlace moon = moon_place(time, -1);
  EXPECT_EQ(s.place.sha, moon.sha);
  EXPECT_EQ(s.place.declination, moon.declination);
  EXPECT_EQ(s.place.horizontal_parallax, moon.horizontal_parallax);
  EXPECT_EQ(s.place.limb_correction, moon.limb_correction);

  s.latitude = 10;
  s.longitude = 30;
  s.compute_altitude_azimuth();
  const AltitudeAzimuth reduced = altitude_azimuth(10, 30, moon.sha, moon.declination, time.gha_aries);
  EXPECT_EQ(s.reduced.computed_altitude, reduced.computed_altitude);
  EXPECT_EQ(s.reduced.azimuth, reduced.azimuth);

  // Ho of the reading, then the Moon's parallax in altitude on top of it.
  s.sextant_altitude = 20.5;
  s.height_of_eye = 16;
  s.correct_altitude();
  const double ho = corrected_altitude(20.5, 16).observed_altitude;
  EXPECT_EQ(s.observed_altitude(), ho);
  s.apply_moon_parallax();
  EXPECT_EQ(s.observed_altitude(), ho + moon_parallax_in_altitude(moon.horizontal_parallax, ho));

  for (const Planet planet : {Planet::mars, Planet::venus, Planet::jupiter, Planet::saturn}) {
    s.compute_planet_place(planet);
    const PlanetPlace p = planet_place(planet, time, sun.geocentric);
    EXPECT_EQ(s.place.sha, p.sha) << planet_name(planet);
    EXPECT_EQ(s.place.declination, p.declination) << planet_name(planet);
    EXPECT_EQ(s.place.limb_correction, 0.0) << planet_name(planet);
  }
}

TEST(SeriesSteps, StarAskedByNameIsBroughtToTheDate) {
  // Refused names are asked again: only SIRIUS is a star here.
  SightOnScreen on("SUN\rsirius\r");
  Sight& s = on.sight;
  s.time = time_base(6, 15, 1991, 19.5);
  s.ask_star();
  const auto sirius = star_place("SIRIUS", read_star_catalog(), s.time);
  ASSERT_TRUE(sirius);
  EXPECT_EQ(s.place.sha, sirius->sha);
  EXPECT_EQ(s.place.declination, sirius->declination);
  EXPECT_EQ(s.log_body, "SIRIUS");
  EXPECT_EQ(on.terminal.sleeps.size(), 1u);
}

}  // namespace
}  // namespace orbsight
