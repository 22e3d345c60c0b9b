// ORBFIX as a command: the values checked, the exit statuses, the text and
// JSON reports of a log, and the real executable's status.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fix/tests/command_fixture.hpp"
#include "fix/tests/sheet_reader.hpp"

namespace orbfix::testing {
namespace {

// --dut1 reads alike in every command: a signed decimal within 0.9 s, no
// exponent, no second sign.
TEST_F(Command, Dut1IsReadAlikeByEveryCommand) {
  const std::vector<std::vector<std::string>> commands{{"--report", "--log", log_},
                                                       {"--place", "SUN", "2000-01-01T00:00:00Z"},
                                                       {"--page", "2024-06-21"},
                                                       {"--plan", "2024-06-21T20:00Z", "--dr", "40,70"}};
  const struct {
    const char* value;
    const char* refusal;  // empty when taken
  } values[] = {{"+0.3", ""},
                {"-0.9", ""},
                {"0.95", "DUT1 0.95 s is beyond 0.9 s"},
                {"3e-1", "DUT1 \"3e-1\" is not a number of seconds"},
                {"+-0.3", "is not a number"},
                {"nan", "is not a number"}};
  for (const auto& command : commands) {
    for (const auto& v : values) {
      std::vector<std::string> args = command;
      args.insert(args.end(), {"--dut1", v.value});
      const Ran r = ran(args);
      if (*v.refusal == 0) {
        EXPECT_EQ(r.status, 0) << args[0] << " " << v.value << r.err;
      } else {
        EXPECT_EQ(r.status, 2) << args[0] << " " << v.value;
        EXPECT_NE(r.err.find(v.refusal), std::string::npos) << r.err;
      }
    }
  }
}

TEST_F(Command, BadValuesGiveOneLineTheHintAndStatus2) {
  const std::vector<std::vector<std::string>> cases{
      {"--report", "--course", "400", "--speed", "5"},
      {"--report", "--course", "90", "--speed", "-3"},
      {"--report", "--course", "90"},
      {"--report", "--sights", "9-2"},
      {"--report", "--sights", "3,,5"},
      {"--report", "--sights", "0"},
      {"--report", "--last", "0"},
      {"--report", "--last", "2", "--sights", "3"},
      {"--report", "--at", "yesterday"},
      {"--report", "--almanac", "best"},
      {"--report", "--frobnicate"},
      {"--report", "--dut1", "1.5"},
      {"--place", "sun", "2000-01-01T00:00:00Z", "--dut1", "x"},
      {"--report", "--log"},
      {"--report", "--json", "--json"},
      {"--place", "SUN"},
      {"--place", "SUN", "noon"},
      {"--report", "--course", "nan", "--speed", "5"},
      {"--reprot"},
      {"--help", "extra"},
      {"--version", "extra"},
      {"--report", "--gpx", ""},
      {"--report", "--nmea-udp", "chartplotter"},
      {"--report", "--nmea-udp", "127.0.0.1:0"},
      {"--report", "--nmea", "--json"},
      {"--report", "--nmea", "--nmea-udp", "127.0.0.1:10110"},
      {"--report", "--every", "1"},
      {"--report", "--nmea-udp", "127.0.0.1:10110", "--every", "0"},
      {"--report", "--nmea-udp", "127.0.0.1:10110", "--every", "3601"},
      {"--report", "--nmea-udp", "127.0.0.1:10110", "--every", "often"},
      {"--place", "SUN", "2000-01-01T00:00:00Z", "--nmea"},
  };
  for (const auto& args : cases) {
    const Ran r = ran(args);
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_EQ(r.status, 2) << joined;
    EXPECT_EQ(r.err.rfind("ORBFIX: ", 0), 0u) << joined << r.err;
    // One line of reason and the hint, not the whole usage.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << joined << r.err;
    EXPECT_TRUE(r.err.ends_with("\ntry ORBFIX --help\n")) << joined << r.err;
    EXPECT_EQ(r.out, "") << joined;
  }
}

TEST_F(Command, LogsThatCannotBeUsedGiveOneLineAndStatus2) {
  std::ofstream(dir_ / "bad_header.csv") << "time,star\n1,2\n";
  std::ofstream(dir_ / "no_usable.csv") << "utc,body,limb,eye_ft,hs,lat_n,lon_w\nyesterday,SUN,L,9,30,1,1\n";
  for (const char* name : {"missing.csv", "bad_header.csv", "no_usable.csv"}) {
    const Ran r = ran({"--report", "--log", (dir_ / name).string()});
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << name << ": " << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// Every JSON output says which layout it is: "schema": 1, on every line of
// the one-object-a-line outputs.
TEST_F(Command, EveryJsonOutputCarriesItsSchema) {
  const std::vector<std::vector<std::string>> commands{
      {"--report", "--log", log_, "--almanac", "series", "--json"},
      {"--place", "SUN,SIRIUS", "2024-09-22T19:47:00Z", "--json"},
      {"--page", "2024-09-22", "--json"},
      {"--plan", "2024-09-22T19:00:00Z", "--dr", "36,15", "--json"},
      {"--noon", "2024-09-22", "--dr", "36,15", "--json"},
      {"--compass", "2024-09-22T19:47:00Z", "--dr", "36,15", "--bearing", "250", "--body", "SIRIUS", "--json"},
      {"--amplitude", "2024-09-22T18:00:00Z", "--dr", "36,15", "--bearing", "270", "--json"},
  };
  for (const auto& args : commands) {
    const Ran r = ran(args);
    ASSERT_EQ(r.status, 0) << args.front() << ": " << r.err;
    std::istringstream lines(r.out);
    const bool one_a_line = args.front() == "--place";
    std::string text = one_a_line ? "" : r.out;
    int objects = 0;
    while (one_a_line ? static_cast<bool>(std::getline(lines, text)) : objects == 0) {
      const auto j = nlohmann::json::parse(text);
      EXPECT_EQ(j.at("schema"), 1) << args.front() << ": " << text;
      ++objects;
    }
    EXPECT_EQ(objects, one_a_line ? 2 : 1) << args.front();
  }
}

TEST_F(Command, JsonReportHasTheDocumentedKeysAndTheFix) {
  const Ran r = ran({"--report", "--log", log_, "--almanac", "series", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"fix", "ellipse95", "rms_nm", "consistency", "cocked_hat_nm", "common_error",
                                      "plain_fix", "common_error_sensitivity", "stands_out", "ambiguous", "uncheckable",
                                      "trend", "from_dr", "almanac", "selection", "sights", "warnings", "schema"}));
  EXPECT_EQ(j["ellipse95"]["basis"], "assumed");
  EXPECT_EQ(j["ellipse95"]["k"], 2.448);
  EXPECT_TRUE(j["plain_fix"].is_null());
  EXPECT_EQ(j["stands_out"], nlohmann::json::array());
  EXPECT_EQ(j["selection"]["rule"], "latest");
  EXPECT_EQ(j["selection"]["left_out"], 0);
  EXPECT_NEAR(j["fix"]["lat_n"].get<double>(), 20.0, 0.1 / 60);
  EXPECT_NEAR(j["fix"]["lon_w"].get<double>(), 40.0, 0.1 / 60);
  EXPECT_EQ(j["fix"]["text"], "20\u00b000.0'N 040\u00b000.0'W");
  EXPECT_EQ(j["fix"]["utc"], "1991-06-15T05:02:00Z");
  EXPECT_TRUE(j["ellipse95"].is_object());
  EXPECT_TRUE(j["rms_nm"].is_null());  // fewer than four sights
  EXPECT_EQ(j["sights"].size(), 3u);
  for (const auto& sight : j["sights"]) {
    std::vector<std::string> working;
    for (const auto& item : sight["working"].items()) working.push_back(item.key());
    EXPECT_EQ(working, (std::vector<std::string>{"hs", "ie_min", "dip_min", "refraction_min", "sd_min", "parallax_min",
                                                 "ho", "gha", "dec", "lha", "hc", "zn", "intercept_nm"}));
    EXPECT_NEAR(sight["working"]["ho"].get<double>(), sight["ho"].get<double>(), 1e-4);
    EXPECT_NEAR(sight["working"]["intercept_nm"].get<double>(), sight["intercept_nm"].get<double>(), 0.051);
  }
  EXPECT_EQ(j["sights"][1]["line"], 3);
  EXPECT_EQ(j["sights"][1]["body"], "ARCTURUS");
  EXPECT_EQ(j["sights"][1]["used"], true);
  EXPECT_EQ(j["warnings"][0], "SightLog.csv line 4: body \"SIRUS\" is not in the catalogue");
  // From a DR 0.1 degree north and west: about 8 nm to the south-east.
  EXPECT_GT(j["from_dr"]["course"].get<double>(), 90.0);
  EXPECT_LT(j["from_dr"]["course"].get<double>(), 180.0);
}

// The report warns of a sight no navigator can have taken as logged, in
// the words the screen uses at its working: Saturn 26°51' below the horizon
// at the DR 33°42'N 118°06'W at 03:35 with the altitude of Spica, which
// PyEphem puts at Zn 176° (airless altitudes at the DR).
TEST_F(Command, AnImpossibleSightIsNamedInTheReport) {
  std::ofstream(log_, std::ios::app) << "1991-06-15T03:35:00Z,SATURN,,9,45:10.6,33.7,118.1\n";
  const Ran r = ran({"--report", "--log", log_, "--almanac", "series", "--all", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  bool named = false;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  for (const auto& w : j["warnings"]) {
    const std::string text = w.get<std::string>();
    if (text.starts_with(
            "SightLog.csv line 6: SATURN is 26\u00b051' below the horizon at your DR: wrong body or time?")) {
      named = true;
      EXPECT_NE(text.find(" nm is over 300 nm: is the body right? was it SPICA (Zn 176\u00b0)?"), std::string::npos)
          << text;
    }
  }
  EXPECT_TRUE(named) << r.out;
}

// A fix time typed as a time of day is the instant nearest the latest sight;
// --working follows the report with each sight's working; --help states the
// notation, the signs, the log and the exit statuses.
TEST_F(Command, TimeOfDayWorkingAndHelp) {
  const Ran at = ran({"--report", "--log", log_, "--almanac", "series", "--at", "05:30", "--json"});
  ASSERT_EQ(at.status, 0) << at.err;
  EXPECT_EQ(nlohmann::json::parse(at.out)["fix"]["utc"], "1991-06-15T05:30:00Z");
  EXPECT_EQ(ran({"--report", "--log", log_, "--at", "25:00"}).status, 2);
  const Ran w = ran({"--report", "--log", log_, "--almanac", "series", "--working"});
  ASSERT_EQ(w.status, 0) << w.err;
  for (const char* line :
       {"\nWorking of line 2\nVEGA  1991-06-15T05:00:00Z  DR 20\u00b006.0'N 040\u00b006.0'W  (series almanac)\n",
        "\n  Dip (height of eye 9.0 ft)             -2.9'\n",
        "\n  Not applied: no temperature and pressure: refraction for standard air\n", "\nWorking of line 3\n",
        "\nWorking of line 5\n"}) {
    EXPECT_NE(w.out.find(line), std::string::npos) << line << w.out;
  }
  EXPECT_EQ(w.out.find("Working of line 4\n"), std::string::npos);  // SIRUS, left out
  EXPECT_EQ(ran({"--place", "SUN", "1991-06-15T05:00:00Z", "--working"}).status, 2);
  const Ran help = ran({"--help"});
  for (const char* said : {"40\u00b020'00\"", "longitude WEST positive", "SightLog.csv in the working directory",
                           "utc,body,limb,eye_ft,hs,lat_n,lon_w", "Exit status: 0", "2 on a usage error"}) {
    EXPECT_NE(help.out.find(said), std::string::npos) << said;
  }
}

TEST_F(Command, SelectionsAndTheOneSightReport) {
  const Ran two = ran({"--report", "--log", log_, "--sights", "2-3", "--json"});
  ASSERT_EQ(two.status, 0);
  EXPECT_EQ(nlohmann::json::parse(two.out)["sights"].size(), 2u);
  const Ran last = ran({"--report", "--log", log_, "--last", "1"});
  ASSERT_EQ(last.status, 0) << last.err;
  EXPECT_EQ(last.out.rfind("NO FIX\n", 0), 0u) << last.out;
  EXPECT_NE(last.out.find("one usable sight: no fix"), std::string::npos);
  const Ran text = ran({"--report", "--log", log_, "--almanac", "series", "--course", "90", "--speed", "0"});
  ASSERT_EQ(text.status, 0);
  EXPECT_EQ(text.out.rfind("FIX  1991-06-15T05:02:00Z  20\u00b000.0'N 040\u00b000.0'W\n", 0), 0u) << text.out;
  // One sight: no fix to send; its line of position still goes to the chart.
  const Ran no_fix = ran({"--report", "--log", log_, "--last", "1", "--nmea"});
  EXPECT_EQ(no_fix.status, 2);
  EXPECT_EQ(no_fix.out, "");
  EXPECT_NE(no_fix.err.find("no fix, so no NMEA sentence"), std::string::npos);
  const std::string gpx = (dir_ / "one.gpx").string();
  ASSERT_EQ(ran({"--report", "--log", log_, "--last", "1", "--gpx", gpx}).status, 0);
  std::ifstream in(gpx);
  const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(doc.find("<wpt"), std::string::npos) << doc;
  EXPECT_NE(doc.find("<rte><name>LOP ALTAIR 05:02:00</name>"), std::string::npos) << doc;
}

TEST_F(Command, TheSelectionIsReportedAndAResidualWithoutAFixIsNull) {
  const auto json_of = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--report", "--log", log_, "--almanac", "series", "--json"});
    const Ran r = ran(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
  };
  const auto one = json_of({"--last", "1"});
  EXPECT_TRUE(one["fix"].is_null());
  EXPECT_TRUE(one["consistency"].is_null());
  EXPECT_TRUE(one["sights"][0]["residual_nm"].is_null());
  // The stars a minute apart from 05:00: the selection from its earliest.
  EXPECT_EQ(one["selection"],
            (nlohmann::json{{"rule", "last"}, {"left_out", 2}, {"from_utc", "1991-06-15T05:02:00Z"}}));
  EXPECT_EQ(json_of({"--sights", "2-3"})["selection"],
            (nlohmann::json{{"rule", "sights"}, {"left_out", 1}, {"from_utc", "1991-06-15T05:00:00Z"}}));
  EXPECT_EQ(json_of({"--all"})["selection"],
            (nlohmann::json{{"rule", "all"}, {"left_out", 0}, {"from_utc", "1991-06-15T05:00:00Z"}}));
  EXPECT_EQ(ran({"--report", "--log", log_, "--all", "--last", "2"}).status, 2);
}

TEST_F(Command, SheetWrittenOnRequestAndAnUnwritableOneGivesStatus2) {
  const std::string svg = (dir_ / "sheet.svg").string();
  const Ran r = ran({"--report", "--log", log_, "--svg", svg});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(std::filesystem::exists(svg));
  std::ifstream in(svg);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
}

// A sheet that cannot or must not be written: the report still printed,
// status 2 with the reason, and the file that was there left as it was.
TEST_F(Command, TheSheetsFailuresLeaveTheLogAndTheOldFileAndPrintTheReport) {
  const std::string log_text = [&] {
    std::ifstream in(log_);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }();
  std::filesystem::create_hard_link(log_, dir_ / "log-link.csv");
  ASSERT_EQ(::mkfifo((dir_ / "fifo.svg").c_str(), 0600), 0);
  const struct {
    const char* name;
    std::string svg;
    const char* reason;
  } cases[] = {
      {"the log itself", log_, "it is the sight log being read"},
      {"the log under another name", (dir_ / "log-link.csv").string(), "it is the sight log being read"},
      {"a FIFO nobody reads", (dir_ / "fifo.svg").string(), "not a regular file"},
      {"a directory", dir_.string(), "not a regular file"},
      {"no such directory", (dir_ / "no" / "such.svg").string(), "No such file or directory"},
  };
  for (const auto& c : cases) {
    const Ran r = ran({"--report", "--log", log_, "--svg", c.svg});
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_EQ(r.out.rfind("FIX  ", 0), 0u) << c.name << ": " << r.out;
    EXPECT_NE(r.err.find("the sheet could not be written: " + std::string(c.reason)), std::string::npos)
        << c.name << ": " << r.err;
  }
  std::ifstream in(log_);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), log_text);

  // A symbolic link is kept; the file it leads to gets the sheet.
  std::ofstream(dir_ / "target.svg") << "old";
  std::filesystem::create_symlink("target.svg", dir_ / "link.svg");
  ASSERT_EQ(ran({"--report", "--log", log_, "--svg", (dir_ / "link.svg").string()}).status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link.svg"));
  std::ifstream target(dir_ / "target.svg");
  const std::string sheet((std::istreambuf_iterator<char>(target)), std::istreambuf_iterator<char>());
  EXPECT_NE(sheet.find("<svg"), std::string::npos);

  // The disk full (a file-size limit, SIGXFSZ ignored): the old sheet is
  // whole and no temporary file is left.
  std::ofstream(dir_ / "full.svg") << "old sheet";
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const Ran r = ran({"--report", "--log", log_, "--svg", (dir_ / "full.svg").string()});
    const bool said = r.err.find("the sheet could not be written: File too large") != std::string::npos;
    ::_exit(r.status == 2 && said && r.out.rfind("FIX  ", 0) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ifstream full(dir_ / "full.svg");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(full)), std::istreambuf_iterator<char>()), "old sheet");
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().filename().string().find(".svg."), std::string::npos) << entry.path();
  }
}

