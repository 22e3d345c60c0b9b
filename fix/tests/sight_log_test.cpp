// Reading the sight log: RFC 4180 fields, the header by name, every bad
// line named with its line number and left out, logs past the limits or
// without a usable header refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/sight_log_writer.hpp"
#include "common/utf8_text.hpp"
#include "fix/almanac/series_almanac.hpp"
#include "fix/model/sight_log.hpp"
#include "tests/support/in_temp_dir.hpp"

namespace orbfix {
namespace {

const std::string header = "utc,body,limb,eye_ft,hs,lat_n,lon_w\n";
const std::string good = "1991-06-15T19:30:00Z,SUN,L,9,78:10:00,33.5,118.4\n";

SightLog parsed(const std::string& text) {
  const SeriesAlmanac a;
  SightLogRead r = parse_sight_log(text, "SightLog.csv", a);
  EXPECT_TRUE(r.log.has_value()) << r.error;
  return r.log.value_or(SightLog{});
}

TEST(SightLogRead, FieldsQuotedWithCommasQuotesAndLineEndsInAnyColumnOrder) {
  const SightLog log = parsed("\xEF\xBB\xBFnote,hs,utc,extra,body,eye_ft,limb,lat_n,lon_w,sigma_min\r\n"
                              "\"calm, clear\",35.5,1991-06-15T03:30:00Z,x,Sirius,12,,33.5,118.4,0.5\r\n"
                              "# a comment\r\n"
                              "\r\n"
                              "\"said \"\"good\"\"\nand more\",35:30.0,1991-06-15T03:31:00Z,,\"AL NA'IR\",12,,,,\r\n"
                              "plain,35:30:00,1991-06-15T03:32:00,,vega,12,,-10,-20,\n");
  ASSERT_EQ(log.problems.size(), 0u) << log.problems.front();
  ASSERT_EQ(log.sights.size(), 3u);
  EXPECT_EQ(log.sights[0].line, 2);
  EXPECT_EQ(log.sights[0].note, "calm, clear");
  EXPECT_EQ(log.sights[0].obs.body, "SIRIUS");
  EXPECT_DOUBLE_EQ(log.sights[0].obs.hs_deg, 35.5);
  EXPECT_DOUBLE_EQ(log.sights[0].sigma_min, 0.5);
  EXPECT_DOUBLE_EQ(log.sights[0].obs.eye_ft, 12);
  // Lines 3 and 4 are the comment and the empty line; the quoted line end
  // makes line 6 part of line 5's record.
  EXPECT_EQ(log.sights[1].line, 5);
  EXPECT_EQ(log.sights[1].note, "said \"good\"\nand more");
  EXPECT_EQ(log.sights[1].obs.body, "AL NA'IR");
  EXPECT_NEAR(log.sights[1].obs.hs_deg, 35.5, 1e-12);
  // The DR carried from the sight before.
  EXPECT_DOUBLE_EQ(log.sights[1].lat_n, 33.5);
  EXPECT_DOUBLE_EQ(log.sights[1].lon_w, 118.4);
  EXPECT_EQ(log.sights[2].line, 7);
  EXPECT_NEAR(log.sights[2].obs.hs_deg, 35.5, 1e-6);
  EXPECT_DOUBLE_EQ(log.sights[2].lat_n, -10);
  EXPECT_DOUBLE_EQ(log.sights[2].lon_w, -20);
}

TEST(SightLogRead, EachBadLineIsNamedWithItsNumberAndTheRestAreUsed) {
  struct Case {
    const char* name;
    std::string line;     // the bad line, written as line 3 between good ones
    std::string message;  // found after "SightLog.csv line 3: "
  };
  const Case cases[] = {
      {"unknown body", "1991-06-15T19:30:00Z,SIRUS,,9,30,33.5,118.4\n", "body \"SIRUS\" is not in the catalogue"},
      {"time not a time", "yesterday,SUN,L,9,30,33.5,118.4\n", "time \"yesterday\" is not a time"},
      {"date that does not exist", "1991-02-30T19:30:00Z,SUN,L,9,30,33.5,118.4\n", "is not a time"},
      {"hour 25", "1991-06-15T25:30:00Z,SUN,L,9,30,33.5,118.4\n", "is not a time"},
      {"95 degrees", "1991-06-15T19:30:00Z,SUN,L,9,95,33.5,118.4\n", "hs \"95\" is outside 0 to 90 degrees"},
      {"minus 5 degrees", "1991-06-15T19:30:00Z,SUN,L,9,-5:00:00,33.5,118.4\n", "is outside 0 to 90 degrees"},
      {"minutes 60", "1991-06-15T19:30:00Z,SUN,L,9,30:60:00,33.5,118.4\n", "is not an altitude"},
      {"altitude text", "1991-06-15T19:30:00Z,SUN,L,9,high,33.5,118.4\n", "hs \"high\" is not an altitude"},
      {"no limb for the sun", "1991-06-15T19:30:00Z,SUN,,9,30,33.5,118.4\n", "no limb (L or U) for the SUN"},
      {"limb x", "1991-06-15T19:30:00Z,MOON,X,9,30,33.5,118.4\n", "limb \"X\" is not L or U"},
      {"negative eye", "1991-06-15T19:30:00Z,SUN,L,-3,30,33.5,118.4\n", "eye_ft \"-3\" is not a number"},
      {"latitude 91", "1991-06-15T19:30:00Z,SUN,L,9,30,91,118.4\n", "lat_n \"91\""},
      {"nan latitude", "1991-06-15T19:30:00Z,SUN,L,9,30,nan,118.4\n", "lat_n \"nan\""},
      {"missing hs", "1991-06-15T19:30:00Z,SUN,L,9,,33.5,118.4\n", "no hs"},
      {"unclosed quote", "1991-06-15T19:30:00Z,\"SUN,L,9,30,33.5,118.4\n", "a quoted field is not closed"},
      {"text after a quote", "1991-06-15T19:30:00Z,\"SUN\"x,L,9,30,33.5,118.4\n", "text after a closing quote"},
      {"100 kB line", std::string(100000, 'a') + "\n", "longer than 4096 bytes"},
      {"binary", std::string("\x01\x02\x00\xff\xfe,SUN", 8) + "\n", "not text"},
      {"invalid UTF-8", "1991-06-15T19:30:00Z,SUN\xC3,L,9,30,33.5,118.4\n", "not text"},
      {"a surrogate", "1991-06-15T19:30:00Z,SUN\xED\xA0\x80,L,9,30,33.5,118.4\n", "not text"},
      {"an overlong form", "1991-06-15T19:30:00Z,SUN\xC0\xAF,L,9,30,33.5,118.4\n", "not text"},
      {"a lead byte F5", "1991-06-15T19:30:00Z,SUN\xF5\x80\x80\x80,L,9,30,33.5,118.4\n", "not text"},
      {"beyond U+10FFFF", "1991-06-15T19:30:00Z,SUN\xF4\x90\x80\x80,L,9,30,33.5,118.4\n", "not text"},
      // A line torn by a full disk: Hs 78.1 under the eye's column.
      {"a torn line", "1991-06-15T19:30:00Z,SUN,L,9,78.1\n", "5 fields, the header has 7"},
      // A decimal comma shifts the DR one column.
      {"a decimal comma", "1991-06-15T19:30:00Z,SUN,L,9,59,5,33.5,118.4\n", "line 3: 8 fields, the header has 7"},
      {"one field", "junk\n", "line 3: 1 field, the header has 7"},
      // Quoted back cut at 40 characters, never inside one.
      {"a long name", "1991-06-15T19:30:00Z," + std::string(39, 'A') + "\xC3\xA9\xC3\xA9,,9,30,33.5,118.4\n",
       "body \"" + std::string(39, 'A') + "\xC3\xA9...\" is not in the catalogue"},
  };
  for (const Case& c : cases) {
    const SightLog log = parsed(header + good + c.line + good);
    ASSERT_EQ(log.problems.size(), 1u) << c.name;
    EXPECT_TRUE(orb::valid_utf8(log.problems[0])) << c.name;
    EXPECT_EQ(log.problems[0].rfind("SightLog.csv line 3: ", 0), 0u) << c.name << ": " << log.problems[0];
    EXPECT_NE(log.problems[0].find(c.message), std::string::npos) << c.name << ": " << log.problems[0];
    ASSERT_EQ(log.sights.size(), 2u) << c.name;
    EXPECT_EQ(log.sights[0].line, 2) << c.name;
    EXPECT_EQ(log.sights[1].line, 4) << c.name;
  }
}

TEST(SightLogRead, ThousandsOfBadLinesAreNamedUpToALimitThenCounted) {
  std::string text = header + good;
  for (int i = 0; i < 3000; ++i) text += "junk,,,,,,\n";
  text += good;
  const SightLog log = parsed(text);
  EXPECT_EQ(log.sights.size(), 2u);
  ASSERT_EQ(log.problems.size(), sight_log_named_problems + 1);
  EXPECT_EQ(log.problems.front(), "SightLog.csv line 3: no body");
  EXPECT_EQ(log.problems.back(), "SightLog.csv: 2000 more lines left out, lines 1003 to 3002");
}

TEST(SightLogRead, CrOnlyLineEndsAreLineEnds) {
  std::string text = header + good + "# a comment\n" + good;
  for (char& c : text) {
    if (c == '\n') c = '\r';
  }
  const SightLog log = parsed(text);
  EXPECT_TRUE(log.problems.empty()) << log.problems.front();
  ASSERT_EQ(log.sights.size(), 2u);
  EXPECT_EQ(log.sights[0].line, 2);
  EXPECT_EQ(log.sights[1].line, 4);
  EXPECT_NEAR(log.sights[1].lon_w, 118.4, 1e-12);
}

// A last line without a line end is used but named (an append cut short
// leaves one); a last line that is a comment, or one ended, is not named.
TEST(SightLogRead, ALastLineWithoutALineEndIsUsedAndNamed) {
  const std::string unended = good.substr(0, good.size() - 1);
  const struct {
    std::string text;
    std::size_t sights;
    std::vector<std::string> problems;
  } cases[] = {
      {header + good + unended, 2, {"SightLog.csv line 3 has no line end: check it"}},
      {header + good + good, 2, {}},
      {header + good + "# a comment", 1, {}},
      {header + good + "1991-06-15T19:30:00Z,SUN", 1, {"SightLog.csv line 3: 2 fields, the header has 7"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const SightLog log = parsed(c.text);
    EXPECT_EQ(log.sights.size(), c.sights);
    EXPECT_EQ(log.problems, c.problems);
  }
}

TEST(SightLogRead, FirstLineWithoutADrIsNamed) {
  const SightLog log = parsed("utc,body,limb,eye_ft,hs\n1991-06-15T19:30:00Z,SUN,L,9,30\n");
  ASSERT_EQ(log.problems.size(), 1u);
  EXPECT_EQ(log.problems[0], "SightLog.csv line 2: no DR position (lat_n, lon_w) here or on an earlier line");
}

TEST(SightLogRead, LogsWithoutAUsableHeaderAreRefused) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"missing column", "utc,body,limb,eye_ft,lat_n,lon_w\n", "SightLog.csv: the header has no column \"hs\""},
      {"duplicated column", "utc,body,hs,limb,eye_ft,hs\n", "SightLog.csv: the header names the column \"hs\" twice"},
      {"empty", "", "SightLog.csv: empty, no header line"},
      {"binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\x00\x00",
                   9),
       "SightLog.csv line 1: not a header line"},
  };
  const SeriesAlmanac a;
  for (const Case& c : cases) {
    const SightLogRead r = parse_sight_log(c.text, "SightLog.csv", a);
    EXPECT_FALSE(r.log) << c.name;
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.name << ": " << r.error;
  }
}

