// ORBFIX on the screen, run headless on scripted keys: the sight list and
// its highlight bar, the run and the fix time, the fix of sights built
// backwards from a known truth, new sights typed in and appended to the
// log, the plot and the SVG, the sight planner, and every bad entry asked
// again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/cp437.hpp"
#include "common/row_left_out.hpp"
#include "common/sight_log_writer.hpp"
#include "fix/almanac/almanac_factory.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/history_report.hpp"
#include "fix/command/run_command.hpp"
#include "fix/days_work/sight_planner.hpp"
#include "fix/model/log_entry.hpp"
#include "fix/model/rhumb_run.hpp"
#include "fix/screen/fix_session.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/tests/fix_fixture.hpp"
#include "fix/text/angle_text.hpp"
#include "nlohmann/json.hpp"
#include "tests/support/headless.hpp"
#include "tests/support/in_temp_dir.hpp"

namespace orbfix::testing {
namespace {

using orb::testing::RunResult;
namespace keys = orb::testing::keys;

constexpr const char* esc = "\x1b";

// The almanac the program uses, to build the sights with.
std::unique_ptr<Almanac> program_almanac() { return make_almanac(default_almanac_name()); }

void write_log(const std::vector<LoggedSight>& sights, const std::string& extra_line = {}) {
  std::filesystem::remove("SightLog.csv");
  for (const LoggedSight& s : sights) {
    ASSERT_TRUE(orb::append_sight("SightLog.csv", log_entry(s, {})).logged);
  }
  if (!extra_line.empty()) std::ofstream("SightLog.csv", std::ios::app) << extra_line << "\n";
}

// `count` stars seen from 33 30.0 N, 118 24.0 W at 03:30, one a minute,
// logged with the DR 33 42.0 N, 118 06.0 W (some 20 nm off).
std::vector<LoggedSight> stars_from_the_truth(std::size_t count) {
  return stars_seen(*program_almanac(), at(3, 30), 33.5, 118.4, 33.7, 118.1, count);
}

class FixDialogue : public orb::support::InTemporaryDirectory {
 protected:
  // Runs the dialogue; every screen it waited on keeps row 24 blank, a row
  // an 80 x 24 terminal can leave out.
  static RunResult run(const std::string& input) {
    RunResult r = orb::testing::run_headless(run_fix_dialogue, input);
    for (const orb::Screen& f : r.frames) {
      EXPECT_EQ(f.row_trimmed(spare_row), "");
      EXPECT_NE(orb::row_left_out(f, 0), 0) << f.row_trimmed(1);
    }
    return r;
  }
  // The first frame whose row `row` begins with `text`; fails the test when
  // there is none.
  static const orb::Screen& frame_with(const RunResult& r, int row, const std::string& text) {
    for (const orb::Screen& f : r.frames) {
      if (f.row_trimmed(row).rfind(text, 0) == 0) return f;
    }
    ADD_FAILURE() << "no screen has \"" << text << "\" on row " << row;
    return r.screen;
  }
  static bool shows(const orb::Screen& s, const std::string& text) {
    for (int r = 1; r <= orb::screen_rows; ++r) {
      if (s.row_text(r).find(text) != std::string::npos) return true;
    }
    return false;
  }
  static bool any_frame_shows(const RunResult& r, const std::string& text) {
    for (const orb::Screen& f : r.frames) {
      if (shows(f, text)) return true;
    }
    return false;
  }
};

TEST_F(FixDialogue, WithoutALogTheFirstScreenSaysSoAndEscEnds) {
  const RunResult r = run(std::string(esc) + "Y");
  ASSERT_FALSE(r.frames.empty());
  const orb::Screen& first = r.frames.front();
  EXPECT_EQ(first.row_trimmed(2), " No sight log here: N types in a new sight");
  EXPECT_NE(first.row_trimmed(help_row).find("N New"), std::string::npos);
  EXPECT_EQ(first.cell(help_row, 1).colours, (orb::Colours{0, 3}));
  EXPECT_EQ(r.ending, RunResult::Ending::ended);
  EXPECT_EQ(r.screen.row_trimmed(1), "");  // the screen cleared at the end
  // F with no sight only says so.
  const RunResult f = run(std::string(std::string("F") + "Q") + "Y");
  EXPECT_TRUE(shows(f.frames.back(), "There is no sight to fix from: N types one in"));
  EXPECT_EQ(f.ending, RunResult::Ending::ended);
  // An empty log, and a log with its header only, say so and offer N too.
  write_file("SightLog.csv", "");
  const RunResult empty = run(std::string(esc) + "Y");
  EXPECT_EQ(empty.frames.front().row_trimmed(2), " SightLog.csv: empty, no header line");
  EXPECT_EQ(empty.frames.front().row_trimmed(3), " N types in a new sight");
  write_file("SightLog.csv", "utc,body,limb,eye_ft,hs,lat_n,lon_w\n");
  EXPECT_EQ(run(std::string(esc) + "Y").frames.front().row_trimmed(2),
            " SightLog.csv: 0 usable sights: N types in a new sight");
}

// Four stars seen from 33 30.0 N, 118 24.0 W, the DR some 20 nm off: the fix
// screen gives the truth, and the list numbers the sights as the sheet does.
TEST_F(FixDialogue, TheFixOfSightsBuiltFromATruthComesBackToIt) {
  const std::vector<LoggedSight> sights = stars_from_the_truth(4);
  ASSERT_EQ(sights.size(), 4u);
  write_log(sights);
  const RunResult r = run(std::string(std::string("F") + esc + esc) + "Y");
  const orb::Screen& list = r.frames.front();
  EXPECT_EQ(list.row_trimmed(2), " SightLog.csv: 4 usable sights");
  EXPECT_EQ(list.row_trimmed(list_top).substr(0, 13), "  1  2     " + sights[0].obs.body.substr(0, 2));
  EXPECT_EQ(list.cell(list_top, 1).colours, (orb::Colours{0, 7}));  // the bar on the first sight
  EXPECT_EQ(list.cell(list_top + 1, 1).colours, (orb::Colours{7, 1}));
  const orb::Screen& fix = frame_with(r, 1, " FIX  1991-06-15 03:33:00 UTC");
  EXPECT_EQ(fix.row_trimmed(1), " FIX  1991-06-15 03:33:00 UTC   33\xF8"
                                "30.0'N 118\xF8"
                                "24.0'W");
  // The table: each sight by its line, with a residual of 0.0 nm, used.
  for (int i = 0; i < 4; ++i) {
    const std::string row = fix.row_trimmed(list_top + i);
    EXPECT_EQ(row.substr(0, 8), "   " + std::string(1, char('1' + i)) + "  " + std::to_string(i + 2) + " ") << row;
    EXPECT_EQ(row.substr(row.size() - 15), "0.0         yes") << row;
  }
  EXPECT_EQ(r.ending, RunResult::Ending::ended);
}

// Two rounds of stars two days apart: the fix uses the latest by default,
// the older ones listed as such; once the navigator chooses the sights by
// hand the fix spans two dates, and its table dates each sight.
TEST_F(FixDialogue, TheLatestRoundByDefaultAndDatesWhenTheSightsSpanTwo) {
  const auto almanac = program_almanac();
  std::vector<LoggedSight> sights = stars_seen(*almanac, UtcTime{1991, 6, 13, 3, 30, 0}, 33.5, 118.4, 33.7, 118.1, 2);
  for (const LoggedSight& s : stars_from_the_truth(3)) sights.push_back(s);
  ASSERT_EQ(sights.size(), 5u);
  write_log(sights);
  const RunResult r = run(std::string(std::string("F") + esc + " F" + esc + esc) + "Y");
  const orb::Screen& latest = frame_with(r, 1, " FIX  1991-06-15 03:32:00 UTC");
  EXPECT_EQ(latest.row_trimmed(list_top).substr(latest.row_trimmed(list_top).size() - 5), "older");
  EXPECT_EQ(latest.row_trimmed(list_top + 2).substr(latest.row_trimmed(list_top + 2).size() - 3), "yes");
  EXPECT_TRUE(any_frame_shows(r, "Sights: the latest round, 2 usable lines left out as older"));
  // Space took the first sight out: the second, two days older, is used.
  const orb::Screen& chosen = r.frames[r.frames.size() - 3];
  EXPECT_NE(chosen.row_trimmed(list_top - 1).find("Time        Zn"), std::string::npos);
  EXPECT_NE(chosen.row_trimmed(list_top).find("06-13 03:31"), std::string::npos) << chosen.row_trimmed(list_top);
  EXPECT_NE(chosen.row_trimmed(list_top + 1).find("06-15 03:30"), std::string::npos);
  EXPECT_TRUE(any_frame_shows(r, "the fix assumes the vessel did not move in 48 h 1 min: give the run"));
}

// A track due north at 12 knots (the truth at a sight's time lies speed x
// interval south of the fix on its meridian) and one Sun sight 30' high,
// taken out with Space: the running fix at the typed time is the truth.
TEST_F(FixDialogue, ASightTakenOutAndTheRunAndTimeTypedGiveTheRunningFix) {
  const auto a = program_almanac();
  const double fix_lat = 33.5, fix_lon = 118.4, speed = 12;
  const UtcTime fix_time = at(20, 0);
  const auto truth_lat = [&](const UtcTime& t) {
    return fix_lat + speed * seconds_between(fix_time, t) / 3600.0 / 60.0;
  };
  const UtcTime morning = at(16, 0), wrong = at(19, 0), noon = at(19, 40), later = at(20, 30);
  LoggedSight bad = built(*a, 3, "SUN", wrong, truth_lat(wrong), fix_lon, 33.4, 118.3, 'L');
  bad.obs.hs_deg += 0.5;
  write_log({built(*a, 2, "SUN", morning, truth_lat(morning), fix_lon, 33.0, 118.0, 'L'), bad,
             built(*a, 4, "SUN", noon, truth_lat(noon), fix_lon, 33.5, 118.3, 'L'),
             built(*a, 5, "MOON", later, truth_lat(later), fix_lon, 33.6, 118.3, 'U')});
  const RunResult r = run(std::string(keys::down) + " C0\r12\r\r\r\rT1991-06-15T20:00:00Z\rF" + esc + esc);
  // After Space the sight of line 3 is out: no mark, "no"; the others are
  // numbered 1, 2, 3 as on the sheet.
  const orb::Screen& list = frame_with(r, list_top + 1, "  -  3");
  EXPECT_EQ(list.row_trimmed(list_top + 1).substr(list.row_trimmed(list_top + 1).size() - 2), "no");
  EXPECT_EQ(list.row_trimmed(list_top + 2).substr(0, 6), "  2  4");
  EXPECT_EQ(list.cell(list_top + 1, 1).colours, (orb::Colours{0, 7}));
  const orb::Screen& fix = frame_with(r, 1, " R FIX");
  EXPECT_EQ(fix.row_trimmed(1), " R FIX  1991-06-15 20:00:00 UTC   33\xF8"
                                "30.0'N 118\xF8"
                                "24.0'W");
  EXPECT_TRUE(shows(fix, "Run: course 000\xF8, speed 12.0 kn"));
  std::vector<std::string> lines;
  for (int row = list_top; row < list_top + 3; ++row) lines.push_back(fix.row_trimmed(row).substr(0, 9));
  EXPECT_EQ(lines, (std::vector<std::string>{"   1  2  ", "   2  4  ", "   3  5  "}));
  // Back on the list the run and the time stay.
  EXPECT_EQ(r.frames.back().row_trimmed(22), " Run: course 000.0\xF8 at 12.0 kn    Fix time: 1991-06-15T20:00:00Z");
}

// A log longer than the list: the bar moves with the keys and the list
// scrolls to keep it in view.
TEST_F(FixDialogue, TheBarScrollsThroughALongList) {
  const LoggedSight one = stars_from_the_truth(1).front();
  std::vector<LoggedSight> many(30, one);
  write_log(many);
  const RunResult r =
      run(std::string((std::string(keys::end) += keys::page_up) += (std::string(keys::up) += keys::home) += esc) + "Y");
  ASSERT_EQ(r.frames.size(), 6u);  // the last asks End ORBFIX?
  // (frame, the row of the bar, the log line on it)
  for (const auto& [frame, bar_row, line] : {std::tuple{1, list_bottom, 31}, std::tuple{2, list_top, 15},
                                             std::tuple{3, list_top, 14}, std::tuple{4, list_top, 2}}) {
    const orb::Screen& f = r.frames[static_cast<std::size_t>(frame)];
    EXPECT_EQ(f.cell(bar_row, 1).colours, (orb::Colours{0, 7})) << frame;
    EXPECT_EQ(std::stoi(f.row_trimmed(bar_row).substr(5, 3)), line) << frame;
  }
}

// Bad values of the run and the fix time are refused with a beep and the
// rule, as the command line refuses them, and asked again.
TEST_F(FixDialogue, BadRunAndTimeEntriesAreAskedAgain) {
  write_log(stars_from_the_truth(3));
  const std::string long_line(200, '9');
  const RunResult r = run(
      std::string("C400\r1e309\r" + long_line + "\r90\r-3\rnan\r5\r0\r\r\r\rTyesterday\r\r" + std::string(esc)) + "Y");
  EXPECT_EQ(r.beeps, 7);
  // The long answer is gone with its refusal: the rows it ran into are blank.
  const orb::Screen& speed = frame_with(r, 7, " Speed made good, knots?");
  EXPECT_EQ(speed.row_trimmed(6), "");
  EXPECT_EQ(speed.row_trimmed(8), "");
  EXPECT_TRUE(any_frame_shows(r, "\"400\" is not a true direction from 000\xF8 to 360\xF8"));
  EXPECT_TRUE(any_frame_shows(r, "\"-3\" is not a speed from 0 to 60 knots"));
  EXPECT_TRUE(any_frame_shows(r, "\"0\" is not a standard error over 0 and up to 45 degrees"));
  EXPECT_TRUE(any_frame_shows(r, "\"yesterday\" is not a time (YYYY-MM-DDTHH:MM:SSZ)"));
  EXPECT_EQ(r.frames.back().row_trimmed(22), " Run: course 090.0\xF8 at 5.0 kn    Fix time: the latest sight's");
  EXPECT_EQ(r.ending, RunResult::Ending::ended);
}

// Sirius typed in, every entry first wrong once: the log gets the header
// and one line with the typed figures and the sight's intercept and azimuth
// from its DR (Hc and Zn by the tests' own formulas).
TEST_F(FixDialogue, ANewSightIsCheckedEntryByEntryAndAppended) {
  const RunResult r =
      run(std::string(
              "N1991-06-15 "
              "25:00\r1991-06-15T05:30:00Z\rsirus\r\xC3\xA9toile\rsirius\r-2\r9\r\r\r\r95\r35:10:00\r\r33.5\r118:24."
              "0\rY \x1b") +
          "Y");
  EXPECT_EQ(r.beeps, 6);
  for (const char* refusal :
       {"\"1991-06-15 25:00\" is not a time", "\"sirus\" is not in the almanac's catalogue",
        "\"\x82toile\" is not in the almanac's catalogue", "\"-2\" is not a height from 0 to 1000 feet",
        "\"95\" is not an altitude from 0 to 90 degrees", "The DR is needed: there is no earlier sight"}) {
    EXPECT_TRUE(any_frame_shows(r, refusal)) << refusal;
  }
  const std::string log = read_file("SightLog.csv");
  const std::string header = std::string(orb::fix_log_header) + "\n";
  ASSERT_EQ(log.rfind(header, 0), 0u) << log;
  std::vector<std::string> f(1);
  for (char c : log.substr(header.size())) {
    if (c == ',')
      f.emplace_back();
    else if (c != '\n')
      f.back() += c;
  }
  ASSERT_EQ(f.size(), 22u) << log;
  EXPECT_EQ(f[0], "1991-06-15T05:30:00Z");
  EXPECT_EQ(f[1], "SIRIUS");
  EXPECT_EQ(f[2], "");
  EXPECT_EQ(f[3], "9");
  EXPECT_EQ(f[4], "35:10:00");  // as typed
  EXPECT_EQ(f[5], "33.500000");
  EXPECT_EQ(f[6], "118.400000");
  Observation o;
  o.utc = at(5, 30);
  o.body = "SIRIUS";
  o.eye_ft = 9;
  o.hs_deg = 35.0 + 10.0 / 60.0;
  const ReducedSight place = program_almanac()->reduce(o, 33.5, 118.4);
  const double hc = hc_cosine_formula(33.5, 118.4, place.gha_deg, place.dec_deg);
  const double zn = zn_tangent_formula(33.5, 118.4, place.gha_deg, place.dec_deg);
  EXPECT_NEAR(std::stod(f[7]), place.ho_deg, 1e-6);
  EXPECT_NEAR(std::stod(f[8]), hc, 1e-5);
  EXPECT_NEAR(std::stod(f[9]), zn, 0.051);
  EXPECT_NEAR(std::stod(f[10]), (place.ho_deg - hc) * 60.0, 0.051);
  // No earlier sight: the standard index error, temperature and pressure,
  // written empty as the values a line without them reads as.
  EXPECT_EQ(f[11] + "," + f[12] + "," + f[13], ",,");
  // The list shows the new sight, selected, and the notice names its line.
  const orb::Screen& back = r.frames[r.frames.size() - 2];  // before End ORBFIX?
  EXPECT_EQ(back.row_trimmed(list_top).substr(0, 23), "  1  2     SIRIUS      ");
  EXPECT_EQ(back.row_trimmed(notice_row).rfind(" Line 2 logged, SIRIUS: intercept", 0), 0u)
      << back.row_trimmed(notice_row);
}

// A round across 00:00 UTC: 00:02 after a sight at 23:58 is four minutes
// later, on the next day, and the screens say the date; T's time alone is
// the nearest the latest sight in the same way.
TEST_F(FixDialogue, ATimeAloneAcrossMidnightKeepsTheRightDate) {
  const auto almanac = program_almanac();
  const std::vector<LoggedSight> before =
      stars_seen(*almanac, UtcTime{1991, 6, 15, 23, 58, 0}, 33.5, 118.4, 33.7, 118.1, 1);
  ASSERT_EQ(before.size(), 1u);
  write_log(before);
  const std::string hs = fixed_text(before[0].obs.hs_deg, 4);
  const RunResult r = run("N00:02\r" + before[0].obs.body + "\r\r\r\r\r" + hs + "\r\r\r T00:05\r" + esc);
  const std::string log = read_file("SightLog.csv");
  EXPECT_NE(log.find("\n1991-06-16T00:02:00Z," + before[0].obs.body + ","), std::string::npos) << log;
  EXPECT_TRUE(any_frame_shows(r, "Taken as 1991-06-16 00:02:00 UTC, the previous sight on 1991-06-15"));
  EXPECT_TRUE(any_frame_shows(r, "Line 3 logged on 1991-06-16, "));
  EXPECT_NE(r.frames.back().row_trimmed(22).find("Fix time: 1991-06-16T00:05:00Z"), std::string::npos)
      << r.frames.back().row_trimmed(22);
}

// A sight no navigator can have taken as typed: Saturn 26°51' below the
// horizon at the DR, its Hs that of Spica (Zn 176°; both by PyEphem, the
// airless altitude at the DR 33°42'N 118°06'W at 03:35). N abandons it,
// Esc goes back to Hs, and Y logs it.
TEST_F(FixDialogue, AnImpossibleSightIsLoggedOnlyWhenAsked) {
  write_log(stars_from_the_truth(2));
  const std::string log = read_file("SightLog.csv");
  const std::string saturn = "N03:35\rSATURN\r\r\r\r\r45 10.6\r\r\r";
  const RunResult no = run(std::string(saturn + "N" + esc) + "Y");
  EXPECT_EQ(read_file("SightLog.csv"), log);
  EXPECT_TRUE(any_frame_shows(no, "SATURN is 26\xF8"
                                  "51' below the horizon at your DR: wrong body or time?"));
  EXPECT_TRUE(any_frame_shows(no, "nm is over 300 nm: is the body right?"));
  EXPECT_TRUE(any_frame_shows(no, "was it SPICA (Zn 176\xF8)?"));
  EXPECT_TRUE(any_frame_shows(no, "Log it anyway? (Y/N)"));
  EXPECT_TRUE(shows(no.frames[no.frames.size() - 2], "The sight is abandoned: nothing logged"));

  // Esc: Hs asked again (the doubt gone from the screen), then Y logs it.
  const RunResult yes = run(std::string(saturn + esc + "45 10.6\r\r\rY " + esc) + "Y");
  const orb::Screen& again = frame_with(yes, 10, " Sextant altitude Hs");
  EXPECT_FALSE(shows(again, "Log it anyway?"));
  const std::string now = read_file("SightLog.csv");
  EXPECT_NE(now.find("\n1991-06-15T03:35:00Z,SATURN,,"), std::string::npos) << now;
  EXPECT_NE(now.find(",45:10.6,"), std::string::npos) << now;
}

// Esc on an empty answer goes back a question, and from the first to the
// list with nothing changed: N, C and T.
TEST_F(FixDialogue, EscOnAnEmptyAnswerGoesBackAQuestion) {
  write_log(stars_from_the_truth(2));
  const std::string log = read_file("SightLog.csv");
  const RunResult r = run("N03:35\rVEGA\r" + std::string(esc) + esc + esc + "C90\r" + esc + esc + "T" + esc + esc);
  EXPECT_EQ(read_file("SightLog.csv"), log);
  // Back from the height of eye: the body asked again on a blank row 6.
  bool height_asked = false, body_again = false;
  for (const orb::Screen& f : r.frames) {
    height_asked = height_asked || f.row_trimmed(6).starts_with(" Height of eye");
    body_again =
        body_again || (height_asked && f.row_trimmed(4) == " Body (SUN, MOON, a planet or a star; ? not known)?" &&
                       f.row_trimmed(6).empty());
  }
  EXPECT_TRUE(body_again);
  EXPECT_TRUE(any_frame_shows(r, "The sight is abandoned: nothing logged"));
  // Back from the speed to the course, and from the course to the list: still stationary.
  EXPECT_EQ(r.frames.back().row_trimmed(22), " Run: stationary    Fix time: the latest sight's");
  EXPECT_EQ(r.frames.back().row_trimmed(notice_row), " End ORBFIX? (Y/N)");
  EXPECT_NE(r.ending, RunResult::Ending::ended);  // the question waits for its answer
}

// Every screen's questions, as in every program of the suite: Esc on an
// answer typed clears it, Esc on an empty answer goes back to the question
// before (asked again on a blank row), and from the first question to the
// list (through the screen it was asked from); nothing is written or
// logged. On the list Esc asks before it ends, N stays, Q ends at once.
TEST_F(FixDialogue, EscClearsAnAnswerThenGoesBackAQuestionOnEveryScreen) {
  write_log(stars_from_the_truth(2));
  const std::string log = read_file("SightLog.csv");
  struct Case {
    std::string keys;     // from the list to the question asked
    int row;              // the question's row
    int before_row;       // the row of the question before it; 0: it is the first
    int screens_between;  // screens between it and the list (the plot, the fix)
  };
  const Case cases[] = {
      {"M1991-06-15\r", 8, 6, 0}, {"K\r", 7, 5, 0},          {"A\r", 9, 5, 0},          {"G", 5, 0, 0},
      {"Y\r", 7, 5, 0},           {"L\r", 7, 5, 0},          {"C90\r", 7, 5, 0},        {"T", 6, 0, 0},
      {"N03:35\r", 4, 3, 0},      {"O\r", 5, 3, 0},          {"X03:40\r", 5, 3, 0},     {"PS", list_bottom, 0, 1},
      {"PP", list_bottom, 0, 1},  {"FS", list_bottom, 0, 1}, {"FX", list_bottom, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const RunResult r = run(c.keys + "zz" + esc + esc + (c.before_row != 0 ? esc : "") +
                            std::string(static_cast<std::size_t>(c.screens_between), '\x1b') + esc + "N" + "Q");
    EXPECT_EQ(r.ending, RunResult::Ending::ended);
    // The frame with the answer typed, then each Esc's.
    std::size_t typed = 0;
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
      if (r.frames[i].row_trimmed(c.row).ends_with("? zz")) typed = i;
    }
    ASSERT_NE(typed, 0u) << r.frames.back().row_trimmed(c.row);
    ASSERT_LT(typed + 3, r.frames.size());
    const std::string prompt = r.frames[typed].row_trimmed(c.row);
    EXPECT_EQ(r.frames[typed + 1].row_trimmed(c.row), prompt.substr(0, prompt.size() - 3));
    std::size_t after = typed + 2;
    if (c.before_row != 0) {
      const orb::Screen& back = r.frames[after++];
      EXPECT_TRUE(back.row_trimmed(c.before_row).ends_with("?")) << back.row_trimmed(c.before_row);
      EXPECT_EQ(back.row_trimmed(c.row), "");
    }
    after += static_cast<std::size_t>(c.screens_between);
    EXPECT_EQ(r.frames[after].row_trimmed(1), " ORBFIX  The fix from several sights");
    EXPECT_TRUE(any_frame_shows(r, "End ORBFIX? (Y/N)"));
    EXPECT_EQ(read_file("SightLog.csv"), log);
    for (const auto& f : std::filesystem::directory_iterator(".")) {
      EXPECT_EQ(f.path().filename(), "SightLog.csv");
    }
  }
  // W shows the working until Esc (R's run screen: below).
  const RunResult w = run(std::string("W") + esc + esc + "N" + "Q");
  EXPECT_TRUE(any_frame_shows(w, "The working of line 2"));
  EXPECT_EQ(w.frames.back().row_trimmed(1), " ORBFIX  The fix from several sights");
}

// The fix screen's worst case: sights on log lines past 100,000, a wrong
// body thousands of miles out, and every warning the judging gives. Every
// line is whole on the screen (its last word shown on some page, each
// column apart from the next), and no "?" stands for a character the code
// page lacks.
TEST_F(FixDialogue, EveryLineOfTheFixIsWholeWithSixFigureLineNumbers) {
  std::vector<LoggedSight> sights = stars_from_the_truth(4);
  write_log(sights);
  std::string log = read_file("SightLog.csv");
  const std::size_t header_end = log.find('\n') + 1;
  std::string padding;
  for (int i = 0; i < 100000; ++i) padding += "#\n";
  log.insert(header_end, padding);
  log += "1991-06-15T03:35:00Z,SATURN,,9,45:10.6,33.7,118.1,,,,\n";
  write_file("SightLog.csv", log);
  std::ostringstream out, err;
  ASSERT_EQ(run_command({"--report", "--json"}, out, err), 0) << err.str();
  const nlohmann::json report = nlohmann::json::parse(out.str());
  std::string keys = "F";
  for (int i = 0; i < 4; ++i) keys += keys::page_down;
  const RunResult r = run(keys + esc + "Q");
  // The table: the six-figure line number, then a blank, then the body.
  EXPECT_TRUE(any_frame_shows(r, "100002 ")) << r.frames[1].row_text(list_top);
  EXPECT_TRUE(any_frame_shows(r, "100006 SATURN"));
  EXPECT_TRUE(any_frame_shows(r, " toward ")) << r.frames[1].row_text(list_top + 4);
  const nlohmann::json& warnings = report["warnings"];
  ASSERT_FALSE(warnings.empty());
  for (const auto& w : warnings) {
    const std::string utf8 = w.get<std::string>();
    const std::string shown = screen_text(utf8);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '?'), std::count(utf8.begin(), utf8.end(), '?')) << shown;
    const std::string last_word = shown.substr(shown.find_last_of(' ') + 1);
    EXPECT_TRUE(any_frame_shows(r, last_word)) << "not on the screen: " << shown;
  }
}