// A chart file or a datagram that cannot be made: status 2 with the
// reason, and the report printed all the same.
TEST_F(Command, TheChartsFailuresPrintTheReport) {
  const Ran no_gpx = ran({"--report", "--log", log_, "--gpx", (dir_ / "no" / "such" / "dir.gpx").string()});
  EXPECT_EQ(no_gpx.status, 2);
  EXPECT_NE(no_gpx.err.find("the GPX file could not be written"), std::string::npos);
  EXPECT_EQ(no_gpx.out.rfind("FIX  ", 0), 0u) << no_gpx.out;
  // Nor over the log it was read from, which stays as it was.
  std::ifstream before(log_);
  const std::string log_text((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
  const Ran over_log = ran({"--report", "--log", log_, "--gpx", log_});
  EXPECT_EQ(over_log.status, 2);
  EXPECT_NE(over_log.err.find("the GPX file could not be written: it is the sight log being read"), std::string::npos)
      << over_log.err;
  std::ifstream after(log_);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), log_text);
  // A datagram that cannot be sent: the broadcast address written as an
  // IPv6 address, whose socket is not one that broadcasts, so the kernel
  // refuses it and nothing leaves the machine: the reason, status 2, the
  // report.
  const Ran no_route = ran({"--report", "--log", log_, "--nmea-udp", "[::ffff:255.255.255.255]:10110"});
  EXPECT_EQ(no_route.status, 2);
  EXPECT_EQ(no_route.err.rfind("ORBFIX: --nmea-udp: ", 0), 0u) << no_route.err;
  EXPECT_EQ(no_route.out.rfind("FIX  ", 0), 0u) << no_route.out;
}