TEST(SightLogRead, AltitudeForms) {
  EXPECT_DOUBLE_EQ(*parse_altitude("78.1667"), 78.1667);
  EXPECT_NEAR(*parse_altitude("78:10:00"), 78.0 + 10.0 / 60, 1e-6);
  EXPECT_NEAR(*parse_altitude("78:10.5"), 78.0 + 10.5 / 60, 1e-12);
  EXPECT_NEAR(*parse_altitude(" 5:00:30.5 "), 5.0 + 30.5 / 3600, 1e-6);
  // The sight program's log line writes Hs as typed, and it reads back to
  // the value that program holds: minutes/60 and seconds/3600 each in
  // single precision, 41.579999996349216 for 41:34:48 (the other forms are
  // read in double, 41 34.8 being 41.58).
  EXPECT_EQ(*parse_altitude("41:34:48"), 41.579999996349216);
  EXPECT_EQ(*parse_altitude("41 34.8"), 41.58);
  // The notation of every angle.
  for (const char* same : {"78 10.0", "78\u00b010.0'", "78\u00b010'00\"", "78-10", "78 10 00"}) {
    EXPECT_NEAR(*parse_altitude(same), 78.0 + 10.0 / 60, 1e-12) << same;
  }
  for (const char* bad :
       {"", "78:", "78:10:", "78::00", "1e2", "78.1.2", "78:-1:00", "78:10:60", "inf", "0x10", "--5", "N78 10"}) {
    EXPECT_FALSE(parse_altitude(bad)) << bad;
  }
}

