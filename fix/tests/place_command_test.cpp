// ORBFIX --place as a command: one body, several bodies and times, places
// read from standard input, and moments outside the almanac refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "fix/tests/command_fixture.hpp"

namespace orbfix::testing {
namespace {

TEST_F(Command, PlaceOfABody) {
  const Ran r = ran({"--place", "sirius", "1991-06-15T03:30:00Z", "--json"});
  ASSERT_EQ(r.status, 0);
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["body"], "SIRIUS");
  EXPECT_EQ(j["hp"], 0.0);
  EXPECT_EQ(j["sd"], 0.0);
  // PyEphem's apparent place of Sirius then: Dec -16.7043, GHA 214.2337 (the
  // series within a few minutes of arc).
  EXPECT_NEAR(j["dec"].get<double>(), -16.7043, 0.05);
  EXPECT_NEAR(j["gha"].get<double>(), 214.2337, 0.05);
  EXPECT_EQ(ran({"--place", "vulcan", "1991-06-15T03:30:00Z"}).status, 2);
  EXPECT_FALSE(j.contains("phase_offset_min"));
}

// Venus at the centre of light by default, its disc's centre with --disc,
// the offset between them in the JSON; the series almanac gives the disc's
// centre and no offset.
TEST_F(Command, VenusCentreOfLightAndDisc) {
  const auto venus = [](std::vector<std::string> extra) {
    std::vector<std::string> args{"--place", "VENUS", "2025-04-01T23:00:00Z", "--json"};
    args.insert(args.end(), extra.begin(), extra.end());
    const Ran r = ran(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
  };
  const auto light = venus({}), disc = venus({"--disc"}), series = venus({"--almanac", "series"});
  // The Nautical Almanac 2025 prints GHA 181 01.1' then.
  EXPECT_NEAR(light["gha"].get<double>(), 181.0 + 1.1 / 60.0, 0.05 / 60.0);
  EXPECT_GT(disc["gha"].get<double>() - light["gha"].get<double>(), 0.3 / 60.0);
  EXPECT_NEAR(light["phase_offset_min"].get<double>(), 0.40, 0.02);
  EXPECT_EQ(disc["phase_offset_min"], light["phase_offset_min"]);
  EXPECT_EQ(series["phase_offset_min"], 0.0);
}

std::vector<nlohmann::json> json_lines(const std::string& text) {
  std::vector<nlohmann::json> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// Several places in one run: each body at each time, UTC by UTC, one JSON
// object a line; each the place a single --place gives.
TEST_F(Command, PlacesOfSeveralBodiesAndTimes) {
  const Ran r = ran({"--place", "sun,Kaus Australis", "2025-04-01T23:00:00Z", "2025-04-02T00:00:00Z", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto places = json_lines(r.out);
  ASSERT_EQ(places.size(), 4u);
  const char* order[][2] = {{"SUN", "2025-04-01T23:00:00Z"},
                            {"KAUS AUSTRALIS", "2025-04-01T23:00:00Z"},
                            {"SUN", "2025-04-02T00:00:00Z"},
                            {"KAUS AUSTRALIS", "2025-04-02T00:00:00Z"}};
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i]["body"], order[i][0]);
    EXPECT_EQ(places[i]["utc"], order[i][1]);
    const Ran one = ran({"--place", order[i][0], order[i][1], "--json"});
    EXPECT_EQ(places[i], nlohmann::json::parse(one.out));
  }
  // In text, one line a place.
  const Ran text = ran({"--place", "SUN", "2025-04-01T23:00:00Z", "2025-04-02T00:00:00Z"});
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 2) << text.out;
  EXPECT_EQ(text.out.rfind("SUN  2025-04-02T00:00:00Z  GHA ", 0), std::string::npos);
  EXPECT_NE(text.out.find("\nSUN  2025-04-02T00:00:00Z  GHA "), std::string::npos) << text.out;
  EXPECT_EQ(ran({"--place", "SUN", "--json"}).status, 2);
  EXPECT_EQ(ran({"--place", "SUN", "2025-04-01T23:00:00Z", "noon"}).status, 2);
}

// --place - reads "BODY UTC" lines (the body may hold blanks; blank lines
// are passed over) and answers them in their order; at a line it cannot
// answer it stops, naming the line, the places before it given.
TEST_F(Command, PlacesReadFromStandardInput) {
  std::istringstream in(
      "Rigil Kentaurus 2025-04-01T23:00:00Z\n\n  venus   2025-04-01T23:00:00Z \nSUN 2000-01-01T00:00:00Z\n");
  std::ostringstream out, err;
  ASSERT_EQ(orbfix::run_command({"--place", "-", "--json", "--disc"}, out, err, in), 0) << err.str();
  const auto places = json_lines(out.str());
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0]["body"], "RIGEL KENTAURUS");
  EXPECT_EQ(places[1]["body"], "VENUS");
  EXPECT_EQ(places[2]["body"], "SUN");
  const Ran disc = ran({"--place", "VENUS", "2025-04-01T23:00:00Z", "--json", "--disc"});
  EXPECT_EQ(places[1], nlohmann::json::parse(disc.out));

  std::istringstream bad("SUN 2025-04-01T23:00:00Z\nVULCAN 2025-04-01T23:00:00Z\nSUN 2025-04-02T00:00:00Z\n");
  std::ostringstream out2, err2;
  EXPECT_EQ(orbfix::run_command({"--place", "-"}, out2, err2, bad), 2);
  const std::string answered = out2.str();
  EXPECT_EQ(std::count(answered.begin(), answered.end(), '\n'), 1) << answered;
  EXPECT_NE(err2.str().find("line 2"), std::string::npos) << err2.str();
  std::istringstream no_time("SUN\n");
  std::ostringstream out3, err3;
  EXPECT_EQ(orbfix::run_command({"--place", "-"}, out3, err3, no_time), 2);
  EXPECT_NE(err3.str().find("line 1"), std::string::npos) << err3.str();
}

