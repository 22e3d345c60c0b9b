// The best three and four bodies for a fix and their error ellipse, on
// skies of made-up azimuths whose answers are worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "fix/command/sight_plan_text.hpp"
#include "fix/days_work/sight_planner.hpp"

namespace orbfix {
namespace {

std::vector<PlannedBody> sky(const std::vector<std::pair<double, double>>& zn_mag) {
  std::vector<PlannedBody> out;
  for (std::size_t i = 0; i < zn_mag.size(); ++i) {
    out.push_back({"B" + std::to_string(i), 45.0, zn_mag[i].first, zn_mag[i].second});
  }
  return out;
}

// For sights of sigma 1' the normal matrix of n lines spread evenly over
// 180 degrees is (n/2) I, so each semi-axis of the 95 % ellipse is
// 2.448 / sqrt(n/2): 2.448 for two lines square to each other, 1.999 for
// three 60 (or 120) degrees apart, 1.731 for four 45 degrees apart.
TEST(PlanEllipse, EvenlySpreadLinesGiveACircle) {
  struct Case {
    std::vector<double> zn;
    double semi_axis;
  };
  const Case cases[] = {{{0, 90}, 2.448},
                        {{10, 130, 250}, 2.448 / std::sqrt(1.5)},
                        {{10, 70, 130}, 2.448 / std::sqrt(1.5)},
                        {{0, 45, 90, 135}, 2.448 / std::sqrt(2.0)}};
  for (const Case& c : cases) {
    const auto e = ellipse95(c.zn);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->major_nm, c.semi_axis, 1e-9);
    EXPECT_NEAR(e->minor_nm, c.semi_axis, 1e-9);
  }
}

// Two lines crossing at angle c: the normal matrix's eigenvalues are
// 1 +- cos c, so the axes are 2.448 / sqrt(1 -+ cos c); at 30 degrees
// 2.448 / sqrt(1 - 0.8660) = 6.69 nm and 2.448 / sqrt(1.8660) = 1.79 nm.
TEST(PlanEllipse, APoorCutIsLongAndLinesThatDoNotCutHaveNone) {
  const auto e = ellipse95({100, 130});
  ASSERT_TRUE(e);
  EXPECT_NEAR(e->major_nm, 2.448 / std::sqrt(1 - std::cos(M_PI / 6)), 1e-9);
  EXPECT_NEAR(e->minor_nm, 2.448 / std::sqrt(1 + std::cos(M_PI / 6)), 1e-9);
  EXPECT_FALSE(ellipse95({40, 220, 40}));
}

TEST(PlanBestSet, TheWidestSpreadWins) {
  // Of 0, 10, 60, 125, 200: {0, 60, 125} comes closest to 60 degrees
  // apart modulo 180 (gaps 60, 65, 55); every set with 10 or 200 (20
  // modulo 180) has two lines within 20 degrees.
  const auto bodies = sky({{0, 2}, {10, 2}, {60, 2}, {125, 2}, {200, 2}});
  EXPECT_EQ(best_set(bodies, 3), (std::vector<std::size_t>{0, 2, 3}));
  EXPECT_TRUE(best_set(sky({{0, 1}, {90, 1}}), 3).empty());
  EXPECT_TRUE(best_set(sky({{30, 1}, {210, 1}, {30, 1}}), 3).empty());
}

TEST(PlanBestSet, OfEqualCutsTheBrighterSet) {
  // 240 is 60 modulo 180: {0, 60, 120} and {0, 120, 240} cut alike, and
  // the body at 240 is the brighter; so is the body at 180 against 0 (the
  // same line), giving {60, 120, 180} and {120, 180, 240} as equals too.
  const auto bodies = sky({{0, 2.0}, {60, 2.0}, {120, 2.0}, {240, 0.5}, {180, 1.0}});
  EXPECT_EQ(best_set(bodies, 3), (std::vector<std::size_t>{2, 3, 4}));
}

// The text names the best sets and marks each body of them in the table,
// "3" and "4", whole within 80 columns; a body too high is said so.
TEST(PlanText, MarksTheBestThreeAndFour) {
  PlanData plan;
  plan.utc = UtcTime{2015, 3, 28, 2, 59, 0};
  plan.lat_n = 35;
  plan.lon_w = 120.5;
  plan.bodies = {{"JUPITER", 61.3, 119.8, -2.3},  {"MOON", 72.1, 187.8, -10.5}, {"SIRIUS", 37.7, 189.8, -1.5},
                 {"ALDEBARAN", 49.6, 253.4, 0.8}, {"VENUS", 26.0, 272.3, -4.0}, {"POLLUX", 86.0, 137.8, 1.1}};
  plan.best3 = {"JUPITER", "MOON", "ALDEBARAN"};
  plan.best4 = {"JUPITER", "MOON", "SIRIUS", "VENUS"};
  plan.ellipse3 = {2.1, 1.9, 0};
  plan.ellipse4 = {1.9, 1.6, 0};
  const std::string text = plan_text(plan);
  const std::pair<const char*, const char*> marks[] = {{"JUPITER", "3 4"}, {"MOON", "3 4"},
                                                       {"SIRIUS", "  4"},  {"ALDEBARAN", "3"},
                                                       {"VENUS", "  4"},   {"POLLUX", "(too high for a fix)"}};
  for (const auto& [name, mark] : marks) {
    const std::size_t at = text.find("\n" + std::string(name) + " ");
    ASSERT_NE(at, std::string::npos) << name;
    const std::string row = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    EXPECT_TRUE(row.ends_with(std::string("   ") + mark)) << row;
    EXPECT_LE(row.size(), 80u) << row;
  }
  EXPECT_NE(text.find("Best three: JUPITER, MOON, ALDEBARAN\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Best four:  JUPITER, MOON, SIRIUS, VENUS\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace orbfix
