// The screens' views laid out on a screen of 80 columns, as an 80 x 24
// terminal shows them (the key row on its last row), page after page as
// PgDn turns them: every screen's worst case (the judging's warnings of
// every kind, the catalogue's longest body name, line numbers of six
// figures) has each of its lines whole, its words in order up to the last,
// nothing in the last column, every table's columns apart, and no "?" that
// stands for a character the code page lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fix/almanac/almanac_factory.hpp"
#include "fix/almanac/catalogue_bodies.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/almanac_page_text.hpp"
#include "fix/command/compass_report.hpp"
#include "fix/command/lunar_command.hpp"
#include "fix/command/noon_report.hpp"
#include "fix/command/polaris_text.hpp"
#include "fix/command/run_command.hpp"
#include "fix/command/working_text.hpp"
#include "fix/days_work/almanac_page.hpp"
#include "fix/days_work/compass_check.hpp"
#include "fix/days_work/lunar_distance.hpp"
#include "fix/days_work/noon_sight.hpp"
#include "fix/days_work/sight_planner.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/model/polaris_latitude.hpp"
#include "fix/model/shot_run.hpp"
#include "fix/model/sight_working.hpp"
#include "fix/model/voyage_history.hpp"
#include "fix/screen/fix_view.hpp"
#include "fix/screen/history_view.hpp"
#include "fix/screen/page_view.hpp"
#include "fix/screen/plan_view.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/shot_run_view.hpp"
#include "fix/screen/sight_list_view.hpp"
#include "fix/tests/fix_fixture.hpp"
#include "fix/text/wrapped_lines.hpp"
#include "nlohmann/json.hpp"

namespace orbfix::testing {
namespace {

constexpr std::size_t columns = 80;
constexpr int first_line = 999990;  // six figures, up to 999,999

std::string judging_log(const std::string& name) { return std::string(ORBFIX_TRUTH_DATA) + "/judging/" + name; }

std::vector<LoggedSight> logged(const std::string& path) {
  const SightLogRead read = read_sight_log(path, *make_almanac(default_almanac_name()));
  EXPECT_TRUE(read.log) << path << ": " << read.error;
  return read.log ? read.log->sights : std::vector<LoggedSight>{};
}

std::string longest_body() {
  std::string longest;
  for (const std::string& b : catalogue_bodies()) {
    if (b.size() > longest.size()) longest = b;
  }
  return longest;
}

// Every warning the report gives for the judging's logs (blunders, typos,
// a cocked hat, a common error, bodies below the horizon and wrong, older
// rounds, a run of shots), as the command writes them.
std::vector<std::string> every_warning() {
  std::vector<std::string> warnings;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ORBFIX_TRUTH_DATA) + "/judging")) {
    if (entry.path().extension() != ".csv") continue;
    std::ostringstream out, err;
    EXPECT_EQ(run_command({"--report", "--json", "--log", entry.path().string()}, out, err), 0) << err.str();
    const nlohmann::json report = nlohmann::json::parse(out.str());
    for (const auto& w : report["warnings"]) warnings.push_back(w.get<std::string>());
  }
  return warnings;
}

