// The angles as ORBFIX writes and reads them: the formatter family's forms
// (worked by hand), and the one notation's accepted and refused texts with
// each refusal's message.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fix/text/angle_reader.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {
namespace {

TEST(AngleText, EveryKindInTheNavigatorsForm) {
  EXPECT_EQ(latitude_text(36.0), "36\u00b000.0'N");
  EXPECT_EQ(latitude_text(-5.5), "05\u00b030.0'S");
  EXPECT_EQ(latitude_text(-0.0001), "00\u00b000.0'N");  // rounds to zero: no south
  EXPECT_EQ(longitude_text(15.0), "015\u00b000.0'W");
  EXPECT_EQ(longitude_text(-25.1667), "025\u00b010.0'E");
  EXPECT_EQ(longitude_text(190.0), "170\u00b000.0'E");  // taken in -180..180
  EXPECT_EQ(longitude_text(-180.0), "180\u00b000.0'W");
  EXPECT_EQ(position_text(36.0, 15.0), "36\u00b000.0'N 015\u00b000.0'W");
  EXPECT_EQ(azimuth_text(35.94), "035.9\u00b0");
  EXPECT_EQ(azimuth_text(359.96), "000.0\u00b0");  // never 360
  EXPECT_EQ(azimuth_text(77.4, 0), "077\u00b0");
  EXPECT_EQ(gha_text(181.025), "181\u00b001.5'");
  EXPECT_EQ(gha_text(-1.0), "359\u00b000.0'");
  EXPECT_EQ(dec_text(9.0133), "N 9\u00b000.8'");
  EXPECT_EQ(dec_text(-23.4372), "S23\u00b026.2'");
  EXPECT_EQ(altitude_text(41.58), "41\u00b034.8'");
  EXPECT_EQ(altitude_text(-0.205), "-00\u00b012.3'");
  EXPECT_EQ(altitude_text(-0.0004), "00\u00b000.0'");
  // How far below the horizon: the size in whole minutes, with the carry.
  EXPECT_EQ(arc_size_text(-25.2317), "25\u00b014'");
  EXPECT_EQ(arc_size_text(-0.9999), "1\u00b000'");
  EXPECT_EQ(arc_size_text(13.4383), "13\u00b026'");
  EXPECT_EQ(minutes_text(-2.91 / 60, true), "-2.9'");
  EXPECT_EQ(minutes_text(15.74 / 60, true), "+15.7'");
  EXPECT_EQ(fixed_text(-0.04, 1), "0.0");
  // The screen's code page degree sign.
  EXPECT_EQ(latitude_text(33.5, "\xF8"), "33\xF8"
                                         "30.0'N");
}

TEST(AngleReader, EveryFormIsAccepted) {
  struct Case {
    const char* text;
    AngleKind kind;
    double degrees;
  };
  const double m20 = 40.0 + 20.0 / 60.0;
  const Case cases[] = {
      {"40.3333", AngleKind::latitude, 40.3333},
      {"40:20.0", AngleKind::latitude, m20},
      {"40 20.0", AngleKind::latitude, m20},
      {"40  20", AngleKind::latitude, m20},
      {"40\u00b020.0'", AngleKind::latitude, m20},
      {"40\xF8"
       "20.0'",
       AngleKind::latitude, m20},  // as the screen's keyboard gives it
      {"40\u00b0 20.0'", AngleKind::latitude, m20},
      {"40\u00b020'00\"", AngleKind::latitude, m20},
      {"40\u00b020'30\"", AngleKind::latitude, 40.0 + 20.5 / 60.0},
      {"40-20.0", AngleKind::latitude, m20},
      {"40:20:30", AngleKind::latitude, 40.0 + 20.5 / 60.0},
      {"N40 20.0", AngleKind::latitude, m20},
      {"40 20.0N", AngleKind::latitude, m20},
      {"s 40 20.0", AngleKind::latitude, -m20},
      {"-40-20.0", AngleKind::latitude, -m20},
      {"-40:20", AngleKind::latitude, -m20},
      {"+40.5", AngleKind::latitude, 40.5},
      {"025 10.0 W", AngleKind::longitude, 25.0 + 10.0 / 60.0},
      {"025 10.0 E", AngleKind::longitude, -(25.0 + 10.0 / 60.0)},
      {"-25", AngleKind::longitude, -25.0},
      {"E 4 30", AngleKind::variation, 4.5},
      {"4 30 W", AngleKind::variation, -4.5},
      {"360", AngleKind::direction, 360.0},
      {"035 30", AngleKind::direction, 35.5},
      {"41:34:48", AngleKind::altitude, 41.58},
      {"41 34.8", AngleKind::altitude, 41.58},
      // The degree sign as many keyboards give it (the ordinal, the ring;
      // the code page's ordinal byte), the suite's own prime, and blanks
      // between any parts and their marks.
      {"40\u00ba20.0'", AngleKind::latitude, m20},
      {"40\u02da20.0'", AngleKind::latitude, m20},
      {"40\xA7"
       "20.0'",
       AngleKind::latitude, m20},
      {"40\u00b0 20.0\u2032 N", AngleKind::latitude, m20},
      {"40 \u00b0 20.0 \u2019", AngleKind::latitude, m20},
      {"40\u00b020\u203230\u2033", AngleKind::latitude, 40.0 + 20.5 / 60.0},
  };
  for (const Case& c : cases) {
    const AngleReading r = read_angle(c.text, c.kind);
    ASSERT_TRUE(r.degrees) << c.text << ": " << r.refusal;
    EXPECT_NEAR(*r.degrees, c.degrees, 1e-12) << c.text;
    EXPECT_EQ(r.refusal, "") << c.text;
  }
  // 41 34.8 is the double nearest 41.58, so the log writes it as "41.58".
  EXPECT_EQ(*read_angle("41 34.8", AngleKind::altitude).degrees, 41.58);
}

TEST(AngleReader, EachRefusalSaysWhyAndWhichFormsAreTaken) {
  const std::string latitude_forms = "write 40.3333, 40:20.0, 40 20.0, 40\u00b020.0', 40\u00b020'00\" or 40-20.0, N or "
                                     "S before or after (or a leading "
                                     "- for south)";
  const std::string longitude_forms =
      "write 025.3333, 025:20.0, 025 20.0, 025\u00b020.0', 025\u00b020'00\" or 025-20.0, W or E before or after (or a "
      "leading - for east)";
  const std::string direction_forms =
      "write 035.3333, 035:20.0, 035 20.0, 035\u00b020.0', 035\u00b020'00\" or 035-20.0";
  struct Case {
    const char* text;
    AngleKind kind;
    std::string refusal;
  };
  const Case cases[] = {
      {"40 20E", AngleKind::latitude, "\"40 20E\": E does not name the side of a latitude; " + latitude_forms},
      {"N025", AngleKind::longitude, "\"N025\": N does not name the side of a longitude; " + longitude_forms},
      {"035 W", AngleKind::direction, "\"035 W\": a true direction takes no letter; " + direction_forms},
      {"-N40", AngleKind::latitude, "\"-N40\" is not a latitude: " + latitude_forms},
      {"-40 20 S", AngleKind::latitude, "\"-40 20 S\": a sign and a letter together; " + latitude_forms},
      {"40 60", AngleKind::latitude, "\"40 60\": minutes and seconds are below 60; " + latitude_forms},
      {"40:20:60", AngleKind::latitude, "\"40:20:60\": minutes and seconds are below 60; " + latitude_forms},
      {"40.5 20", AngleKind::latitude, "\"40.5 20\" is not a latitude: " + latitude_forms},
      {"40 20.5 10", AngleKind::latitude, "\"40 20.5 10\" is not a latitude: " + latitude_forms},
      {"40:", AngleKind::latitude, "\"40:\" is not a latitude: " + latitude_forms},
      {"40--20", AngleKind::latitude, "\"40--20\" is not a latitude: " + latitude_forms},
      {"40'20", AngleKind::latitude, "\"40'20\" is not a latitude: " + latitude_forms},
      {"1e2", AngleKind::latitude, "\"1e2\" is not a latitude: " + latitude_forms},
      {"", AngleKind::latitude, "\"\" is not a latitude: " + latitude_forms},
      {"north", AngleKind::latitude, "\"north\" is not a latitude: " + latitude_forms},
      {"90 00.1", AngleKind::latitude, "\"90 00.1\" is not a latitude from 90\u00b0S to 90\u00b0N"},
      {"181", AngleKind::longitude,
       "\"181\" is not a longitude from 180\u00b0"
       "E to 180\u00b0W"},
      {"-1", AngleKind::direction, "\"-1\" is not a true direction from 000\u00b0 to 360\u00b0"},
      // Degrees and minutes run together: a form not read, not a value out of range.
      {"4020.0N", AngleKind::latitude, "\"4020.0N\" is not a latitude: " + latitude_forms},
      {"11830 W", AngleKind::longitude, "\"11830 W\" is not a longitude: " + longitude_forms},
  };
  for (const Case& c : cases) {
    const AngleReading r = read_angle(c.text, c.kind);
    EXPECT_FALSE(r.degrees) << c.text;
    EXPECT_EQ(r.refusal, c.refusal) << c.text;
  }
}

}  // namespace
}  // namespace orbfix
