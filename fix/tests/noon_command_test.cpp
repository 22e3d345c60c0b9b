// The noon command's refusals; its figures are checked against sights built
// backwards from a known track (noon_oracle.py).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fix/command/run_command.hpp"

namespace orbfix {
namespace {

TEST(NoonCommand, RefusesWhatItCannotUse) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--noon", "2023-03-15"}, "a DATE and --dr LAT,LON together"},
      {{"--noon", "--dr", "38,25"}, "a DATE and --dr LAT,LON together"},
      {{"--noon", "2023-02-30", "--dr", "38,25"}, "is not a date"},
      {{"--noon", "2023-03-15", "--dr", "38,25", "--course", "45"}, "--course and --speed go together"},
      {{"--noon", "2023-03-15", "--dr", "95,25"}, "\"95\" is not a latitude from 90\u00b0S to 90\u00b0N"},
      {{"--noon", "1850-03-15", "--dr", "38,25"}, "1900 to 2100"},
      {{"--noon", "--log", "no-such-log.csv"}, "no-such-log.csv"},
      {{"--noon", "2023-03-15", "--dr", "38,25", "--bearing", "9"}, "unknown option \"--bearing\""},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(run_command(c.args, out, err), 2) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().empty());
  }
}

// In the polar night the Sun is below the horizon at noon: no noon
// latitude, and the warning says why. At 80°N 015°W on 2021-12-21, PyEphem
// puts the transit at 12:58:10 with the Sun at -13.440° (13°26' below).
TEST(NoonCommand, TheSunBelowTheHorizonAtNoonGivesNoLatitude) {
  std::ostringstream out, err;
  ASSERT_EQ(run_command({"--noon", "2021-12-21", "--dr", "80,15", "--json"}, out, err), 0) << err.str();
  const nlohmann::json j = nlohmann::json::parse(out.str());
  EXPECT_TRUE(j["lat_n"].is_null());
  ASSERT_EQ(j["warnings"].size(), 1u);
  EXPECT_EQ(j["warnings"][0], "the Sun is 13\u00b026' below the horizon at noon at the DR: there is no noon sight");
  EXPECT_EQ(j["lan_utc"], "2021-12-21T12:58:10Z");
}

// The meridian altitude's working names the index error as the sight's
// working does, its correction signed as applied; no words for none.
TEST(NoonCommand, TheWorkingNamesTheIndexErrorAsTheSightsDoes) {
  struct Case {
    const char* ie_min;
    const char* says;
  };
  const Case cases[] = {
      {"", "    IE +0.0'  dip "},
      {"-1.0", "    IE 1.0' off the arc, +1.0'  dip "},
      {"2.0", "    IE 2.0' on the arc, -2.0'  dip "},
  };
  std::ifstream in(std::string(ORBFIX_TRUTH_DATA) + "/noon_series.csv");
  for (const Case& c : cases) {
    in.clear();
    in.seekg(0);
    std::string log;
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("#")) continue;
      log += line + (line.starts_with("utc,") ? ",ie_min" : std::string(",") + c.ie_min) + "\n";
    }
    const std::string path = ::testing::TempDir() + "noon_ie.csv";
    std::ofstream(path) << log;
    std::ostringstream out, err;
    ASSERT_EQ(run_command({"--noon", "--log", path}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
  }
}

}  // namespace
}  // namespace orbfix