// The words of a text, blanks collapsed.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Checks the view whole on the screen, page after page as PgDn turns
// them (each row as the session prints it, one column in): no row reaches
// the last column; each of the view's texts, in the code page, has its
// words in order up to its last among the rows shown, and no "?" but its
// own.
void expect_whole(const PagedView& view, const std::string& name) {
  SCOPED_TRACE(name);
  const ViewRows rows = view_rows(view, columns);
  EXPECT_LE(rows.title.size() + rows.head.size(), static_cast<std::size_t>(list_top - 2));
  std::vector<std::string> shown;
  for (const auto* part : {&rows.title, &rows.head}) {
    for (const std::string& r : *part) shown.push_back(" " + r);
  }
  shown.push_back(" " + rows.header);
  // Each line once, from the page that first shows it (the last page is a
  // full one, so it shows again lines of the page before).
  const std::size_t last_first = last_page_first(rows.lines.size());
  std::size_t next = 0;
  for (std::size_t first = 0;; first = std::min(first + list_rows, last_first)) {
    for (std::size_t i = first; i < std::min(first + list_rows, rows.lines.size()); ++i) {
      if (i >= next) shown.push_back(" " + rows.lines[i]);
    }
    next = first + list_rows;
    const std::string status = page_status(first, rows.lines.size());
    EXPECT_EQ(status.empty(), rows.lines.size() <= static_cast<std::size_t>(list_rows)) << status;
    if (first == last_first) break;
  }
  std::vector<std::string> shown_words;
  for (const std::string& row : shown) {
    EXPECT_LT(row.size(), columns) << "into the last column: " << row;
    for (std::string& w : words(row)) shown_words.push_back(std::move(w));
  }
  std::vector<std::string> texts{view.title};
  texts.insert(texts.end(), view.head.begin(), view.head.end());
  texts.push_back(view.header);
  texts.insert(texts.end(), view.lines.begin(), view.lines.end());
  auto from = shown_words.begin();
  for (const std::string& text : texts) {
    const std::string drawn = screen_text(text);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), '?'), std::count(text.begin(), text.end(), '?'))
        << "a character the code page lacks: " << drawn;
    const std::vector<std::string> expected = words(drawn);
    if (expected.empty()) continue;
    const auto found = std::search(from, shown_words.end(), expected.begin(), expected.end());
    EXPECT_NE(found, shown_words.end()) << "not whole on the screen (last word \"" << expected.back()
                                        << "\"): " << drawn;
    if (found != shown_words.end()) from = found + static_cast<long>(expected.size());
  }
}

// The column where the title `title` begins in the header, and where row
// `row`'s cell `cell` does, in the code page's columns: equal for a
// left-aligned column, the cell followed by a blank.
void expect_under(const std::string& header, const std::string& title, const std::string& utf8_row,
                  const std::string& cell) {
  const std::string row = screen_text(utf8_row);
  const std::size_t at = header.find(title);
  ASSERT_NE(at, std::string::npos) << header;
  EXPECT_EQ(row.substr(at, cell.size() + 1), cell + " ") << header << "\n" << row;
}

TEST(ScreenViews, TablesAreSizedFromTheirWidestCells) {
  using Align = Column::Align;
  TextTable table({{"No", 4, Align::right}, {"Line", 6}, {"Mag", 0, Align::right}, {"Use"}}, " ");
  table.add({"1", "2", "-1.5", "yes"});
  table.add({"2", "999999", "0.3", "no"});
  table.add({"3", "1234567", "12.25", "yes"});
  EXPECT_EQ(table.header(), " No  Line      Mag Use");
  EXPECT_EQ(table.rows(),
            (std::vector<std::string>{"  1  2        -1.5 yes", "  2  999999    0.3 no", "  3  1234567 12.25 yes"}));
  // A UTF-8 character is one column; an empty last cell leaves no blanks.
  TextTable angles({{"Zn", 0}, {"Hs", 0}}, "");
  angles.add({"035.9\u00b0", ""});
  EXPECT_EQ(angles.rows(), std::vector<std::string>{"035.9\u00b0"});
  EXPECT_EQ(angles.header(), "Zn     Hs");
}

