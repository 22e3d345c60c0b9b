// The ranges an observation's figures are taken within, alike in the sight
// log, on the command line and in the messages that refuse them: each end
// taken, a step beyond it refused with the range in its words, an absent
// column read as the log's documented default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fix/almanac/series_almanac.hpp"
#include "fix/command/command_line.hpp"
#include "fix/model/sight_log.hpp"

namespace orbfix {
namespace {

SightLog read_with(const std::string& column, const std::string& value) {
  const SeriesAlmanac a;
  // The height of eye (9 ft) last, unless it is the column read.
  const bool eye = column == "eye_ft";
  const std::string text = "utc,body,limb,hs,lat_n,lon_w," + column + (eye ? "" : ",eye_ft") + "\n" +
                           "1991-06-15T19:30:00Z,SUN,L,30,33.5,118.4," + value + (eye ? "" : ",9") + "\n";
  const SightLogRead r = parse_sight_log(text, "SightLog.csv", a);
  EXPECT_TRUE(r.log.has_value()) << r.error;
  return r.log.value_or(SightLog{});
}

TEST(ObservationLimits, TheLogTakesEachEndAndRefusesAStepBeyond) {
  struct Case {
    const char* column;
    const char* least;
    const char* most;
    const char* beyond;
    const char* message;
  };
  const Case cases[] = {
      {"eye_ft", "0", "1000", "1000.5", "eye_ft \"1000.5\" is not a number from 0 to 1000 feet"},
      {"ie_min", "-30", "30", "-30.1", "ie_min \"-30.1\" is not a number from -30 to 30 minutes"},
      {"temp_c", "-60", "60", "61", "temp_c \"61\" is not a number from -60 to 60 C"},
      {"pressure_hpa", "800", "1100", "799", "pressure_hpa \"799\" is not a number from 800 to 1100 hPa"},
      {"dut1_s", "-0.9", "0.9", "0.95", "dut1_s \"0.95\" is not a number from -0.9 to 0.9 seconds"},
      {"sigma_min", "0.01", "60", "0.005", "sigma_min \"0.005\" is not a number from 0.01 to 60 minutes"},
      {"personal_error_min", "-30", "30", "31", "personal_error_min \"31\" is not a number from -30 to 30 minutes"},
  };
  for (const Case& c : cases) {
    for (const char* end : {c.least, c.most}) {
      const SightLog log = read_with(c.column, end);
      EXPECT_EQ(log.sights.size(), 1u) << c.column << " " << end;
      EXPECT_TRUE(log.problems.empty()) << c.column << " " << end;
    }
    const SightLog log = read_with(c.column, c.beyond);
    EXPECT_TRUE(log.sights.empty()) << c.column;
    ASSERT_EQ(log.problems.size(), 1u) << c.column;
    EXPECT_EQ(log.problems[0], std::string("SightLog.csv line 2: ") + c.message);
  }
}

TEST(ObservationLimits, AnAbsentColumnReadsAsTheLogsDefault) {
  // 10 C and 1010 hPa, UT1 - UTC 0 s, a standard error of 1', no index error.
  const SightLog log = read_with("note", "calm");
  ASSERT_EQ(log.sights.size(), 1u);
  const LoggedSight& s = log.sights[0];
  EXPECT_EQ(s.obs.temp_c, 10.0);
  EXPECT_EQ(s.obs.pressure_hpa, 1010.0);
  EXPECT_EQ(s.obs.dut1_s, 0.0);
  EXPECT_EQ(s.sigma_min, 1.0);
  EXPECT_EQ(s.obs.ie_min, 0.0);
  EXPECT_FALSE(s.dut1_given);
}

TEST(ObservationLimits, TheCommandLineRefusesWhatTheLogRefuses) {
  const std::vector<std::string> polaris{"--polaris", "2007-09-02T20:02:30Z", "--dr", "33,118", "--hs", "33"};
  struct Case {
    std::vector<std::string> extra;
    const char* error;
  };
  const Case cases[] = {
      {{"--eye", "1000.5"}, "--eye \"1000.5\" is not a height of eye of 0 to 1000 feet"},
      {{"--ie", "-30.1"}, "--ie \"-30.1\" is not a number from -30 to 30 minutes (on the arc positive)"},
      {{"--temp", "61"}, "--temp \"61\" is not a number from -60 to 60 C"},
      {{"--pressure", "799"}, "--pressure \"799\" is not a number from 800 to 1100 hPa"},
      {{"--dut1", "0.95"}, "DUT1 0.95 s is beyond 0.9 s (UT1 - UTC is kept within it)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = polaris;
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const ParsedCommand p = parse_command_line(args);
    EXPECT_FALSE(p.command.has_value()) << c.error;
    EXPECT_NE(p.error.find(c.error), std::string::npos) << p.error;
  }
  std::vector<std::string> args = polaris;
  args.insert(args.end(), {"--eye", "1000", "--ie", "-30", "--temp", "-60", "--pressure", "1100", "--dut1", "-0.9"});
  const ParsedCommand p = parse_command_line(args);
  ASSERT_TRUE(p.command.has_value()) << p.error;
  EXPECT_EQ(p.command->eye_ft, 1000.0);
  EXPECT_EQ(p.command->pressure_hpa, 1100.0);
  EXPECT_EQ(p.command->dut1_s, -0.9);
}

}  // namespace
}  // namespace orbfix