// An unknown body typed in with its compass bearing, variation and
// deviation into a new log: Arcturus seen from the truth (33.5 N, 118.4 W),
// the DR there.
// Logged as "?" with the true bearing they give (compass + variation +
// deviation, east positive), the notice naming the one body that fits.
TEST_F(FixDialogue, AnUnknownBodyIsLoggedWithItsTrueBearingAndIdentified) {
  Observation o;
  o.body = "ARCTURUS";
  o.utc = at(3, 35);
  o.eye_ft = 9;
  const double hs = hs_seen_from(*program_almanac(), o, 33.5, 118.4);
  const BodyPlace p = program_almanac()->place("ARCTURUS", o.utc, 0.0);
  const double zn = zn_tangent_formula(33.5, 118.4, p.gha_deg, p.dec_deg);
  // The compass reads 10 degrees more than true: variation 12 W, deviation 2 E.
  char bearing[16];
  std::snprintf(bearing, sizeof bearing, "%.1f C", std::fmod(zn + 10.0, 360.0));
  char altitude[32];
  std::snprintf(altitude, sizeof altitude, "%.6f", hs);
  const RunResult r = run("N1991-06-15T03:35:00Z\r?\r250 X\r" + std::string(bearing) + "\r12 W\r2 E\r9\r\r\r\r" +
                          altitude + "\r33.5\r118.4\r" + std::string(esc));
  EXPECT_EQ(r.beeps, 1);
  EXPECT_TRUE(any_frame_shows(r, "\"250 X\" is not a bearing such as 250 T (true) or 250 C (compass)"));
  EXPECT_TRUE(any_frame_shows(r, "Line 2 logged, the unknown body: line 2: ARCTURUS, Zn "));
  // The list takes it as the one body it fits.
  EXPECT_EQ(r.frames.back().row_trimmed(list_top).substr(0, 19), "  1  2     ARCTURUS")
      << r.frames.back().row_trimmed(list_top);
  const std::string log = read_file("SightLog.csv");
  const std::string last = log.substr(log.rfind('\n', log.size() - 2) + 1);
  EXPECT_EQ(last.rfind("1991-06-15T03:35:00Z,?,,9,", 0), 0u) << last;
  const std::size_t y = last.rfind(",Y,");
  ASSERT_NE(y, std::string::npos) << last;
  const std::size_t b = last.rfind(',', y - 1);
  EXPECT_NEAR(std::stod(last.substr(b + 1, y - b - 1)), zn, 0.051) << last;
}