// The fix of the judging's log with two blunders, its sights on lines of
// six figures under the longest body name, a blunder thousands of miles
// out, and every warning of every log.
TEST(ScreenViews, TheFixScreensWorstCaseIsWhole) {
  const auto almanac = make_almanac(default_almanac_name());
  FixResult fix = compute_fix(logged(judging_log("two_blunders.csv")), *almanac, FixOptions{});
  ASSERT_TRUE(fix.has_fix);
  ASSERT_GE(fix.sights.size(), 3u);
  for (std::size_t i = 0; i < fix.sights.size(); ++i) {
    fix.sights[i].line = first_line + static_cast<int>(i);
    fix.sights[i].body = longest_body();
  }
  fix.sights[0].intercept_nm = -3307.6;
  fix.sights[0].residual_nm = 3305.1;
  fix.warnings = every_warning();
  ASSERT_GT(fix.warnings.size(), 5u);
  const PagedView view = fix_view(fix);
  expect_whole(view, "fix");
  // The six-figure line, then a blank, then the body, under their titles.
  expect_under(view.header, "Line", view.lines[0], std::to_string(first_line));
  expect_under(view.header, "Body", view.lines[0], longest_body());
  expect_under(view.header, "Intercept", view.lines[0], "3307.6 away");
  EXPECT_LT(view.header.size() + 1, columns) << view.header;

  // One sight: its line of position.
  FixResult one = fix;
  one.has_fix = false;
  one.sights.resize(1);
  expect_whole(fix_view(one), "one sight");
}

TEST(ScreenViews, TheListsWorstCaseKeepsItsColumnsApart) {
  std::vector<LoggedSight> sights = logged(judging_log("two_blunders.csv"));
  ASSERT_FALSE(sights.empty());
  for (std::size_t i = 0; i < sights.size(); ++i) {
    sights[i].line = first_line + static_cast<int>(i);
    sights[i].obs.body = longest_body();
  }
  sights[0].obs.hs_deg = -0.5;
  const TextTable table = sight_list_table(sights, {first_line + 1});
  const std::string header = table.header();
  const std::vector<std::string> rows = table.rows();
  ASSERT_EQ(rows.size(), sights.size());
  for (const std::string& row : rows) EXPECT_LE(screen_text(row).size(), columns) << row;
  expect_under(header, "Line", rows[1], std::to_string(first_line + 1));
  expect_under(header, "Body", rows[1], longest_body());
  EXPECT_EQ(rows[1].substr(0, 3), "  -");  // taken out: no mark
  EXPECT_TRUE(rows[1].ends_with(" no")) << rows[1];
  EXPECT_EQ(rows[2].substr(0, 3), "  2");  // the second of those used
}

// The judging's run of six shots of DENEB, the fifth left out, on lines of
// six figures.
TEST(ScreenViews, TheRunOfShotsWorstCaseIsWhole) {
  const auto almanac = make_almanac(default_almanac_name());
  std::vector<LoggedSight> sights = logged(judging_log("shot_run.csv"));
  for (std::size_t i = 0; i < sights.size(); ++i) sights[i].line = first_line + static_cast<int>(i);
  const auto runs = find_shot_runs(sights);
  ASSERT_EQ(runs.size(), 1u);
  std::vector<LoggedSight> shots;
  for (std::size_t i : runs.front()) shots.push_back(sights[i]);
  const ShotRunResult run = reduce_shot_run(shots, *almanac, ShipRun{});
  const PagedView view = shot_run_view(shots, run, reduce_at_dr(run.sight, *almanac));
  expect_whole(view, "run of shots");
  for (std::size_t i = 0; i < run.shots.size(); ++i) {
    expect_under(view.header, "Line", view.lines[i], std::to_string(run.shots[i].line));
  }
  EXPECT_NE(std::find_if(view.lines.begin(), view.lines.end(),
                         [](const std::string& l) { return l.ends_with("left out: beyond 3 sigma"); }),
            view.lines.end());
}

TEST(ScreenViews, ThePlansWorstCaseIsWhole) {
  PlanData plan = plan_sights(precise::PreciseAlmanac(), at(3, 30), 33.5, 118.4, 0.0, 9.0);
  ASSERT_FALSE(plan.bodies.empty());
  plan.twilight = "morning";
  plan.bodies.front().name = longest_body();
  plan.best3 = {longest_body(), longest_body(), longest_body()};
  plan.best4 = {longest_body(), longest_body(), longest_body(), longest_body()};
  const PagedView view = plan_view(plan);
  expect_whole(view, "plan");
  expect_under(view.header, "Body", view.lines[0], longest_body());
}

