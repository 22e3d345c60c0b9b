// The time from a lunar distance, on distances built backwards from a known
// truth with PyEphem (fix/tests/lunar_sights.py writes
// fix/tests/data/lunar_sights.csv): the cleared distance within 0.1' of
// the geocentric one, the UTC within 15 s, the watch 42 s slow; with the
// altitudes computed at the DR and with them observed.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/run_command.hpp"
#include "fix/days_work/lunar_distance.hpp"
#include "fix/tests/truth_rows.hpp"

namespace orbfix {
namespace {

TEST(Lunar, ClearedDistanceAndTimeAgainstTheTruth) {
  const precise::PreciseAlmanac almanac;
  int rows = 0;
  const auto built = testing::truth_rows("lunar_sights.csv");
  ASSERT_FALSE(built.empty());
  for (const std::vector<std::string>& f : built) {
    const std::string line = f[0];
    ASSERT_EQ(f.size(), 14u) << line;
    LunarObservation o;
    o.watch_time = *parse_utc(f[1]);
    o.lat_n = std::stod(f[2]);
    o.lon_w = std::stod(f[3]);
    o.body = f[4];
    o.far_limb = f[5] == "far";
    o.distance_deg = std::stod(f[6]);
    o.ie_min = std::stod(f[7]);
    o.temp_c = std::stod(f[8]);
    o.pressure_hpa = std::stod(f[9]);
    for (const bool observed : {false, true}) {
      if (observed) {
        o.moon_hs_deg = std::stod(f[11]);
        o.body_hs_deg = std::stod(f[12]);
        o.eye_ft = std::stod(f[13]);
      }
      const LunarResult r = clear_lunar(almanac, o);
      ASSERT_TRUE(r.clearing) << line << ": " << r.refusal;
      const LunarClearing& c = *r.clearing;
      EXPECT_EQ(c.altitudes_observed, observed);
      EXPECT_NEAR(c.cleared_distance_deg, std::stod(f[10]), 0.1 / 60) << line << " observed " << observed;
      EXPECT_NEAR(seconds_between(*parse_utc(f[0]), c.utc_found), 0.0, 15.0) << line << " observed " << observed;
      EXPECT_NEAR(c.watch_error_s, -42.0, 15.0) << line;
    }
    ++rows;
  }
  EXPECT_EQ(rows, 7);
}

// The command: the fixture's Regulus distance (true 00:15:00 UTC, the
// watch 42 s slow), its JSON and text, and every value refused.
TEST(Lunar, TheCommandGivesTheTimeAndRefusesWhatItCannotUse) {
  const std::vector<std::string> lunar{"--lunar",    "1983-03-22T00:14:18Z",
                                       "--dr",       "35,15",
                                       "--body",     "regulus",
                                       "--distance", "61.00489574",
                                       "--limb",     "far",
                                       "--ie",       "0.8",
                                       "--temp",     "12",
                                       "--pressure", "1015"};
  std::ostringstream out, err;
  std::vector<std::string> args = lunar;
  args.emplace_back("--json");
  ASSERT_EQ(run_command(args, out, err), 0) << err.str();
  const auto j = nlohmann::ordered_json::parse(out.str());
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"schema", "utc_found", "watch_error_s", "cleared_distance", "text", "working"}));
  EXPECT_NEAR(seconds_between(UtcTime{1983, 3, 22, 0, 15, 0}, *parse_utc(j["utc_found"].get<std::string>())), 0, 15);
  EXPECT_NEAR(j["watch_error_s"].get<double>(), -42, 15);
  EXPECT_NEAR(j["cleared_distance"].get<double>(), 59.95836636, 0.1 / 60);
  EXPECT_NE(j["text"].get<std::string>().find(" s slow"), std::string::npos) << j["text"];
  std::ostringstream text, text_err;
  ASSERT_EQ(run_command(lunar, text, text_err), 0);
  for (const char* shown : {"Moon's semi-diameter", "refraction's flattening along the arc", "parallax (WGS84)",
                            "Cleared (geocentric) distance", "the lunar gives 00:1"}) {
    EXPECT_NE(text.str().find(shown), std::string::npos) << shown << "\n" << text.str();
  }
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const std::vector<std::string> at{"--lunar", "1983-03-22T00:14:18Z", "--dr", "35,15"};
  const auto with = [&at](std::vector<std::string> more) {
    std::vector<std::string> a = at;
    a.insert(a.end(), more.begin(), more.end());
    return a;
  };
  const Case cases[] = {
      {with({"--distance", "61", "--limb", "far"}), "--lunar wants --body BODY"},
      {with({"--body", "REGULUS", "--limb", "far"}), "--lunar wants --distance ANGLE"},
      {with({"--body", "REGULUS", "--distance", "61"}), "--lunar wants --limb near|far"},
      {with({"--body", "REGULUS", "--distance", "61", "--limb", "left"}), "--limb \"left\" is not near or far"},
      {with({"--body", "REGULUS", "--distance", "200", "--limb", "far"}), "--distance \"200\" is not an angle"},
      {with({"--body", "REGULUS", "--distance", "61", "--limb", "far", "--moon-hs", "20"}),
       "--moon-hs and --body-hs go together"},
      {with({"--body", "REGULUX", "--distance", "61", "--limb", "far"}), "not in the catalogue"},
      {with({"--body", "MOON", "--distance", "61", "--limb", "far"}), "not to the Moon itself"},
      {with({"--body", "REGULUS", "--distance", "61", "--limb", "far", "--moon-hs", "2", "--body-hs", "40"}),
       "the Moon is at"},
      {{"--lunar", "--dr", "35,15", "--body", "REGULUS", "--distance", "61", "--limb", "far"}, "wants a UTC time"},
  };
  for (const Case& c : cases) {
    std::ostringstream o, e;
    EXPECT_EQ(run_command(c.args, o, e), 2) << c.says;
    EXPECT_NE(e.str().find(c.says), std::string::npos) << c.says << ": " << e.str();
    EXPECT_TRUE(o.str().empty()) << o.str();
  }
}

}  // namespace
}  // namespace orbfix
