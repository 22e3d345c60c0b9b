// N's form as data, answered without a console: each question's check
// refuses what the log's reader would, the previous sight's values are kept
// by an empty answer (its DR carried along the run), a time alone is the
// instant nearest the previous sight's, and the answers build the sight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fix/almanac/almanac_factory.hpp"
#include "fix/screen/sight_form.hpp"
#include "fix/tests/fix_fixture.hpp"

namespace orbfix::testing {
namespace {

// The answers given in turn, as the session asks the questions (those left
// out skipped): an answer refused is followed by the next one to the same
// question. The refusals, in order.
std::vector<std::string> answer(SightForm& form, const std::vector<std::string>& answers) {
  std::vector<std::string> refusals;
  std::size_t next = 0;
  for (const EntryQuestion& q : form.questions) {
    if (q.left_out && q.left_out()) continue;
    for (;;) {
      EXPECT_LT(next, answers.size()) << "more questions than answers: " << q.prompt();
      if (next >= answers.size()) return refusals;
      const std::string& a = answers[next++];
      const std::string why = q.check(a);
      if (why.empty()) {
        q.take(a);
        break;
      }
      refusals.push_back(why);
    }
  }
  EXPECT_EQ(next, answers.size()) << "answers left over";
  return refusals;
}

TEST(SightForm, TheFirstSightOfALogIsCheckedEntryByEntry) {
  const auto almanac = make_almanac(default_almanac_name());
  SightForm form(*almanac, nullptr, std::nullopt, std::nullopt);
  const std::vector<std::string> refusals =
      answer(form, {"1991-06-15T03:35:00Z", "NOSUCH", "sirius", "1001", "9", "31 on", "1.5 off", "-61", "25", "790",
                    "1013", "95", "39 34.6", "", "33 42.0 N", "118 06.0 W"});
  EXPECT_EQ(refusals, (std::vector<std::string>{
                          "\"NOSUCH\" is not in the almanac's catalogue",
                          "\"1001\" is not a height from 0 to 1000 feet, A or B",
                          "\"31 on\" is not an index error such as 2.0 on, 1.5 off or -1.5 (off), within 30'",
                          "\"-61\" is not a temperature from -60 to 60 \xF8"
                          "C",
                          "\"790\" is not a pressure from 800 to 1100 hPa",
                          "\"95\" is not an altitude from 0 to 90 degrees",
                          "The DR is needed: there is no earlier sight",
                      }));
  const LoggedSight s = form.sight();
  EXPECT_EQ(format_utc(s.obs.utc), "1991-06-15T03:35:00Z");
  EXPECT_EQ(s.obs.body, "SIRIUS");
  EXPECT_EQ(s.obs.limb, 0);
  EXPECT_EQ(s.obs.eye_ft, 9.0);
  EXPECT_EQ(s.obs.ie_min, -1.5);  // off the arc
  EXPECT_EQ(s.obs.temp_c, 25.0);
  EXPECT_EQ(s.obs.pressure_hpa, 1013.0);
  EXPECT_NEAR(s.obs.hs_deg, 39 + 34.6 / 60, 1e-12);
  EXPECT_EQ(form.hs_as_typed(), "39:34.6");
  EXPECT_NEAR(s.lat_n, 33.7, 1e-12);
  EXPECT_NEAR(s.lon_w, 118.1, 1e-12);
}

// The previous sight at 23:58 on a run due north at 60 kn: 00:02 is four
// minutes later on the next day, and its DR 4 nm north (4' of latitude; the
// ellipsoid's meridian minute near 34 N is 0.2 % short of a mile). Its
// conditions are kept by empty answers; the Sun asks for its limb.
TEST(SightForm, TheNextSightKeepsThePreviousOnesAndCrossesMidnight) {
  const auto almanac = make_almanac(default_almanac_name());
  LoggedSight previous;
  previous.obs.body = "VEGA";
  previous.obs.utc = UtcTime{1991, 6, 15, 23, 58, 0};
  previous.obs.eye_ft = 12;
  previous.obs.ie_min = 2.0;
  previous.obs.temp_c = 18;
  previous.obs.pressure_hpa = 1002;
  previous.lat_n = 33.5;
  previous.lon_w = 118.4;
  SightForm form(*almanac, &previous, 0.0, 60.0);
  std::string told;
  form.on_other_date = [&told](const std::string& note) { told = note; };
  EXPECT_EQ(answer(form, {"00:02", "sun", "X", "l", "", "", "", "", "41.58", "", ""}),
            std::vector<std::string>{"\"X\" is not L or U"});
  EXPECT_EQ(told, "Taken as 1991-06-16 00:02:00 UTC, the previous sight on 1991-06-15");
  const LoggedSight s = form.sight();
  EXPECT_EQ(format_utc(s.obs.utc), "1991-06-16T00:02:00Z");
  EXPECT_EQ(s.obs.limb, 'L');
  EXPECT_EQ(s.obs.eye_ft, 12.0);
  EXPECT_EQ(s.obs.ie_min, 2.0);
  EXPECT_EQ(s.obs.temp_c, 18.0);
  EXPECT_EQ(s.obs.pressure_hpa, 1002.0);
  EXPECT_EQ(form.hs_as_typed(), "41.58");
  EXPECT_NEAR(s.lat_n, 33.5 + 4.0 / 60, 0.002 * 4.0 / 60 + 1e-6);
  EXPECT_NEAR(s.lon_w, 118.4, 1e-9);
}

// An unknown body by compass, 250 C with the variation 12 W and the
// deviation 2 E: true 240, logged as true.
TEST(SightForm, AnUnknownBodysCompassBearingIsLoggedTrue) {
  const auto almanac = make_almanac(default_almanac_name());
  SightForm form(*almanac, nullptr, std::nullopt, std::nullopt);
  EXPECT_EQ(answer(form, {"1991-06-15T03:35:00Z", "?", "250 X", "250 C", "12 W", "2 E", "9", "", "", "", "45", "33.5",
                          "118.4"}),
            std::vector<std::string>{"\"250 X\" is not a bearing such as 250 T (true) or 250 C (compass), 0 to 360"});
  const LoggedSight s = form.sight();
  EXPECT_EQ(s.obs.body, "?");
  ASSERT_TRUE(s.bearing_deg);
  EXPECT_NEAR(*s.bearing_deg, 240.0, 1e-9);
  EXPECT_TRUE(s.bearing_true);
}

}  // namespace
}  // namespace orbfix::testing
