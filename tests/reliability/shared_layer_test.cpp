// Faults found in the shared layer while probing it with hostile input,
// each kept as a regular test.
#include <gtest/gtest.h>

#include <string>

#include "common/print_template.hpp"

namespace {

// A field with more decimal places than a double's exact expansion has
// (1074) is padded with zeros, not with NUL bytes.
TEST(SharedLayer, TemplateFieldWiderThanTheExactExpansionPadsWithZeros) {
  const std::string fixed = orb::format_fixed(0.5, 1080);
  EXPECT_EQ(fixed, "0.5" + std::string(1079, '0'));
  const std::string printed = orb::format_template("." + std::string(1080, '#') + " end", {0.5});
  EXPECT_EQ(printed, ".5" + std::string(1079, '0') + " end");
  EXPECT_EQ(orb::format_fixed(-2.25, 1100), "-2.25" + std::string(1098, '0'));
}

}  // namespace
