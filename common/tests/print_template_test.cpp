// Template print: rounding, alignment, signs, widening and non-numbers.
#include "common/print_template.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct TemplateCase {
  const char* name;
  const char* tmpl;
  std::vector<double> values;
  const char* expected;
};

TEST(FormatTemplate, Cases) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const TemplateCase cases[] = {
      {"right-aligned with leading blanks", "DISTANCE IS ######.## NAUTICAL MILES", {2731.96},
       "DISTANCE IS   2731.96 NAUTICAL MILES"},
      {"degree sign copied", "INITIAL COURSE IS ###.# \xF8", {54.7}, "INITIAL COURSE IS  54.7 \xF8"},
      {"julian date block", "                          Julian date =########.###", {2448423.0},
       "                          Julian date = 2448423.000"},
      {"three fields in order", " ##\xF8 ##m ##.#s", {78, 31, 1.8}, " 78\xF8 31m  1.8s"},
      {"rounds half away from zero", "#", {2.5}, "3"},
      {"exact binary tie rounds up", "#.##", {0.125}, "0.13"},
      {"negative tie rounds away", "##.#", {-0.25}, "-0.3"},
      {"minus takes a digit position", "###", {-5}, " -5"},
      {"too wide is printed whole", "##.##", {100.0}, "100.00"},
      {"too wide negative printed whole", "##", {-12}, "-12"},
      {"rounding carry widens", "##.#", {99.96}, "100.0"},
      {"small negative keeps its sign", "##.#", {-0.04}, "-0.0"},
      {"negative zero prints as zero", "##.#", {-0.0}, " 0.0"},
      {"nan is a field of question marks", "RATE IS ##.## KNOTS", {nan}, "RATE IS ????? KNOTS"},
      {"infinity too", "###.#", {-inf}, "?????"},
      {"text after an unfilled field is not printed", "A ## B ## C", {1}, "A  1 B "},
      {"field with no whole positions", ".##", {0.5}, ".50"},
      {"a point outside a field is copied", "Deg. ##", {7}, "Deg.  7"},
      {"float value rounds on its binary value", "##.#", {double(59.995f)}, "60.0"},
  };
  for (const TemplateCase& c : cases) {
    EXPECT_EQ(orb::format_template(c.tmpl, std::span<const double>(c.values)), c.expected) << c.name;
  }
}

TEST(FormatFixed, AgreesWithExactDecimalRounding) {
  // Expected strings from exact decimal arithmetic on each double's value,
  // rounded half up (Python's decimal module).
  struct Case {
    double value;
    int places;
    const char* expected;
  } cases[] = {
      {0.125, 2, "0.13"},
      {2.675, 2, "2.67"},  // held just below the tie
      {1.0000000000000002, 15, "1.000000000000000"},
      {0.30000000000000004, 16, "0.3000000000000000"},
      {1e-20, 2, "0.00"},
      {5e-11, 10, "0.0000000001"},  // held just above the tie
      {123456789012345.125, 2, "123456789012345.13"},
      {0.5, 0, "1"},
      {1.5, 0, "2"},
      {1e22, 1, "10000000000000000000000.0"},
      {59.995000000000005, 2, "60.00"},
      {4.35, 1, "4.3"},
      {0.045, 2, "0.04"},
  };
  for (const Case& c : cases) EXPECT_EQ(orb::format_fixed(c.value, c.places), c.expected) << c.value;
  EXPECT_EQ(orb::format_fixed(1e308, 2).size(), 309u + 3u);
}

TEST(FormatFixed, Places) {
  EXPECT_EQ(orb::format_fixed(16200000.0, 2), "16200000.00");
  EXPECT_EQ(orb::format_fixed(0.005, 2), "0.01");  // 0.005 is held just above
  EXPECT_EQ(orb::format_fixed(1e20, 0), "100000000000000000000");
}

}  // namespace