// --place - reads CR-only line ends as line ends, stops at a line past
// 4 KiB without reading it whole, and quotes what it refuses to 40
// characters with control bytes escaped, so nothing raw reaches a terminal.
TEST_F(Command, PlacesFromStandardInputAreBoundedAndQuotedSafely) {
  const struct {
    const char* name;
    std::string input;
    int status;
    std::size_t places;
    std::string err;
  } cases[] = {
      {"CR-only line ends", "SUN 2025-04-01T23:00:00Z\rVEGA 2025-04-01T23:00:00Z\r\rMARS 2025-04-01T23:00:00Z", 0, 3,
       ""},
      {"a line at the limit", std::string(4096 - 24, ' ') + "SUN 2025-04-01T23:00:00Z", 0, 1, ""},
      {"a line past the limit", "SUN 2025-04-01T23:00:00Z\n" + std::string(5000, 'A') + "\n", 2, 1,
       "ORBFIX: line 2: longer than 4096 bytes: \"" + std::string(40, 'A') + "...\"\n"},
      {"control bytes", std::string("\x1b[2J\0\x07 SUN\n", 10), 2, 0,
       "ORBFIX: line 1: \"\\x1b[2J\\x00\\x07 SUN\" is not a body and a time (YYYY-MM-DDTHH:MM:SSZ)\n"},
      {"a body with an escape", "S\x1bUN 2025-04-01T23:00:00Z\n", 2, 0,
       "ORBFIX: line 1: body \"S\\x1bUN\" is not in the catalogue\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    std::ostringstream out, err;
    EXPECT_EQ(orbfix::run_command({"--place", "-"}, out, err, in), c.status) << err.str();
    const std::string text = out.str();
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), c.places) << text;
    EXPECT_EQ(err.str(), c.err);
  }
}

// Both almanacs refuse a moment outside 1900..2100, on the command line and
// on a line of the log, and a UT1 - UTC beyond 0.9 s.
TEST_F(Command, MomentsOutsideTheAlmanacAreRefused) {
  for (const char* almanac : {"precise", "series"}) {
    const Ran r = ran({"--place", "SUN", "1850-06-15T12:00:00Z", "--almanac", almanac});
    EXPECT_EQ(r.status, 2) << almanac;
    EXPECT_NE(r.err.find("1900 to 2100"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  std::ofstream(dir_ / "old.csv") << "utc,body,limb,eye_ft,hs,lat_n,lon_w,dut1_s\n"
                                  << "1850-06-15T05:00:00Z,VEGA,,9,30,20,40,\n"
                                  << "1991-06-15T05:00:00Z,VEGA,,9,30,20,40,\n";
  const Ran r = ran({"--report", "--log", (dir_ / "old.csv").string(), "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  ASSERT_EQ(j["sights"].size(), 1u);
  EXPECT_EQ(j["sights"][0]["line"], 3);
  EXPECT_NE(j["warnings"].dump().find("line 2"), std::string::npos) << j["warnings"].dump();
  EXPECT_EQ(j["almanac"], "precise");

  // The fix time: within the almanac's years and a day of a sight used.
  const struct {
    const char* at;
    int status;
    const char* reason;
  } times[] = {
      {"1000-01-01T00:00:00Z", 2, "--at: the fix time: the almanac covers the years 1900 to 2100 only; 1000"},
      {"1991-06-16T05:02:01Z", 2,
       "--at: the fix time 1991-06-16T05:02:01Z is more than 24 hours from every sight used"},
      {"1991-06-16T05:02:00Z", 0, ""},
  };
  for (const auto& t : times) {
    const Ran at = ran({"--report", "--log", log_, "--course", "0", "--speed", "6", "--at", t.at});
    EXPECT_EQ(at.status, t.status) << t.at << ": " << at.err;
    EXPECT_NE(at.err.find(t.reason), std::string::npos) << at.err;
  }
}
}  // namespace
}  // namespace orbfix::testing