// A "?" line of the log that several bodies fit (a standard error of 40'
// lets any body within 2 degrees fit): B lists the fits, the navigator
// names the body seen, and the session's list and fix use it as that body;
// a body not among the fits is asked again.
TEST_F(FixDialogue, AnUnknownBodyOfTheLogThatSeveralFitIsPicked) {
  std::ofstream("SightLog.csv") << log_with_unknown_arcturus(*program_almanac(), "40,,");
  const RunResult r = run("B" + std::string(esc) + "SIRIUS\rarcturus\rF" + esc + esc);
  EXPECT_FALSE(shows(r.frames.front(), "ARCTURUS"));  // not in the list until picked
  EXPECT_TRUE(any_frame_shows(r, " The unknown body of line 5"));
  EXPECT_TRUE(any_frame_shows(r, "\"SIRIUS\" is not one of the bodies named"));
  EXPECT_EQ(r.beeps, 1);
  EXPECT_TRUE(any_frame_shows(r, "Used for this session: line 5 as ARCTURUS"));
  const orb::Screen& fix = frame_with(r, 1, " FIX  ");
  EXPECT_TRUE(shows(fix, "   4  5     ARCTURUS         05:06 ")) << fix.row_trimmed(list_top + 3);
  // The log keeps the line as it was.
  EXPECT_NE(read_file("SightLog.csv").find(",?,,9,"), std::string::npos);
}