// The day's work: a compass 52 degrees out, and a body below the horizon.
TEST(ScreenViews, TheCompassWorstCaseIsWhole) {
  const precise::PreciseAlmanac almanac;
  for (const char* body : {"SUN", "ACHERNAR"}) {
    CompassInput in{body, at(3, 30), Position{33.5, 118.4}, 0, -12.5, 0};
    const BodyBearing b = body_bearing(almanac, in.body, in.utc, in.dr, 0.0);
    in.bearing_deg = std::fmod(b.zn_deg + 52.0 + 12.5, 360.0);
    std::vector<std::string> lines =
        compass_lines(in, b, compass_error(b.zn_deg, in.bearing_deg, in.variation_deg), "\u00b0");
    const std::string title = lines.front();
    lines.erase(lines.begin());
    expect_whole(PagedView{title, {}, "", lines}, body);
  }
}

TEST(ScreenViews, TheHistoryAndTheLeftOutLinesAreWhole) {
  const auto almanac = make_almanac(default_almanac_name());
  std::vector<LoggedSight> sights = logged(judging_log("twilights_run.csv"));
  for (std::size_t i = 0; i < sights.size(); ++i) sights[i].line = first_line + static_cast<int>(i);
  const VoyageHistory h = voyage_history(sights, *almanac, FixOptions{});
  ASSERT_FALSE(h.rounds.empty());
  expect_whole(history_view(h, "a/rather/long/folder/name/of/the/voyage/SightLog.csv"), "history");

  const SightLogRead read = parse_sight_log(
      "utc,body,limb,eye_ft,hs,lat_n,lon_w\n1991-06-15T03:30:00Z,VEGA,,9,95\xe2\x80\xb2,33.5,118.4\n"
      "1991-06-15T03:31:00Z,NOSUCHSTAR,,9,25:45.1,33.5,118.4\n1991-06-15T03:32:00Z,SPICA,X,9,45,33.5,118.4\n",
      "SightLog.csv", *almanac);
  ASSERT_TRUE(read.log);
  ASSERT_FALSE(read.log->problems.empty());
  expect_whole(PagedView{"Lines of SightLog.csv left out", {}, "", read.log->problems}, "left out");
}

