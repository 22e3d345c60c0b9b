// The latitude by Polaris, by the tables ORBFIX computes for the year and
// exactly, on sights built backwards from known latitudes with PyEphem
// (fix/tests/polaris_sights.py writes fix/tests/data/polaris_sights.csv):
// the exact method within 0.1', the tables within 0.3'.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/run_command.hpp"
#include "fix/model/polaris_latitude.hpp"
#include "fix/tests/truth_rows.hpp"

namespace orbfix {
namespace {

TEST(Polaris, TheTablesAndTheExactLatitudeAgainstTheTruth) {
  const precise::PreciseAlmanac almanac;
  int rows = 0;
  const auto built = testing::truth_rows("polaris_sights.csv");
  ASSERT_FALSE(built.empty());
  for (const std::vector<std::string>& f : built) {
    const std::string line = f[0];
    ASSERT_EQ(f.size(), 10u) << line;
    Observation o;
    o.utc = *parse_utc(f[0]);
    o.body = "POLARIS";
    o.hs_deg = std::stod(f[5]);
    o.eye_ft = std::stod(f[6]);
    o.ie_min = std::stod(f[7]);
    o.temp_c = std::stod(f[8]);
    o.pressure_hpa = std::stod(f[9]);
    const double truth = std::stod(f[1]);
    const PolarisLatitude p = polaris_latitude(almanac, o, std::stod(f[3]), std::stod(f[4]));
    ASSERT_TRUE(p.refusal.empty()) << line << ": " << p.refusal;
    EXPECT_NEAR(p.lat_exact, truth, 0.1 / 60) << line;
    EXPECT_NEAR(p.table.lat_n, truth, 0.3 / 60) << line;
    // The tables' corrections are positive, as the almanac's are.
    EXPECT_GT(p.table.a0_min, 0) << line;
    EXPECT_GT(p.table.a1_min, 0) << line;
    EXPECT_GT(p.table.a2_min, 0) << line;
    EXPECT_LT(p.table.a1_min, 1.5) << line;
    EXPECT_LT(p.table.a2_min, 1.5) << line;
    ++rows;
  }
  EXPECT_EQ(rows, 11);
}

// A Polaris sight of the log: the report gives its latitude both ways
// (the fixture's 33.5 N sight, and one south of the line refused).
TEST(Polaris, TheReportGivesALoggedPolarisSightsLatitude) {
  const std::string path = ::testing::TempDir() + "polaris_log.csv";
  std::ofstream(path) << "utc,body,eye_ft,hs,lat_n,lon_w,ie_min,temp_c,pressure_hpa\n"
                         "2007-09-02T20:02:30Z,POLARIS,16,33.17858642,33,118.4,-1.2,15,1020\n"
                         "2007-09-02T20:03:30Z,POLARIS,16,3,-20,118.4,-1.2,15,1020\n";
  std::ostringstream out, err;
  ASSERT_EQ(run_command({"--report", "--log", path, "--all", "--json"}, out, err), 0) << err.str();
  const auto j = nlohmann::json::parse(out.str());
  ASSERT_EQ(j["polaris"].size(), 2u) << out.str();
  EXPECT_EQ(j["polaris"][0]["line"], 2);
  EXPECT_NEAR(j["polaris"][0]["lat_exact"].get<double>(), 33.5, 0.1 / 60);
  EXPECT_NEAR(j["polaris"][0]["lat_table"].get<double>(), 33.5, 0.3 / 60);
  EXPECT_NE(j["polaris"][1]["refusal"].get<std::string>().find(" below the horizon at the DR: no latitude from it"),
            std::string::npos);
  std::ostringstream text, text_err;
  ASSERT_EQ(run_command({"--report", "--log", path, "--all"}, text, text_err), 0);
  EXPECT_NE(text.str().find("Latitude by Polaris:\n  line 2: by the tables 33\u00b029.9'N, exactly 33\u00b030.0'N"),
            std::string::npos)
      << text.str();
  std::remove(path.c_str());
}

// South of the line Polaris is below the horizon: the sight is refused
// with the rule.
TEST(Polaris, BelowTheHorizonAtTheDrIsRefused) {
  const precise::PreciseAlmanac almanac;
  Observation o;
  o.utc = UtcTime{2020, 6, 1, 3, 0, 0};
  o.body = "POLARIS";
  o.hs_deg = 5;
  const PolarisLatitude p = polaris_latitude(almanac, o, -10, 30);
  // PyEphem: Polaris's airless altitude there then -10.4921 degrees, 10°29.5' below.
  EXPECT_NEAR(p.hc_at_dr_deg, -10.4921, 0.01);
  EXPECT_TRUE(p.refusal == "Polaris is 10\u00b029' below the horizon at the DR: no latitude from it" ||
              p.refusal == "Polaris is 10\u00b030' below the horizon at the DR: no latitude from it")
      << p.refusal;
}

// The command: the JSON's keys and figures for a fixture's sight (33.5 N,
// 2007-09-02T20:02:30Z), the text's latitudes, and every value refused.
TEST(Polaris, TheCommandGivesBothLatitudesAndRefusesWhatItCannotUse) {
  const std::vector<std::string> sight{"--polaris",  "2007-09-02T20:02:30Z",
                                       "--dr",       "33,118.4",
                                       "--hs",       "33.17858642",
                                       "--eye",      "16",
                                       "--ie",       "-1.2",
                                       "--temp",     "15",
                                       "--pressure", "1020"};
  std::ostringstream out, err;
  std::vector<std::string> args = sight;
  args.emplace_back("--json");
  ASSERT_EQ(run_command(args, out, err), 0) << err.str();
  const auto j = nlohmann::ordered_json::parse(out.str());
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"schema", "utc", "ho", "lat_table", "lat_exact", "a0", "a1", "a2",
                                            "difference_min", "lha_aries", "working"}));
  EXPECT_NEAR(j["lat_exact"].get<double>(), 33.5, 0.1 / 60);
  EXPECT_NEAR(j["lat_table"].get<double>(), 33.5, 0.3 / 60);
  // Latitude = Ho - 1 deg + a0 + a1 + a2.
  EXPECT_NEAR(
      j["lat_table"].get<double>(),
      j["ho"].get<double>() - 1.0 + (j["a0"].get<double>() + j["a1"].get<double>() + j["a2"].get<double>()) / 60,
      0.0005);
  std::ostringstream text, text_err;
  ASSERT_EQ(run_command(sight, text, text_err), 0);
  for (const char* shown : {"By the Polaris tables for 2007:", "Latitude                         33\u00b029.9'N",
                            "Latitude                         33\u00b030.0'N", "Tables minus exact"}) {
    EXPECT_NE(text.str().find(shown), std::string::npos) << shown << "\n" << text.str();
  }
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--polaris", "2007-09-02T20:02:30Z", "--hs", "33"}, "--polaris wants --dr LAT,LON"},
      {{"--polaris", "2007-09-02T20:02:30Z", "--dr", "33,118"}, "--polaris wants --hs HS"},
      {{"--polaris", "--dr", "33,118", "--hs", "33"}, "--polaris wants a UTC time"},
      {{"--polaris", "2007-09-02T20:02:30Z", "--dr", "33,118", "--hs", "95"}, "--hs \"95\" is not an angle from 0"},
      {{"--polaris", "2007-09-02T20:02:30Z", "--dr", "33,118", "--hs", "33", "--ie", "31"}, "--ie \"31\""},
      {{"--polaris", "2007-09-02T20:02:30Z", "--dr", "33,118", "--hs", "33", "--pressure", "500"}, "--pressure"},
      {{"--polaris", "2007-09-02T20:02:30Z", "--dr", "33,118", "--hs", "33", "--body", "VEGA"},
       "unknown option \"--body\""},
      {{"--polaris", "2007-09-02T20:02:30Z", "--dr", "-20,118", "--hs", "3"},
       " below the horizon at the DR: no latitude"},
  };
  for (const Case& c : cases) {
    std::ostringstream o, e;
    EXPECT_EQ(run_command(c.args, o, e), 2) << c.says;
    EXPECT_NE(e.str().find(c.says), std::string::npos) << e.str();
    EXPECT_TRUE(o.str().empty()) << o.str();
  }
}

}  // namespace
}  // namespace orbfix