// The Sun asks for its limb; the DR defaults to the previous sight's.
TEST_F(FixDialogue, TheSunsLimbIsAskedAndTheDrDefaultsToThePreviousSights) {
  write_log(stars_from_the_truth(2));
  const RunResult r = run("N1991-06-15T19:30:00Z\rSun\rx\rl\r9\r\r\r\r78.1667\r\r\r " + std::string(esc));
  EXPECT_EQ(r.beeps, 1);
  EXPECT_TRUE(any_frame_shows(r, "\"x\" is not L or U"));
  const std::string log = read_file("SightLog.csv");
  const std::string last = log.substr(log.rfind('\n', log.size() - 2) + 1);
  EXPECT_EQ(last.rfind("1991-06-15T19:30:00Z,SUN,L,9,78.1667,33.700000,118.100000,", 0), 0u) << last;
}

// A sight timed by a watch 12 s fast from an artificial horizon: the log
// keeps the UTC it gives and the time as typed and kept, the next sight is
// offered the same watch, and a reading past the arc is refused.
TEST_F(FixDialogue, AWatchTimeAndAnArtificialHorizonAreLoggedAsKept) {
  // Vega is near the zenith there, not at 62.5 degrees: each is logged after Y.
  const RunResult r = run("N2025-11-10T19:30:12 watch 12 s fast\rvega\rA\r\r\r\r131\r125 00.0\r40\r70\rY "
                          "N19:40:12\rvega\r\r\r\r\r62 30.0\r\r\rY " +
                          std::string(esc));
  EXPECT_EQ(r.beeps, 1);
  EXPECT_TRUE(any_frame_shows(r, "131\xF8"
                                 "00.0' is past a sextant's arc: artificial-horizon readings 0\xF8 to 130\xF8"));
  EXPECT_TRUE(any_frame_shows(r, "Time by the watch 12 s fast"));
  EXPECT_TRUE(any_frame_shows(r, "Dip: none (artificial horizon)"));
  const std::string log = read_file("SightLog.csv");
  std::istringstream lines(log);
  std::vector<std::string> rows;
  for (std::string l; std::getline(lines, l);) rows.push_back(l);
  ASSERT_EQ(rows.size(), 3u) << log;
  EXPECT_EQ(rows[1].rfind("2025-11-10T19:30:00Z,VEGA,,0,125", 0), 0u) << rows[1];
  EXPECT_TRUE(rows[1].ends_with(",artificial,2025-11-10T19:30:12,watch +12s,,,")) << rows[1];
  EXPECT_EQ(rows[2].rfind("2025-11-10T19:40:00Z,VEGA,,0,62:30.0,", 0), 0u) << rows[2];
  EXPECT_TRUE(rows[2].ends_with(",artificial,19:40:12,watch +12s,,,")) << rows[2];
}

// W shows the working of the sight under the bar, and any key goes back.
TEST_F(FixDialogue, WShowsTheWorkingOfTheSightUnderTheBar) {
  write_log(stars_from_the_truth(2));
  const RunResult r = run(std::string("W x") + esc);
  const orb::Screen& w = frame_with(r, 1, " The working of line 2");
  EXPECT_EQ(w.row_trimmed(help_row), " Any key Back to the list");
  // The sight under the bar (the first) and its Hs in degrees and minutes.
  EXPECT_EQ(w.row_trimmed(3).rfind(
                " " + orb::cp437::text_from_utf8(stars_from_the_truth(2)[0].obs.body) + "  1991-06-15T", 0),
            0u)
      << w.row_trimmed(3);
  EXPECT_TRUE(w.row_trimmed(4).starts_with("   Hs ") && w.row_trimmed(4).ends_with("'") &&
              w.row_trimmed(4).find('\xF8') != std::string::npos)
      << w.row_trimmed(4);
  bool ho = false, intercept = false;
  for (int row = 3; row < notice_row; ++row) {
    ho = ho || w.row_trimmed(row).starts_with("   Ho ");
    intercept = intercept || w.row_trimmed(row).find(" nm toward") != std::string::npos ||
                w.row_trimmed(row).find(" nm away") != std::string::npos;
  }
  EXPECT_TRUE(ho && intercept);
  EXPECT_EQ(r.frames.back().row_trimmed(1), " ORBFIX  The fix from several sights");
}

// A log that cannot be written: a one-line notice, and the program goes on.
TEST_F(FixDialogue, ASightThatCannotBeLoggedGivesANotice) {
  std::filesystem::create_directory("SightLog.csv");
  const RunResult r =
      run(std::string("N1991-06-15T05:30:00Z\rSIRIUS\r9\r\r\r\r35:10:00\r33.5\r118.4\rY" + std::string(esc)) + "Y");
  EXPECT_TRUE(shows(r.frames[r.frames.size() - 2], " Could not write SightLog.csv: this sight is not logged"));
  EXPECT_EQ(r.ending, RunResult::Ending::ended);
}

// Every screen of a tour (the list, the run, the fix with a blunder, the
// plot, the planner) keeps its words whole within 80 columns: nothing runs
// into the last column (where the console would wrap it), the fix table's
// "no, blunder" is whole, and the run screen's sentence is too.
TEST_F(FixDialogue, EveryScreenKeepsItsWordsWholeIn80Columns) {
  std::vector<LoggedSight> sights = stars_from_the_truth(5);
  ASSERT_EQ(sights.size(), 5u);
  sights[2].obs.hs_deg += 0.5;  // 30' off: a blunder among five
  write_log(sights);
  const RunResult r = run(std::string("C\r\rF") + esc + "P" + esc + "L\r\r\r" + esc + esc);
  for (const orb::Screen& f : r.frames) {
    if (f.row_trimmed(help_row).rfind(" F Fix  S Save SVG", 0) == 0) continue;  // the plot fills every column
    for (int row = 2; row < help_row; ++row) {
      EXPECT_EQ(f.cell(row, orb::screen_columns).ch, ' ') << row << ": " << f.row_text(row);
    }
  }
  const orb::Screen& run_screen = frame_with(r, 1, " The course and speed made good");
  EXPECT_EQ(run_screen.row_trimmed(3), " Each sight is carried along this run to the fix time.");
  EXPECT_EQ(run_screen.row_trimmed(4), " An empty course: stationary.");
  const orb::Screen& fix = frame_with(r, 1, " FIX");
  EXPECT_EQ(fix.row_trimmed(list_top - 1),
            "  No  Line  Body             Time     Zn       Intercept nm Residual nm Used");
  const std::string blunder = fix.row_trimmed(list_top + 2);
  EXPECT_TRUE(blunder.ends_with(" blunder")) << blunder;
  EXPECT_EQ(blunder.rfind("   3  4 ", 0), 0u) << blunder;  // the third sight, the log's line 4
  EXPECT_TRUE(any_frame_shows(r, "SIGHT PLAN"));
}