// The same sheet as an A4 landscape PDF, read back with poppler: one page,
// the fix (the log's sights are built through 20 N 40 W) and its date and
// time found as text, written in one piece over an older file.
TEST_F(Command, SheetAsAnA4PdfWithTheFixInIt) {
  const std::string pdf = (dir_ / "sheet.pdf").string();
  { std::ofstream(pdf) << "an older file"; }
  const Ran r = ran({"--report", "--log", log_, "--almanac", "series", "--course", "90", "--speed", "0", "--pdf", pdf});
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_GT(bytes.size(), 5000u);
  const std::string info = orbfix::testing::run_command("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("841.89 x 595.276 pts (A4)"), std::string::npos) << info;
  const std::string text = orbfix::testing::run_command("pdftotext -layout '" + pdf + "' - 2>&1");
  for (const char* t : {"PLOTTING SHEET", "FIX 1991-06-15 05:02:00 UTC", "20\u00b000.0'N", "040\u00b000.0'W"}) {
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  }
  // Nothing but the log and the sheet is left in the directory.
  std::size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_)) files += e.is_regular_file();
  EXPECT_EQ(files, 2u);
  const Ran bad = ran({"--report", "--log", log_, "--pdf", (dir_ / "no" / "such" / "dir.pdf").string()});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("dir.pdf: the sheet could not be written: No such file or directory"), std::string::npos)
      << bad.err;
}

TEST_F(Command, TheExecutableEndsWithTheStatusOfTheCommand) {
  const std::string bin = std::string(ORB_BIN_DIR) + "/ORBFIX";
  const auto status = [&](const std::string& args) {
    const std::string cmd = "'" + bin + "' " + args + " >/dev/null 2>&1 </dev/null";
    const int s = std::system(cmd.c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  };
  EXPECT_EQ(status("--help"), 0);
  EXPECT_EQ(status("--report --log '" + log_ + "'"), 0);
  EXPECT_EQ(status("--report --speed -3 --course 1"), 2);
  EXPECT_EQ(status(""), 2);
}

}  // namespace
}  // namespace orbfix::testing
