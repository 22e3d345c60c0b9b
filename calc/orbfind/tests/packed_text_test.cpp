// Altitude and latitude texts to decimal degrees.
#include "calc/orbfind/packed_text.hpp"

#include <gtest/gtest.h>

namespace {

struct TextCase {
  const char* text;
  double degrees;
};

TEST(PackedText, DigitGroupsToDegrees) {
  const TextCase cases[] = {
      {"45.3020", 45.0 + 30.0 / 60 + 20.0 / 3600},
      {"04.3020", 4.0 + 30.0 / 60 + 20.0 / 3600},
      {"33.3015", 33.0 + 30.0 / 60 + 15.0 / 3600},
      {"00.0000", 0.0},
      // Without a point third, minutes come from characters 3 and 4: the
      // eight-character "145.3020" reads 14, "5." and 20.
      {"145.3020", 14.0 + 5.0 / 60 + 20.0 / 3600},
  };
  for (const TextCase& c : cases) EXPECT_NEAR(orbfind::packed_text_to_degrees(c.text), c.degrees, 1e-5) << c.text;
}

TEST(PackedText, LeadingMinusIsSouth) {
  // Each is the negative of the unsigned text (the digit groups read as
  // written would give -3.911 for "-45.3020").
  const TextCase cases[] = {
      {"-45.3020", -(45.0 + 30.0 / 60 + 20.0 / 3600)},
      {"-5.3020", -(5.0 + 30.0 / 60 + 20.0 / 3600)},
      {"-0.3000", -0.5},
      {"-05.3020", -(5.0 + 30.0 / 60 + 20.0 / 3600)},
  };
  for (const TextCase& c : cases) EXPECT_NEAR(orbfind::packed_text_to_degrees(c.text), c.degrees, 1e-5) << c.text;
}

TEST(PackedText, NonNumericGroupsReadAsZero) {
  EXPECT_EQ(orbfind::packed_text_to_degrees("ab.cdef"), 0.0f);
  EXPECT_NEAR(orbfind::packed_text_to_degrees("12.xx30"), 12.0 + 30.0 / 3600, 1e-5);
  EXPECT_EQ(orbfind::packed_text_to_degrees(""), 0.0f);
  EXPECT_EQ(orbfind::packed_text_to_degrees("-"), 0.0f);
}

}  // namespace