// The plot fills the screen above the help line with the sheet; S writes the
// SVG, P the PDF, under the default name or the one typed, or says why it
// could not.
TEST_F(FixDialogue, ThePlotAndTheSvg) {
  write_log(stars_from_the_truth(3));
  const RunResult r = run("PS\rSno/such/dir/x.svg\rP\r" + std::string(esc) + "S" + "Mine.svg\r" + esc);
  const orb::Screen& plot = frame_with(r, help_row, " F Fix  S Save SVG  P Save PDF  Esc Back");
  bool fix_drawn = false;
  for (int row = 1; row < spare_row; ++row) {
    for (int col = 1; col <= orb::screen_columns; ++col) fix_drawn = fix_drawn || plot.cell(row, col).ch == 0x0F;
  }
  EXPECT_TRUE(fix_drawn);
  EXPECT_TRUE(any_frame_shows(r, " FixSheet.svg written"));
  EXPECT_TRUE(any_frame_shows(r, " no/such/dir/x.svg could not be written: No such file or directory"));
  EXPECT_TRUE(any_frame_shows(r, " Mine.svg written"));
  EXPECT_TRUE(any_frame_shows(r, " FixSheet.pdf written"));
  EXPECT_EQ(read_file("FixSheet.pdf").substr(0, 5), "%PDF-");
  for (const char* name : {"FixSheet.svg", "Mine.svg"}) {
    const std::string svg = read_file(name);
    EXPECT_NE(svg.find("<svg"), std::string::npos) << name;
    EXPECT_NE(svg.find("id=\"fix\""), std::string::npos) << name;
  }
}

// X on the fix's screen writes the fix as GPX under the default name or the
// one typed, or says that it could not.
TEST_F(FixDialogue, TheFixScreenWritesTheGpx) {
  write_log(stars_from_the_truth(3));
  const RunResult r = run(std::string("FX\rXno/such/dir/x.gpx\r" + std::string(esc) + esc) + "Y");
  EXPECT_TRUE(any_frame_shows(r, " \x18\x19 PgUp PgDn Scroll  P Plot  S Save SVG  X Save GPX  Esc Back to the list"));
  EXPECT_TRUE(any_frame_shows(r, " Fix.gpx written"));
  EXPECT_TRUE(any_frame_shows(r, " no/such/dir/x.gpx could not be written"));
  const std::string gpx = read_file("Fix.gpx");
  EXPECT_NE(gpx.find("<gpx version=\"1.1\""), std::string::npos);
  EXPECT_NE(gpx.find("<name>FIX</name>"), std::string::npos);
  EXPECT_EQ(r.ending, RunResult::Ending::ended);
}

// One sight chosen: its line of position, no fix.
TEST_F(FixDialogue, OneSightGivesItsLineOfPosition) {
  write_log(stars_from_the_truth(2));
  const RunResult r = run(" F" + std::string(esc) + esc);
  const orb::Screen& one = frame_with(r, 1, " ONE SIGHT: NO FIX");
  EXPECT_EQ(one.row_trimmed(list_top).substr(0, 9), "   1  3  ");
}

// Lines left out are counted on the first screen and B lists them; with
// more than a screenful, they and the fix's warnings are paged.
TEST_F(FixDialogue, TheBadLinesAreCountedShownAndPaged) {
  std::string bad;
  for (int i = 0; i < 25; ++i) bad += (i ? "\n" : "") + std::string("1991-06-15T03:40:00Z,SIRUS,,9,30,33.7,118.1,,,,");
  write_log(stars_from_the_truth(2), bad);
  const std::string page_down(keys::page_down);
  const RunResult r = run("B" + page_down + esc + "F" + page_down + page_down + esc + esc);
  EXPECT_EQ(r.frames.front().row_trimmed(2), " SightLog.csv: 2 usable sights, 25 lines left out (B shows them)");
  const orb::Screen& bad_lines = frame_with(r, 1, " Lines of SightLog.csv left out");
  EXPECT_EQ(bad_lines.row_trimmed(list_top), " SightLog.csv line 4: body \"SIRUS\" is not in the catalogue");
  EXPECT_EQ(bad_lines.row_trimmed(22), " Lines 1-16 of 25   more: PgDn");
  const orb::Screen& bad_end = r.frames[2];
  EXPECT_EQ(bad_end.row_trimmed(list_bottom), " SightLog.csv line 28: body \"SIRUS\" is not in the catalogue");
  EXPECT_EQ(bad_end.row_trimmed(22), " Lines 10-25 of 25   more: PgUp");
  // The fix's last page: its own warning after the lines left out, the
  // table's header kept above.
  const orb::Screen& fix_end = r.frames[6];
  EXPECT_EQ(fix_end.row_trimmed(1).rfind(" FIX  ", 0), 0u) << fix_end.row_trimmed(1);
  EXPECT_EQ(fix_end.row_trimmed(list_top - 1).rfind("  No  Line  Body", 0), 0u);
  EXPECT_TRUE(shows(fix_end, "  two sights: the fix is exactly determined"));
  EXPECT_TRUE(shows(fix_end, "line 28: body"));
}

std::string trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An angle as the screen writes it, "45\xF812.2'" (or with a minus sign),
// back in degrees.
double degrees_of(const std::string& text) {
  const std::size_t sign = text.find('\xF8');
  const double d = std::stod(text.substr(0, sign)), m = std::stod(text.substr(sign + 1));
  return text[0] == '-' ? d - m / 60.0 : d + m / 60.0;
}

// The planner for a typed time and DR, every entry first wrong: the bodies
// it lists on its two pages against PyEphem 4.1.4, airless, for 33.5 N,
// 118.4 W at 1991-06-15 03:30:00 UTC, e.g.
//   o = ephem.Observer(); o.lat, o.lon = '33.5', '-118.4'; o.pressure = 0
//   o.date = '1991/6/15 03:30:00'; s = ephem.star('Vega'); s.compute(o)
//   -> alt 25.75164, az 59.03407 (degrees)
// and the Moon (phase angle 142.7 degrees, so planned) seen from the
// observer, alt 22.22793, its Zn on the sphere from PyEphem's geocentric
// place: GHA = o.sidereal_time() - m.g_ra at o.lon 0, then
// tan Zn from L, d and LHA -> 278.0478. Hs for the height of eye 0 with
// o.pressure, o.temp = 1010, 10: the apparent altitude (Vega 25.78503),
// less m.radius for the Moon's lower limb (21.98996).
// The best three named on row 2 and marked in the table are plan_sights's.
TEST_F(FixDialogue, ThePlannerListsTheBodiesAboveTenDegreesAndTheBestSets) {
  const std::string page_down(keys::page_down);
  const RunResult r = run(std::string("Lyesterday\r1850-01-01T00:00:00Z\r1991-06-15T03:30:00Z\r\r95\r33.5\r118:24\r" +
                                      page_down + esc + esc) +
                          "Y");
  EXPECT_EQ(r.beeps, 4);
  for (const char* refusal :
       {"\"yesterday\" is not a time (YYYY-MM-DDTHH:MM:SSZ)", "the almanac covers the years 1900 to 2100 only",
        "The DR is needed: there is no earlier sight", "\"95\" is not a latitude from 90\xF8S to 90\xF8N"}) {
    EXPECT_TRUE(any_frame_shows(r, refusal)) << refusal;
  }
  const orb::Screen& first = frame_with(r, 1, " SIGHT PLAN");
  EXPECT_EQ(first.row_trimmed(1), " SIGHT PLAN  1991-06-15 03:30:00 UTC  DR 33\xF8"
                                  "30.0'N 118\xF8"
                                  "24.0'W");
  // The magnitudes right-aligned under their title, the widest "-2.0".
  EXPECT_EQ(first.row_trimmed(list_top - 1), "  Body             Hc        Hs        Zn        Mag    Best");
  // Every row of both pages: name -> (Hc, Zn, the best-set mark, Hs).
  std::map<std::string, std::tuple<double, double, std::string, double>> rows;
  const std::size_t at_first = static_cast<std::size_t>(&first - r.frames.data());
  for (const orb::Screen* page : {&first, &r.frames[at_first + 1]}) {
    for (int row = list_top; row <= list_bottom; ++row) {
      const std::string text = page->row_text(row);
      if (text.substr(0, 3) == "   ") continue;
      rows[trim(text.substr(2, 17))] = {degrees_of(text.substr(19, 10)), std::stod(text.substr(39, 9)),
                                        trim(text.substr(56)), degrees_of(text.substr(29, 10))};
    }
  }
  EXPECT_EQ(r.frames[at_first + 1].row_trimmed(22), " Lines 9-24 of 24   more: PgUp");
  for (const auto& [name, hc, zn] :
       {std::tuple{"VEGA", 25.75164, 59.03407}, std::tuple{"SPICA", 45.20373, 174.19119},
        std::tuple{"ARCTURUS", 69.31191, 129.41602}, std::tuple{"JUPITER", 32.10679, 271.36984},
        std::tuple{"MOON", 22.22793, 278.0478}}) {
    ASSERT_EQ(rows.count(name), 1u) << name;
    EXPECT_NEAR(std::get<0>(rows[name]), hc, 0.15 / 60) << name;
    EXPECT_NEAR(std::get<1>(rows[name]), zn, 0.1) << name;
  }
  // The refraction of two models differs by a few tenths of a minute.
  for (const auto& [name, hs] :
       {std::pair{"VEGA", 25.78503}, std::pair{"JUPITER", 32.13247}, std::pair{"MOON", 21.98996}}) {
    EXPECT_NEAR(std::get<3>(rows[name]), hs, 0.3 / 60) << name;
  }
  for (const auto& [name, row] : rows) EXPECT_GT(std::get<0>(row), 10.0) << name;
  const PlanData plan = plan_sights(precise::PreciseAlmanac(), parse_utc("1991-06-15T03:30:00Z").value(), 33.5, 118.4);
  ASSERT_EQ(plan.best3.size(), 3u);
  EXPECT_EQ(
      first.row_trimmed(2).rfind(" Best three: " + plan.best3[0] + ", " + plan.best3[1] + ", " + plan.best3[2], 0), 0u)
      << first.row_trimmed(2);
  EXPECT_EQ(first.row_trimmed(3).rfind(" Best four:  " + plan.best4[0] + ", ", 0), 0u) << first.row_trimmed(3);
  std::vector<std::string> marked;
  for (const auto& [name, row] : rows) {
    if (std::get<2>(row).rfind('3', 0) == 0) marked.push_back(name);
  }
  std::vector<std::string> best3 = plan.best3;
  std::sort(best3.begin(), best3.end());
  EXPECT_EQ(marked, best3);
  // Esc goes back to the list, whose help line has the planner's key.
  EXPECT_NE(r.frames.back().row_trimmed(help_row).find("L Plan"), std::string::npos);
  EXPECT_EQ(r.frames.back().row_trimmed(1), " ORBFIX  The fix from several sights");
  EXPECT_EQ(r.ending, RunResult::Ending::ended);
}

