#include <gtest/gtest.h>

#include "common/notation.hpp"
#include "sight/series/altitude_corrections.hpp"
#include "sight/tests/sight_fixture.hpp"

namespace orbsight {
namespace {

// The entry screen: height of eye at row 9, sextant reading at row 11.
struct EntryCase {
  const char* name;
  std::string input;
  double height;
  double hs;
  int beeps;
};

TEST(ObservationEntry, TakesHeightAndSextantReading) {
  const EntryCase cases[] = {
      {"plain", "9\r30:00:00\r", 9, 30, 0},
      {"short reading asked again", "9\r45:30\r45:30:00\r", 9, 45.5, 1},
      {"long reading asked again", "9\r45:30:000\r45:30:00\r", 9, 45.5, 1},
      {"fields that are not numbers read as 0", "9\rab:cd:ef\r", 9, 0, 0},
      // The dip is a square root: a negative height is refused.
      {"negative height asked again", "-4\r16\r10:00:00\r", 16, 10, 1},
      {"height not a number reads as 0", "nan\r10:00:00\r", 0, 10, 0},
      {"height out of range reads as 0", "1e309\r10:00:00\r", 0, 10, 0},
      {"empty height reads as 0", "\r10:00:00\r", 0, 10, 0},
  };
  for (const EntryCase& c : cases) {
    testing::SightOnScreen s(c.input);
    s.sight.enter_observation();
    EXPECT_EQ(s.sight.height_of_eye, c.height) << c.name;
    EXPECT_NEAR(s.sight.sextant_altitude, c.hs, 1e-6) << c.name;
    EXPECT_EQ(s.terminal.beeps, c.beeps) << c.name;
    const double expected = c.hs + (refraction_minutes(c.hs) - dip_minutes(c.height)) / 60.0;
    EXPECT_NEAR(s.sight.observed_altitude(), expected, 1e-9) << c.name;
  }
}

TEST(ObservationEntry, RefusedAnswersAreAskedAgainInPlace) {
  testing::SightOnScreen s("-1\r9\r45:30\r45:30:00\r");
  s.sight.enter_observation();
  EXPECT_EQ(s.screen.row_trimmed(9), std::string(20, ' ') + "Height of Eye in feet? 9");
  EXPECT_EQ(s.screen.row_trimmed(11), std::string(19, ' ') + "Sextant Reading as dd:mm:ss? 45:30:00");
  EXPECT_EQ(s.screen.row_trimmed(10), "");
  EXPECT_EQ(s.screen.row_trimmed(12), "");
}

TEST(ObservationEntry, EndOfInputAtEitherPromptEndsTheRun) {
  for (const char* input : {"", "9\r", "9\r45:3"}) {
    testing::SightOnScreen s(input);
    EXPECT_THROW(s.sight.enter_observation(), orb::EndOfInput) << input;
  }
}

}  // namespace
}  // namespace orbsight
