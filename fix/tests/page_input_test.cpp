// Bad input to the page and the planner: a message and status 2, never a
// figure; and the moments the command line takes.
#include <gtest/gtest.h>

#include <sstream>

#include "fix/command/run_command.hpp"
#include "fix/model/date_and_moment.hpp"

namespace orbfix {
namespace {

struct BadInput {
  std::vector<std::string> args;
  const char* message;  // part of what standard error says
};

TEST(PagePlanInput, RefusedWithAMessageAndStatusTwo) {
  const BadInput cases[] = {
      {{"--page"}, "wants a DATE"},
      {{"--page", "2024-02-30"}, "is not a date"},
      {{"--page", "21/06/2024"}, "is not a date"},
      {{"--page", "2101-01-01"}, "1900 to 2100"},
      {{"--page", "1899-12-31"}, "1900 to 2100"},
      {{"--page", "2024-06-21", "--lat", "90.5"}, "\"90.5\" is not a latitude from 90\u00b0S to 90\u00b0N"},
      {{"--page", "2024-06-21", "--lat", "north"}, "\"north\" is not a latitude: write 40.3333, 40:20.0"},
      {{"--page", "2024-06-21", "--lat"}, "wants a value"},
      {{"--page", "2024-06-21", "--dut1", "-0.95"}, "beyond 0.9"},
      {{"--page", "2024-06-21", "--moon"}, "unknown option \"--moon\""},
      {{"--page", "2024-06-21", "noon"}, "--page takes one DATE"},
      // One parser for every command: an option of another command, two
      // commands, an option given twice.
      {{"--page", "2024-06-21", "--log", "SightLog.csv"}, "unknown option \"--log\""},
      {{"--plan", "--dr", "40,70", "--lat", "40"}, "unknown option \"--lat\""},
      {{"--page", "2024-06-21", "--plan", "--dr", "40,70"}, "give one command"},
      {{"--page", "2024-06-21", "--json", "--json"}, "--json is given twice"},
      {{"--page", "2024-06-21", "--lat", "10", "--lat", "20"}, "--lat is given twice"},
      {{"--plan", "2024-06-21T20:00Z"}, "--dr LAT,LON"},
      {{"--plan", "2024-06-21T20:00Z", "--dr", "-91,10"}, "\"-91\" is not a latitude from 90\u00b0S to 90\u00b0N"},
      {{"--plan", "2024-06-21T20:00Z", "--dr", "40,181"}, "\"181\" is not a longitude from 180\u00b0E to 180\u00b0W"},
      {{"--plan", "2024-06-21T20:00Z", "--dr", "40"}, "LAT,LON"},
      {{"--plan", "2024-06-21T20:00Z", "--dr", "40 20E,70"}, "E does not name the side of a latitude"},
      {{"--plan", "2024-06-21T24:00Z", "--dr", "40,70"}, "is not a UTC time"},
      {{"--plan", "2150-06-21T20:00Z", "--dr", "40,70"}, "1900 to 2100"},
      {{"--plan", "2024-06-21T20:00Z", "--dr", "40,70", "--dut1", "2"}, "beyond 0.9"},
      {{"--plan", "--after", "2024-06-21T00:00Z", "--dr", "89,0"}, "no twilight for sights"},
  };
  for (const BadInput& c : cases) {
    std::ostringstream out, err;
    const int status = run_command(c.args, out, err);
    EXPECT_EQ(status, 2) << c.args.back();
    EXPECT_EQ(out.str(), "") << c.args.back();
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

TEST(PagePlanInput, GoodCommandsPrintAndEndWithStatusZero) {
  std::ostringstream out, err;
  EXPECT_EQ(run_command({"--page", "2024-06-21", "--lat", "-33.9", "--json"}, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("\"lat\": -33.9"), std::string::npos);
  out.str("");
  EXPECT_EQ(run_command({"--plan", "2024-06-21T20:00Z", "--dr", "40,70", "--dut1", "0.3"}, out, err), 0);
  EXPECT_NE(out.str().find("Best three: "), std::string::npos);
  EXPECT_EQ(err.str(), "");
}

TEST(PagePlanInput, MomentsAsTyped) {
  const auto t = parse_plan_moment("2024-06-21T20:31:05.5Z");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->hour, 20);
  EXPECT_EQ(t->minute, 31);
  EXPECT_DOUBLE_EQ(t->second, 5.5);
  EXPECT_TRUE(parse_plan_moment("2024-06-21 20:31"));
  EXPECT_TRUE(parse_plan_moment("2024-06-21"));
  for (const char* bad : {"2024-06-21T20", "2024-06-21T20:60", "2024-06-21T20:31:60", "2024-06-21T20:31:05.",
                          "2023-02-29T00:00Z", "2024-6-21T20:31Z", "2024-06-21T20:31ZZ"}) {
    EXPECT_FALSE(parse_plan_moment(bad)) << bad;
  }
  // Across a month's and a year's end, a leap day included.
  EXPECT_EQ(format_utc(whole_second(add_seconds(UtcTime{2024, 2, 28, 23, 30, 0}, 3600.0))), "2024-02-29T00:30:00Z");
  EXPECT_EQ(format_utc(whole_second(add_seconds(UtcTime{2023, 12, 31, 12, 0, 0}, 36 * 3600.0))),
            "2024-01-02T00:00:00Z");
  EXPECT_DOUBLE_EQ(seconds_between(UtcTime{2024, 2, 28, 0, 0, 0}, UtcTime{2024, 3, 1, 6, 0, 0}) / 3600.0, 54.0);
}

}  // namespace
}  // namespace orbfix