// Each test in a fresh working directory of its own.
class SightLogFile : public orb::support::InTemporaryDirectory {
 protected:
  static std::string path(const char* name) { return name; }
};

TEST_F(SightLogFile, AGigabyteFileIsRefusedWithoutReadingIt) {
  const std::string p = path("SightLog.csv");
  const int fd = ::open(p.c_str(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, header.data(), header.size()), static_cast<ssize_t>(header.size()));
  ASSERT_EQ(::ftruncate(fd, off_t(1) << 30), 0);
  ::close(fd);
  const SeriesAlmanac a;
  const SightLogRead r = read_sight_log(p, a);
  EXPECT_FALSE(r.log);
  EXPECT_NE(r.error.find("larger than 16 MiB"), std::string::npos) << r.error;
}

TEST_F(SightLogFile, AtTheLimitIsReadAndADirectoryOrMissingFileIsRefused) {
  const std::string p = path("SightLog.csv");
  {
    std::ofstream out(p, std::ios::binary);
    out << header << good;
    const std::size_t filler = sight_log_size_limit - header.size() - good.size();
    for (std::size_t i = 0; i < filler / 1000; ++i) out << '#' << std::string(998, ' ') << '\n';
    out << std::string(filler % 1000, '\n');
  }
  ASSERT_EQ(std::filesystem::file_size(p), sight_log_size_limit);
  const SeriesAlmanac a;
  const SightLogRead r = read_sight_log(p, a);
  ASSERT_TRUE(r.log) << r.error;
  EXPECT_EQ(r.log->sights.size(), 1u);
  EXPECT_FALSE(read_sight_log(path("missing.csv"), a).log);
  std::filesystem::create_directory(path("dir.csv"));
  EXPECT_FALSE(read_sight_log(path("dir.csv"), a).log);
}