// A best set too long for its row above the table: the row ends at a
// word, and the whole line, the ellipse's figures with it, wrapped below
// the table under its label.
TEST_F(FixDialogue, ABestSetTooLongForItsRowIsShownWholeBelowTheTable) {
  const std::string page_down(keys::page_down);
  // Far south, four long names: FOMALHAUT, ACHERNAR, CANOPUS, RIGEL
  // KENTAURUS.
  const RunResult r = run(std::string("L1991-06-15T03:30:00Z\r50S\r0\r" + page_down + esc + esc) + "Y");
  const PlanData plan = plan_sights(precise::PreciseAlmanac(), parse_utc("1991-06-15T03:30:00Z").value(), -50.0, 0.0);
  ASSERT_EQ(plan.best4.size(), 4u);
  char ellipse[64];
  std::snprintf(ellipse, sizeof ellipse, "95 %% ellipse %.1f x %.1f nm", plan.ellipse4.major_nm,
                plan.ellipse4.minor_nm);
  const std::string whole = "Best four: " + plan.best4[0] + ", " + plan.best4[1] + ", " + plan.best4[2] + ", " +
                            plan.best4[3] + "   " + ellipse;
  ASSERT_GT(whole.size(), 78u) << "the case must not fit on one row";
  const orb::Screen& first = frame_with(r, 1, " SIGHT PLAN");
  const std::string row3 = first.row_trimmed(3);
  // Row 3 is the line's beginning, ended at a word.
  const std::string begun = " Best four:  " + whole.substr(11);
  EXPECT_EQ(begun.rfind(row3, 0), 0u) << row3;
  EXPECT_EQ(begun.at(row3.size()), ' ') << row3;
  // The table's last page: the whole line, the blanks between words as one.
  const std::size_t at_first = static_cast<std::size_t>(&first - r.frames.data());
  std::string shown;
  bool in_best = false;
  for (int row = list_top; row <= list_bottom; ++row) {
    const std::string text = trim(r.frames[at_first + 1].row_text(row));
    if (text.rfind("Best four:", 0) == 0) {
      in_best = true;
    } else if (in_best && (text.empty() || text.rfind("Best", 0) == 0)) {
      break;
    }
    if (in_best) shown += (shown.empty() ? "" : " ") + text;
  }
  const auto squeezed = [](const std::string& text) {
    std::string out;
    for (const char c : text) {
      if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    }
    return out;
  };
  EXPECT_EQ(squeezed(shown), squeezed(whole));
}

// D on the plan's table: the same sky as a star finder's disc. The bodies
// stand where PyEphem 4.1.4 puts them (the values of the planner's test
// above) on the disc of the screen: 22 rows, the zenith at row 12.5 and
// column 24, 9.5 rows (19 columns) to the horizon for 90 degrees of
// zenith distance, north up and east to the right.
TEST_F(FixDialogue, ThePlansSkyAsAStarFindersDisc) {
  const RunResult r = run(std::string("L1991-06-15T03:30:00Z\r33.5\r118:24\rD " + std::string(esc) + esc) + "Y");
  const orb::Screen& disc = frame_with(r, 1, " STAR FINDER");
  const auto cell = [&](double hc, double zn) {
    const double rho = (90.0 - hc) / 90.0 * 9.5, z = zn * std::numbers::pi / 180.0;
    return disc
        .cell(2 + static_cast<int>(std::lround(10.5 - rho * std::cos(z))),
              1 + static_cast<int>(std::lround(23.0 + 2.0 * rho * std::sin(z))))
        .ch;
  };
  const auto ch = [](char c) { return static_cast<unsigned char>(c); };
  EXPECT_EQ(cell(90, 0), ch('+'));
  EXPECT_EQ(cell(0, 0), ch('N'));
  EXPECT_EQ(cell(0, 90), ch('E'));
  // The key names the best bodies by the letters that mark them.
  const PlanData plan = plan_sights(precise::PreciseAlmanac(), parse_utc("1991-06-15T03:30:00Z").value(), 33.5, 118.4);
  std::map<std::string, char> letters;
  for (int row = 2; row < notice_row; ++row) {
    const std::string text = disc.row_text(row);
    if (text.size() > 52 && text[48] >= 'A' && text[48] <= 'H' && text[49] == ' ') {
      letters[trim(text.substr(50, 13))] = text[48];
    }
  }
  for (const std::string& name : plan.best3) EXPECT_EQ(letters.count(name), 1u) << name;
  for (const auto& [name, hc, zn] :
       {std::tuple{"VEGA", 25.75164, 59.03407}, std::tuple{"SPICA", 45.20373, 174.19119},
        std::tuple{"ARCTURUS", 69.31191, 129.41602}, std::tuple{"JUPITER", 32.10679, 271.36984},
        std::tuple{"MOON", 22.22793, 278.0478}}) {
    const char mark = static_cast<char>(cell(hc, zn));
    const auto lettered = letters.find(name);
    if (lettered != letters.end()) {
      EXPECT_EQ(mark, lettered->second) << name;
    } else {
      // Its own mark, or that of a best body in the same cell (Venus and
      // the Moon stand within 2 degrees of Jupiter).
      const std::string own = name == std::string("MOON") ? "O()" : name == std::string("JUPITER") ? "J" : "*+\xFA";
      EXPECT_NE((own + "ABCDEFGH").find(mark), std::string::npos) << name << " drawn as " << mark;
    }
  }
  EXPECT_EQ(disc.row_trimmed(spare_row), "");
  // A key goes back to the plan's table, Esc from there to the list.
  const std::size_t at = static_cast<std::size_t>(&disc - r.frames.data());
  EXPECT_EQ(r.frames[at + 1].row_trimmed(1).rfind(" SIGHT PLAN", 0), 0u);
  EXPECT_EQ(r.ending, RunResult::Ending::ended);
}

// C with a heading and a speed through the water: the fix screen gives
// the current since the log's previous fix. Two rounds of stars built from
// the truth two hours apart: between them the ship ran 12 nm on 090 by the
// water and was set 2 nm on 180 by it (rhumb lines on the ellipsoid).
TEST_F(FixDialogue, TheRunThroughTheWaterGivesTheCurrentSinceThePreviousFix) {
  const Position first{33.5, 118.4};
  const Position second = rhumb_direct_wgs84(rhumb_direct_wgs84(first, 90.0, 12.0), 180.0, 2.0);
  std::vector<LoggedSight> sights = stars_seen(*program_almanac(), at(3, 30), first.lat_n, first.lon_w, 33.6, 118.3, 5);
  const std::size_t evening = sights.size();
  for (LoggedSight s :
       stars_seen(*program_almanac(), at(5, 30), second.lat_n, second.lon_w, second.lat_n, second.lon_w, evening)) {
    sights.push_back(s);
  }
  ASSERT_EQ(sights.size(), 2 * evening);
  write_log(sights);
  const RunResult r = run("C\r090\r6\rF" + std::string(esc) + esc);
  const std::string since = "0" + std::to_string(3) + ":" + std::to_string(30 + evening - 1);
  EXPECT_TRUE(
      any_frame_shows(r, "Current since the " + since + " fix: set 180\xF8, drift 1.0 kn (2.0 nm in 2 h 0 min)"))
      << since;
}

// H: the voyage's history. Two rounds two hours apart of stars built
// from the truth, every altitude read 2' high: two rounds of common error
// +2.0', the personal error +2.0' over them, and on the plot both rounds'
// marks on the top row (the scale reaches 2').
// One round is counted as one.
TEST_F(FixDialogue, OneRoundIsARound) {
  write_log(stars_from_the_truth(4));
  std::ostringstream out, err;
  ASSERT_EQ(run_command({"--history"}, out, err), 0) << err.str();
  EXPECT_EQ(out.str().rfind("VOYAGE HISTORY  SightLog.csv  1 round  (", 0), 0u) << out.str();
  EXPECT_TRUE(
      any_frame_shows(run("H" + std::string(esc) + esc + "N" + "Q"), "VOYAGE HISTORY  1 round of SightLog.csv"));
}

TEST_F(FixDialogue, TheHistoryGivesThePersonalErrorOverTheRounds) {
  std::vector<LoggedSight> sights = stars_from_the_truth(6);
  for (LoggedSight s : stars_seen(*program_almanac(), at(5, 30), 33.5, 118.4, 33.7, 118.1, 6)) sights.push_back(s);
  ASSERT_GE(sights.size(), 10u);
  for (LoggedSight& s : sights) s.obs.hs_deg += 2.0 / 60.0;
  write_log(sights);
  const RunResult r = run("HP " + std::string(esc) + esc);
  const orb::Screen& table = frame_with(r, 1, " VOYAGE HISTORY  2 rounds");
  // The report's table one column to the left, clear of the last column.
  EXPECT_EQ(table.row_trimmed(list_top - 1),
            "  No  From (UTC)   To     Sights  Fix                   Ellipse  Common  sigma0");
  for (int row : {list_top, list_top + 1}) {
    const std::string line = table.row_trimmed(row);
    EXPECT_NE(line.find("+2.0'"), std::string::npos) << line;
  }
  EXPECT_NE(table.row_trimmed(list_top + 3).find("Over 2 rounds your altitudes run +2.0'"), std::string::npos)
      << table.row_trimmed(list_top + 3);
  const orb::Screen& plot = frame_with(r, 1, " VOYAGE HISTORY  2 rounds of SightLog.csv: common error");
  EXPECT_EQ(plot.row_trimmed(2).substr(0, 8), "+2'   oo");
  EXPECT_EQ(r.frames.back().row_trimmed(1), " ORBFIX  The fix from several sights");
}

