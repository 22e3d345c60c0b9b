// Reading numbers out of typed text.
#include "common/text_value.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LeadingNumber, Cases) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12.5", 12.5},     {"  -3", -3.0},     {"+7x", 7.0},       {"1/", 1.0},
      {"ab", 0.0},        {"", 0.0},          {".5", 0.5},        {"-.25e1", -2.5},
      {"1e3", 1000.0},    {"1d2", 100.0},     {"2e", 2.0},        {"3e+", 3.0},
      {"1e309", 0.0},     {"-1e309", 0.0},    {"nan", 0.0},       {"inf", 0.0},
      {"0x1p4", 0.0},     {"-", 0.0},         {"- 5", 0.0},       {"45.30", 45.30},
  };
  for (const auto& c : cases) {
    const double v = orb::leading_number(c.text);
    EXPECT_TRUE(std::isfinite(v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(LeadingNumber, SinglePrecisionItemsNeverOverflow) {
  EXPECT_EQ(orb::leading_number_single("1e39"), 0.0f);
  EXPECT_EQ(orb::leading_number_single("-1e39"), 0.0f);
  EXPECT_EQ(orb::leading_number_single("33.3015"), 33.3015f);
  EXPECT_TRUE(std::isfinite(orb::leading_number_single(std::string(10000, '9'))));
}

TEST(TextParts, MidRightUpper) {
  EXPECT_EQ(orb::mid("12:30:45", 4, 2), "30");
  EXPECT_EQ(orb::mid("12", 2, 5), "2");
  EXPECT_EQ(orb::mid("12", 3, 1), "");
  EXPECT_EQ(orb::right("06/15/1991", 4), "1991");
  EXPECT_EQ(orb::right("91", 4), "91");
  EXPECT_EQ(orb::to_upper("no"), "NO");
}

}  // namespace