TEST_F(SightLogFile, WrittenLinesReadBackWithTheirValues) {
  const std::string p = path("SightLog.csv");
  orb::SightLogEntry e;
  e.utc = "1991-06-15T03:30:00Z";
  e.body = "AL NA'IR";
  e.eye_ft = 9.5;
  e.hs_deg = 35.0 + 10.0 / 60;
  e.lat_n = -33.5;
  e.lon_w = 118.25;
  e.ho_deg = 35.1;
  e.hc_deg = 35.2;
  e.zn_deg = 151.04;
  e.intercept_nm = -0.04;
  ASSERT_EQ(orb::append_sight(p, e).line, 2);
  e.body = "ODD, \"NAME\"";
  ASSERT_EQ(orb::append_sight(p, e).line, 3);
  std::ifstream in(p);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind(std::string(orb::sight_log_header) + "\n1991-06-15T03:30:00Z,AL NA'IR,,9.5,", 0), 0u) << text;
  EXPECT_NE(text.find(",151.0,0.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"ODD, \"\"NAME\"\"\""), std::string::npos) << text;
  const SeriesAlmanac a;
  const SightLogRead r = read_sight_log(p, a);
  ASSERT_TRUE(r.log);
  ASSERT_EQ(r.log->sights.size(), 1u);
  ASSERT_EQ(r.log->problems.size(), 1u);
  EXPECT_EQ(r.log->problems[0], "SightLog.csv line 3: body \"ODD, \"NAME\"\" is not in the catalogue");
  EXPECT_EQ(r.log->sights[0].obs.hs_deg, 35.0 + 10.0 / 60);
  EXPECT_EQ(r.log->sights[0].obs.eye_ft, 9.5);
}