// Empty answers: the next twilight for sights (the Sun's centre at -9
// degrees) after the latest sight (03:33 UTC) at its DR, 33 42.0 N,
// 118 06.0 W. PyEphem 4.1.4, horizon '-9', pressure 0,
// next_setting(Sun(), use_center=True) from 1991/6/15 03:33:00 gives
// 1991/6/15 03:50:28.
TEST_F(FixDialogue, ThePlannerDefaultsToTheNextTwilightAtTheLatestSightsDr) {
  write_log(stars_from_the_truth(4));
  const RunResult r = run("L\r\r\r" + std::string(esc) + esc);
  EXPECT_EQ(r.beeps, 0);
  EXPECT_EQ(r.frames[1].row_trimmed(3),
            " Empty: next twilight (Sun at -9\xF8) after 1991-06-15T03:33:00Z (latest sight)");
  const orb::Screen& plan = frame_with(r, 1, " SIGHT PLAN");
  const std::string title = plan.row_trimmed(1);
  ASSERT_EQ(title.rfind(" SIGHT PLAN  1991-06-15 03:", 0), 0u) << title;
  const int seconds = std::stoi(title.substr(27, 2)) * 60 + std::stoi(title.substr(30, 2));
  EXPECT_NEAR(seconds, 50 * 60 + 28, 60) << title;
  EXPECT_EQ(title.substr(38), "evening twilight  DR 33\xF8"
                              "42.0'N 118\xF8"
                              "06.0'W");
}

// The compass against the Sun for a typed time at the latest sight's DR,
// 33 42.0 N, 118 06.0 W: PyEphem 4.1.4 (pressure 0) gives the Sun's
// azimuth at 1991/6/15 01:00:00 as 283.38 deg, so a compass bearing of 280
// has an error of 3.4 E, and with a variation of 14 E a deviation of
// 10.6 W. Each bad answer is asked again.
// O: the latitude by Polaris for a sight typed in, Hs first out of range;
// the sight of fix/tests/data/polaris_sights.csv at 33.5 N (built for 15 C
// and 1020 hPa, reduced here for the log's 10 C and 1010 hPa: 0.02' apart).
TEST_F(FixDialogue, PolarisGivesTheLatitudeBothWays) {
  const RunResult r = run("O2007-09-02T20:02:30Z\r16\r-1.2\r91\r33.17858642\r33\r118.4\r" + std::string(esc) + esc);
  EXPECT_EQ(r.beeps, 1);
  EXPECT_TRUE(any_frame_shows(r, "\"91\" is not an altitude from 0 to 90 degrees"));
  EXPECT_NE(r.frames.front().row_trimmed(list_bottom + 1).find("O Polaris"), std::string::npos);
  const orb::Screen& result = frame_with(r, 1, " POLARIS  2007-09-02T20:02:30Z");
  EXPECT_TRUE(shows(result, "By the Polaris tables for 2007:"));
  EXPECT_TRUE(shows(result, "Latitude                         33\xF8"
                            "30.0'N"));
}

// X: the time from a lunar distance typed in, the limb first wrong: the
// working down to the watch's error (fix/tests/data/lunar_sights.csv's
// Regulus distance; no log, so no index error: 0.8' less than built for).
TEST_F(FixDialogue, ALunarDistanceGivesTheTime) {
  const RunResult r = run("X1983-03-22T00:14:18\rregulus\rL\rF\r61.00489574\r35\r15\r" + std::string(esc) + esc);
  EXPECT_EQ(r.beeps, 1);
  EXPECT_TRUE(any_frame_shows(r, "\"L\" is not N or F"));
  EXPECT_NE(r.frames.front().row_trimmed(list_bottom + 1).find("X Lunar"), std::string::npos);
  const orb::Screen& result = frame_with(r, 1, " Lunar distance, the Moon's far limb to REGULUS");
  EXPECT_TRUE(shows(result, "Cleared (geocentric) distance"));
  EXPECT_TRUE(shows(result, "the lunar gives 00:1"));
}

// Every question of a time or a date shows its example on the log's own
// date, and a time alone is read as the instant nearest the latest sight.
TEST_F(FixDialogue, TheQuestionsExamplesAreOnTheLogsDate) {
  write_log(stars_seen(*program_almanac(), UtcTime{2024, 9, 22, 19, 38, 0}, 36.0, 15.0, 36.0, 15.0, 2));
  const std::string time = "Time, UTC (2024-09-22T19:30:00Z or 19:30:00)";
  for (const auto& [key, prompt] : {
           std::pair{"K", time},
           std::pair{"A", time},
           std::pair{"L", time},
           std::pair{"O", time},
           std::pair{"X", std::string("Time of the distance by the watch (2024-09-22T19:30:00)")},
           std::pair{"M", std::string("Date, UTC (2024-09-22)")},
           std::pair{"G", std::string("Date, UTC (2024-09-22)")},
           std::pair{"Y", std::string("First day, UTC (2024-09-22)")},
           std::pair{"T", std::string("Fix time, UTC (2024-09-22T21:00:00Z or 21:00)")},
           std::pair{"N", std::string("Time, UTC (2024-09-22T19:40:30Z or 19:40:30)")},
       }) {
    EXPECT_TRUE(any_frame_shows(run(std::string(key) + esc + esc + "N" + "Q"), prompt)) << key;
  }
  // 05:00 alone, 9 h 21 min after the latest sight: the next morning's.
  const RunResult k = run("K05:00\r\r\r\r090\r\r" + std::string(esc) + esc + "N" + "Q");
  EXPECT_TRUE(any_frame_shows(k, "Compass check  2024-09-23T05:00:00Z"));
  const RunResult l = run("L19:50\r\r\r" + std::string(esc) + esc + "N" + "Q");
  EXPECT_TRUE(any_frame_shows(l, "SIGHT PLAN  2024-09-22 19:50:00 UTC"));
}

TEST_F(FixDialogue, TheCompassCheckAgainstTheSun) {
  write_log(stars_from_the_truth(4));
  const RunResult r =
      run("Kyesterday\r1991-06-15T01:00:00Z\rsirus\r\r\r\r400\r280\rfar\r14 N\r14 E\r" + std::string(esc) + esc);
  EXPECT_EQ(r.beeps, 5);
  EXPECT_TRUE(any_frame_shows(r, "\"sirus\" is not a body of the almanac"));
  EXPECT_TRUE(any_frame_shows(r, "\"400\" is not a true direction from 000\xF8 to 360\xF8"));
  EXPECT_TRUE(any_frame_shows(r, "\"14 N\": N does not name the side of a variation"));
  EXPECT_NE(r.frames.front().row_trimmed(list_bottom + 1).find("K Compass"), std::string::npos);
  const orb::Screen& result = frame_with(r, 1, " Compass check");
  EXPECT_EQ(result.row_trimmed(1), " Compass check  1991-06-15T01:00:00Z  DR 33\xF8"
                                   "42.0'N 118\xF8"
                                   "06.0'W");
  const std::string sun = result.row_trimmed(list_top);
  ASSERT_EQ(sun.rfind("   SUN ", 0), 0u) << sun;
  EXPECT_NEAR(std::stod(sun.substr(sun.find("Zn ") + 3)), 283.38, 0.05);
  EXPECT_EQ(result.row_trimmed(list_top + 2), "   Compass error    3.4\xF8 E");
  EXPECT_EQ(result.row_trimmed(list_top + 3), "   Variation        14.0\xF8 E");
  EXPECT_EQ(result.row_trimmed(list_top + 4), "   Deviation        10.6\xF8 W");
  EXPECT_EQ(r.frames.back().row_trimmed(1), " ORBFIX  The fix from several sights");
}

// The amplitude at the setting nearest the typed time, the latest sight's
// DR and an eye of 0 ft: PyEphem 4.1.4 (horizon '0', pressure 0,
// use_center) sets the Sun's centre at 1991/6/15 02:59:21 at azimuth
// 298.37 deg, W 28.4 N.
TEST_F(FixDialogue, TheAmplitudeOfTheSettingSun) {
  write_log(stars_from_the_truth(4));
  const RunResult r = run("A1991-06-15T01:00:00Z\r\r\r0\r300\r\r" + std::string(esc) + esc);
  EXPECT_EQ(r.beeps, 0);
  const orb::Screen& result = frame_with(r, 1, " Amplitude  the Sun setting");
  const std::string event = result.row_trimmed(list_top);
  ASSERT_EQ(event.rfind("   On the celestial horizon  1991-06-15T02:59:", 0), 0u) << event;
  EXPECT_NEAR(std::stoi(event.substr(event.find("02:59:") + 6, 2)), 21, 3);
  EXPECT_NEAR(std::stod(event.substr(event.find("Zn ") + 3)), 298.37, 0.05);
  EXPECT_EQ(result.row_trimmed(list_top + 1).rfind("   Amplitude        W 28.4\xF8 N", 0), 0u);
  EXPECT_EQ(result.row_trimmed(list_top + 4), "   Compass error    1.6\xF8 W");
  EXPECT_EQ(result.row_trimmed(list_top + 5), "   Deviation        (give the variation)");
}