// The command's lines that the day's work screens page (the first line
// their title): the noon of a run with a shot left out, the daily page,
// the amplitude, Polaris, a lunar, and a sight's working.
TEST(ScreenViews, TheDaysWorkScreensAreWhole) {
  const auto titled = [](std::vector<std::string> lines) {
    PagedView view{lines.front(), {}, "", {}};
    view.lines.assign(lines.begin() + 1, lines.end());
    return view;
  };
  const precise::PreciseAlmanac almanac;
  const std::vector<LoggedSight> suns = logged(std::string(ORBFIX_TRUTH_DATA) + "/noon_series.csv");
  const auto noon = noon_of_day(almanac, std::nullopt, ShipRun{45.0, 12.0}, suns, 0.0);
  ASSERT_TRUE(noon);
  expect_whole(titled(noon_lines(*noon, suns, "\u00b0")), "noon");
  expect_whole(
      page_view(page_text(almanac_page(almanac, UtcTime{2024, 9, 22, 0, 0, 0}, default_twilight_latitudes(), 0.0))),
      "daily page");
  // The amplitude at sunset, the compass 52 degrees out.
  CompassInput sunset{"SUN", UtcTime{2024, 9, 22, 18, 0, 0}, Position{36.0, 15.0}, 0, 2.5, 12};
  const auto sun = sun_on_horizon(almanac, sunset.utc, sunset.dr, sunset.eye_ft, 0.0);
  ASSERT_TRUE(sun);
  sunset.bearing_deg = std::fmod(sun->bearing_zn_deg() + 52.0 - 2.5 + 360.0, 360.0);
  expect_whole(
      titled(amplitude_lines(sunset, *sun,
                             compass_error(sun->bearing_zn_deg(), sunset.bearing_deg, sunset.variation_deg), "\u00b0")),
      "amplitude");
  // Polaris from 12 30 N, 145 18 W (fix/tests/data/polaris_sights.csv's
  // second row, by PyEphem), and a lunar of Regulus (lunar_sights.csv's
  // first).
  Observation polaris;
  polaris.body = "POLARIS";
  polaris.utc = UtcTime{1999, 3, 21, 19, 30, 0};
  polaris.hs_deg = 12.84951975;
  polaris.eye_ft = 16;
  polaris.ie_min = -1.2;
  polaris.temp_c = 15;
  polaris.pressure_hpa = 1020;
  const PolarisLatitude p = polaris_latitude(almanac, polaris, 12.2, 145.3);
  ASSERT_TRUE(p.refusal.empty()) << p.refusal;
  expect_whole(titled(polaris_lines(p, sight_working(polaris, 12.2, 145.3, almanac), "precise almanac")), "Polaris");
  LunarObservation lunar;
  lunar.watch_time = UtcTime{1983, 3, 22, 0, 14, 18};
  lunar.lat_n = 35.0;
  lunar.lon_w = 15.0;
  lunar.body = "REGULUS";
  lunar.distance_deg = 61.00489574;
  lunar.far_limb = true;
  lunar.moon_hs_deg = 21.48827533;
  lunar.body_hs_deg = 63.02214709;
  lunar.eye_ft = 16;
  lunar.ie_min = 0.8;
  lunar.temp_c = 12;
  lunar.pressure_hpa = 1015;
  const LunarResult cleared = clear_lunar(almanac, lunar);
  ASSERT_TRUE(cleared.clearing) << cleared.refusal;
  expect_whole(titled(lunar_lines(lunar, *cleared.clearing)), "lunar");

  // The working (W) is shown unpaged from row 3 to the notice row: its
  // lines wrapped fit there, for the longest name and the most lines (a
  // watch's time and an artificial horizon).
  LoggedSight s = suns.front();
  s.obs.body = longest_body();
  s.obs.horizon = Horizon::artificial;
  s.obs.hs_deg = 2 * s.obs.hs_deg;
  s.obs.ie_min = -1.5;
  std::size_t rows = 0;
  for (const std::string& line :
       working_lines(sight_working(s.obs, s.lat_n, s.lon_w, almanac), "precise almanac, a long name for it")) {
    const std::string drawn = screen_text(line);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), '?'), 0) << drawn;
    rows += wrapped_lines(drawn, columns - 2, 2).size();
  }
  EXPECT_LE(rows, static_cast<std::size_t>(notice_row - 2));
}

// A notice longer than its row: wrapped upwards from the notice row, whole.
TEST(ScreenViews, ALongNoticeIsWrappedNotCut) {
  const std::string notice = screen_text(
      "Could not write a/rather/long/folder/name/SightLog.csv: this sight is not logged, No space left on device "
      "(KAUS AUSTRALIS: intercept 3307.6 nm toward, Zn 147.0\u00b0)");
  const std::vector<std::string> rows = notice_rows(notice, columns);
  ASSERT_GT(rows.size(), 1u);
  std::string joined;
  for (const std::string& r : rows) {
    EXPECT_LE(r.size(), columns - 2) << r;
    joined += (joined.empty() ? "" : " ") + r;
  }
  EXPECT_EQ(words(joined), words(notice));
  EXPECT_TRUE(rows.back().ends_with("147.0\xF8)")) << rows.back();
}

}  // namespace
}  // namespace orbfix::testing