// The index error, temperature and pressure of a typed sight go into their
// columns of a new log and read back; a log begun under the sight
// program's eleven columns takes no such sight (it would lose them) and is
// left as it was.
TEST_F(SightLogFile, ConditionsAreLoggedWhereTheHeaderHasThem) {
  orb::SightLogEntry e;
  e.utc = "1991-06-15T19:30:00Z";
  e.body = "SUN";
  e.limb = 'L';
  e.eye_ft = 9;
  e.hs_deg = 41.58;
  e.lat_n = 33.5;
  e.lon_w = 118.4;
  e.ie_min = -1.5;
  e.temp_c = 25;
  e.pressure_hpa = 1020.5;
  const SeriesAlmanac a;
  const std::string fresh_path = path("New.csv");
  ASSERT_TRUE(orb::append_sight(fresh_path, e, orb::fix_log_header).logged);
  const SightLogRead fresh = read_sight_log(fresh_path, a);
  ASSERT_TRUE(fresh.log);
  ASSERT_EQ(fresh.log->sights.size(), 1u) << (fresh.log->problems.empty() ? "" : fresh.log->problems[0]);
  const Observation& o = fresh.log->sights[0].obs;
  EXPECT_EQ(o.ie_min, -1.5);
  EXPECT_EQ(o.temp_c, 25.0);
  EXPECT_EQ(o.pressure_hpa, 1020.5);
  EXPECT_EQ(o.hs_deg, 41.58);

  const std::string old_path = path("Old.csv");
  const std::string old_header = "utc,body,limb,eye_ft,hs,lat_n,lon_w,ho,hc,zn,intercept_nm\n";
  std::ofstream(old_path) << old_header;
  const orb::SightLogAppend refused = orb::append_sight(old_path, e);
  EXPECT_FALSE(refused.logged);
  EXPECT_EQ(refused.reason, "the header has no column \"ie_min\"");
  std::ifstream in(old_path);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), old_header);
}

// Room for the sights is made once, for the lines long enough to hold one:
// a log padded with a hundred thousand short junk lines reserves no room
// for them (each sight takes some 200 bytes), and a copied sight's note is
// its own.
TEST(SightLogRead, RoomForTheLinesThatCanHoldASightAndNotesCopiedWhole) {
  std::string text = header + good;
  for (int i = 0; i < 100000; ++i) text += "x\n";
  text += "1991-06-15T19:31:00Z,SUN,L,9,78:10:00,33.5,118.4\n";
  const SightLog log = parsed(text);
  ASSERT_EQ(log.sights.size(), 2u);
  EXPECT_LE(log.sights.capacity(), 3u);
  EXPECT_EQ(log.problems.size(), sight_log_named_problems + 1);

  LoggedSight noted = parsed("note," + header.substr(0, header.size() - 1) + "\ncalm," + good).sights.at(0);
  LoggedSight copy = noted;
  copy.note = std::string("haze");
  EXPECT_EQ(noted.note, "calm");
  EXPECT_EQ(copy.note, "haze");
  copy.note = std::string();
  EXPECT_TRUE(copy.note.empty());
  EXPECT_EQ(copy.note.get(), "");
}

}  // namespace
}  // namespace orbfix