// Noon for a typed day and DR, no Sun sight in the log: PyEphem 4.1.4 gives
// the Sun's transit at 33 30.0 N, 118 24.0 W on 1991/6/15 (next_transit
// from 12:00, pressure 0) at 19:54:00.3 UTC.
TEST_F(FixDialogue, TheNoonOfATypedDayAndDr) {
  write_log(stars_from_the_truth(4));
  // Enter for the latest Sun sight's noon: there is none, which is said
  // until a key goes back to the list; then the day typed.
  const RunResult r = run("M\rxMyesterday\r1991-06-15\r33.5\r118.4\r" + std::string(esc) + esc);
  EXPECT_EQ(r.beeps, 1);
  const orb::Screen& none = frame_with(r, 8, " There is no Sun sight in the log, so no noon of the latest one");
  EXPECT_EQ(none.row_trimmed(help_row), " Any key Back to the list");
  EXPECT_TRUE(any_frame_shows(r, "\"yesterday\" is not a date (YYYY-MM-DD)"));
  EXPECT_NE(r.frames.front().row_trimmed(list_bottom + 1).find("M Noon"), std::string::npos);
  const orb::Screen& noon = frame_with(r, 1, " Local apparent noon  1991-06-15T19:5");
  const std::string title = noon.row_trimmed(1);
  const int seconds = std::stoi(title.substr(36, 2)) * 60 + std::stoi(title.substr(39, 2));
  EXPECT_NEAR(seconds, 54 * 60, 2) << title;
  EXPECT_EQ(noon.row_trimmed(list_top + 1), "   No Sun sight of the log within an hour of this noon.");
}

// The daily page of a typed day, paged down to its Moon: by PyEphem 4.1.4
// (next_transit from 2019/1/21 0h at 0 N, 0 E) the Moon does not pass the
// Greenwich meridian on 2019-01-21, and every line of the page fits.
TEST_F(FixDialogue, TheDailyPageWithItsMoon) {
  std::string keys = "G1850-01-01\r2019-01-21\r";
  for (int i = 0; i < 8; ++i) keys += keys::page_down;
  const RunResult r = run(keys + esc + esc);
  EXPECT_EQ(r.beeps, 1);
  EXPECT_NE(r.frames.front().row_trimmed(list_bottom + 1).find("G Page"), std::string::npos);
  frame_with(r, 1, " DAILY PAGE  2019 JANUARY 21  (MONDAY)");
  EXPECT_TRUE(any_frame_shows(r, "Moon  Mer. pass. none   Age "));
  EXPECT_TRUE(any_frame_shows(r, "Moon-  Moon-"));
  EXPECT_TRUE(any_frame_shows(r, "ACAMAR"));
  EXPECT_EQ(r.frames.back().row_trimmed(1), " ORBFIX  The fix from several sights");
}

// The printed pages from the screen: empty answers take the latest sight's
// day, three days and the offered file; the PDF's figures are checked by
// pages_oracle.py.
TEST_F(FixDialogue, ThePrintedPagesAreWrittenAsPdf) {
  write_log(stars_from_the_truth(4));
  const RunResult r = run(std::string("Y\r0\r\r\r" + std::string(esc)) + "Y");
  EXPECT_EQ(r.beeps, 1);
  EXPECT_TRUE(any_frame_shows(r, "\"0\" is not a number of days from 1 to 400"));
  EXPECT_TRUE(shows(r.frames[r.frames.size() - 2], "3 days from 1991-06-15 written to AlmanacPages.pdf"));
  std::ifstream pdf("AlmanacPages.pdf", std::ios::binary);
  std::string head(5, '\0');
  pdf.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

// The noon of the log's Sun shots (fix/tests/data/noon_series.csv, built
// backwards with PyEphem: the ship on 045 at 12 kn is at 38 06.8 N,
// 024 51.3 W at its noon, 13:48:21 UTC, and line 10 was made 6' too high)
// with the run typed on the list: the noon position, the shot left out.
TEST_F(FixDialogue, TheNoonPositionFromTheLogsSunShots) {
  std::filesystem::copy_file(std::string(ORBFIX_TRUTH_DATA) + "/noon_series.csv", "SightLog.csv");
  const RunResult r = run("C45\r12\r\r\r\rM\r" + std::string(keys::page_down) + esc + esc);
  EXPECT_EQ(r.beeps, 0);
  const orb::Screen& noon = frame_with(r, 1, " Local apparent noon  2023-03-15T13:48:2");
  EXPECT_EQ(noon.row_trimmed(list_top + 1)
                .rfind("   Noon position  38\xF8"
                       "06.8'N +-",
                       0),
            0u)
      << noon.row_trimmed(list_top + 1);
  EXPECT_NE(noon.row_trimmed(list_top + 1)
                .find("024\xF8"
                      "51.3'W +-"),
            std::string::npos);
  EXPECT_TRUE(any_frame_shows(r, "line 10 is left out of the noon position"));
}

// R on a shot of a run (fix/tests/judging_sights.py's "shot_run": six
// shots of DENEB a minute apart, the fifth 6' high): the shots against the
// computed curve, the high one left out, and Enter logging the run's one
// sight. Under the sight program's short header it is refused, the log
// untouched; under the fix program's header it is logged with its note and
// sigma, and the fix then takes it for its shots.
TEST_F(FixDialogue, ARunOfShotsIsShownAndLoggedAsOneSight) {
  std::ifstream in(std::string(ORBFIX_TRUTH_DATA) + "/judging/shot_run.csv");
  const std::string built((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string short_header = "utc,body,limb,eye_ft,hs,lat_n,lon_w\n";
  const std::size_t body_at = built.find(short_header) + short_header.size();
  const std::string keys_to_log = std::string(keys::home) + "R" + std::string(keys::enter);

  std::ofstream("SightLog.csv") << built;
  RunResult r = run(keys_to_log + "Q");
  const orb::Screen& run_screen = frame_with(r, 1, " A run of 6 shots of DENEB");
  EXPECT_EQ(run_screen.row_trimmed(list_top - 1), " Line  Time            Hs   Residual");
  EXPECT_EQ(run_screen.row_trimmed(list_top + 4), " 7     19:32:00  65\xF8"
                                                  "26.6'      +6.0'  left out: beyond 3 sigma");
  EXPECT_TRUE(shows(run_screen, "left out: beyond 3 sigma"));
  EXPECT_TRUE(shows(run_screen, "One sight at 19:30:12"));
  EXPECT_TRUE(any_frame_shows(r, "The run's sight is not logged: the header has no column \"sigma_min\""));
  EXPECT_EQ(read_file("SightLog.csv"), built);

  // The same sights under the fix program's header, their other fields empty.
  std::string padded = std::string(orb::fix_log_header) + "\n";
  std::istringstream body(built.substr(body_at));
  // The six columns after the note (horizon .. personal_error_min) empty.
  for (std::string l; std::getline(body, l);) padded += l + ",,,,,,,,,,,,,,,\n";
  std::ofstream("SightLog.csv") << padded;
  // Esc leaves the run's screen with nothing logged.
  r = run(std::string(keys::home) + "R" + esc + "Q");
  EXPECT_TRUE(any_frame_shows(r, "A run of 6 shots of DENEB"));
  EXPECT_EQ(read_file("SightLog.csv"), padded);
  r = run(keys_to_log + "F" + esc + "Q");
  EXPECT_TRUE(any_frame_shows(r, "Line 10 logged: the run of 6 shots as one sight"));
  EXPECT_TRUE(any_frame_shows(r, "lines 2,3,4,5,6,7 are taken as their run's sight, line 10"));
  const std::string log = read_file("SightLog.csv");
  const std::string last = log.substr(log.rfind('\n', log.size() - 2) + 1);
  EXPECT_EQ(last.rfind("2024-09-22T19:30:12Z,DENEB,,9,", 0), 0u) << last;
  // The note names the shots by body and time, as the fixture has them;
  // the six columns after it are empty.
  const std::string note =
      ",\"run of DENEB 2024-09-22T19:28:00Z,2024-09-22T19:29:00Z,2024-09-22T19:30:00Z,2024-09-22T19:31:00Z,"
      "2024-09-22T19:32:00Z,2024-09-22T19:33:00Z\",,,,,,\n";
  ASSERT_TRUE(last.ends_with(note)) << last;
  // The sigma: the shots' a-priori 1' over the square root of the five used.
  const std::string before_note = last.substr(0, last.size() - note.size());  // through sigma_min
  EXPECT_NEAR(std::stod(before_note.substr(before_note.rfind(',') + 1)), 1 / std::sqrt(5.0), 1e-12) << last;
}

// R on a run whose shots climb 1.5' a minute faster than the computed
// curve (the five good DENEB shots of the same fixture, each raised by
// 1.5' for every minute after the first: a slope of some 86' an hour,
// far beyond Student's 1 % point): the screen names the trend, so the
// navigator checks the run or the DR before logging the run's sight.
TEST_F(FixDialogue, ARunOfShotsWhoseResidualsTrendIsNamedOnItsScreen) {
  std::ifstream in(std::string(ORBFIX_TRUTH_DATA) + "/judging/shot_run.csv");
  std::string log, l;
  int shot = 0;
  while (std::getline(in, l)) {
    if (l.rfind("2024-09-22T19:", 0) == 0 && l.find(",DENEB,") != std::string::npos) {
      const int minute = shot++;
      if (minute == 4) continue;  // the fixture's high shot
      std::vector<std::string> f;
      std::stringstream cells(l);
      for (std::string c; std::getline(cells, c, ',');) f.push_back(c);
      f[4] = std::to_string(std::stod(f[4]) + 1.5 * minute / 60.0);
      l = f[0];
      for (std::size_t i = 1; i < f.size(); ++i) l += "," + f[i];
    }
    log += l + "\n";
  }
  std::ofstream("SightLog.csv") << log;
  const RunResult r = run(std::string(keys::home) + "R" + esc + "Q");
  EXPECT_TRUE(any_frame_shows(r, "the shots' residuals trend by"));
  EXPECT_TRUE(any_frame_shows(r, "is the run or the DR wrong?"));
}

}  // namespace
}  // namespace orbfix::testing
