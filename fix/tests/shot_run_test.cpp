// A run of shots of one star built backwards from a known position with
// PyEphem (fix/tests/judging_sights.py, case "shot_run"): six shots a
// minute apart scattered by +-0.6', the fifth 6' high, then two single
// stars. Taken as one sight, the run lies on the computed curve of the
// star's rising altitude, the high shot is named and left out, and the fix
// comes back to the truth.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "fix/almanac/almanac_factory.hpp"
#include "fix/command/run_command.hpp"
#include "fix/model/shot_run.hpp"
#include "fix/model/sight_reduction.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix {
namespace {

const std::string data_dir = std::string(ORBFIX_TRUTH_DATA) + "/judging";

nlohmann::json truth_of(const std::string& name) {
  std::ifstream in(data_dir + "/judging_truths.json");
  const nlohmann::json truths = nlohmann::json::parse(in);
  for (const auto& t : truths["cases"]) {
    if (t["name"] == name) return t;
  }
  ADD_FAILURE() << "no case " << name;
  return {};
}

TEST(ShotRun, TheRunIsOneSightOnTheComputedCurveWithTheHighShotLeftOut) {
  const nlohmann::json truth = truth_of("shot_run");
  std::ostringstream out, err;
  const int status = run_command({"--report", "--runs", "--json", "--log", data_dir + "/shot_run.csv"}, out, err);
  ASSERT_EQ(status, 0) << err.str();
  const nlohmann::json j = nlohmann::json::parse(out.str());
  ASSERT_EQ(j["sights"].size(), 3u) << out.str();
  EXPECT_EQ(j["sights"][0]["run_of"], truth["run_of"]);
  EXPECT_FALSE(j["sights"][1].contains("run_of"));
  const std::string warnings = j["warnings"].dump();
  EXPECT_NE(warnings.find("line " + std::to_string(truth["outlier"].get<int>()) + " is more than 3 standard errors"),
            std::string::npos)
      << warnings;
  // The shots used scatter by +-0.6' about the truth with a mean of
  // -0.025': the run's sight, and so the fix, stand on the truth.
  EXPECT_LT(
      great_circle_inverse(Position{j["fix"]["lat_n"], j["fix"]["lon_w"]}, Position{truth["lat_n"], truth["lon_w"]})
          .distance_nm,
      0.3)
      << out.str();
  EXPECT_LT(std::fabs(j["sights"][0]["residual_nm"].get<double>()), 0.2);
}

TEST(ShotRun, ResidualsAreFromTheComputedCurveNotALineThroughTheShots) {
  const auto almanac = make_almanac("precise");
  const SightLogRead read = read_sight_log(data_dir + "/shot_run.csv", *almanac);
  ASSERT_TRUE(read.log);
  std::vector<LoggedSight> shots(read.log->sights.begin(), read.log->sights.begin() + 6);
  const ShotRunResult r = reduce_shot_run(shots, *almanac, ShipRun{});
  ASSERT_TRUE(r.outlier_line);
  EXPECT_EQ(*r.outlier_line, 7);
  // The errors put in, less the used shots' mean error (-0.025'), are the
  // residuals: the star's rise of some 10' a minute is the almanac's. The
  // curve is computed at the DR, 20 nm from the truth, where the star
  // rises some 0.02' a minute faster: within 0.1' over the run.
  const double put_in[] = {0.6, -0.4, 0.2, -0.5, 6.0, 0.1};
  ASSERT_EQ(r.shots.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(r.shots[i].residual_min, put_in[i] + 0.025, 0.1) << i;
  // The run's sight reduces at its DR to Ho = Hc + p at its mean time
  // (19:30:12, the mean of the five shots used).
  EXPECT_EQ(format_utc(r.sight.obs.utc), "2024-09-22T19:30:12Z");
  const SightAtDr at_dr = reduce_at_dr(r.sight, *almanac);
  EXPECT_NEAR(at_dr.intercept_nm, r.offset_min, 0.01);
  // Its sigma: the a-priori 1' of the shots (larger than their scatter)
  // over the square root of the five used.
  EXPECT_NEAR(r.sight.sigma_min, 1.0 / std::sqrt(5.0), 1e-9);
  EXPECT_EQ(r.sight.note,
            "run of DENEB 2024-09-22T19:28:00Z,2024-09-22T19:29:00Z,2024-09-22T19:30:00Z,2024-09-22T19:31:00Z,"
            "2024-09-22T19:32:00Z,2024-09-22T19:33:00Z");
}

// The shots' residuals against time: the five good shots (at 0, 1, 2, 3
// and 5 minutes, put in 0.6, -0.4, 0.2, -0.5 and 0.1') have a slope of
// -1.0 / 14.8 = -0.068' a minute, 0.5 of its standard error: no trend. With
// 1.5' a minute added to each (a curve that is not the shots'), the slope
// is 90 - 4.1 = 85.9' an hour, 11 standard errors, beyond Student's 1 %
// point 5.84 on 3 degrees of freedom: the run is named.
TEST(ShotRun, AShotRunWhoseResidualsTrendIsNamed) {
  const auto almanac = make_almanac("precise");
  const SightLogRead read = read_sight_log(data_dir + "/shot_run.csv", *almanac);
  ASSERT_TRUE(read.log);
  std::vector<LoggedSight> shots(read.log->sights.begin(), read.log->sights.begin() + 6);
  shots.erase(shots.begin() + 4);
  const ShotRunResult still = reduce_shot_run(shots, *almanac, ShipRun{});
  ASSERT_TRUE(still.trend);
  EXPECT_NEAR(still.trend->nm_per_h, -4.05, 1.5);
  EXPECT_FALSE(still.trend->significant);
  const double minutes[] = {0, 1, 2, 3, 5};
  for (std::size_t i = 0; i < shots.size(); ++i) shots[i].obs.hs_deg += 1.5 * minutes[i] / 60.0;
  const ShotRunResult trending = reduce_shot_run(shots, *almanac, ShipRun{});
  ASSERT_TRUE(trending.trend);
  EXPECT_FALSE(trending.outlier_line);
  EXPECT_NEAR(trending.trend->nm_per_h, 85.9, 2.0);
  EXPECT_TRUE(trending.trend->significant);
  ASSERT_FALSE(trending.warnings.empty());
  EXPECT_NE(trending.warnings.back().find("the shots' residuals trend by"), std::string::npos);
}

TEST(ShotRun, RunsAreShotsOfOneBodyMinutesApart) {
  const auto almanac = make_almanac("precise");
  const SightLogRead read = read_sight_log(data_dir + "/shot_run.csv", *almanac);
  ASSERT_TRUE(read.log);
  const auto runs = find_shot_runs(read.log->sights);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].size(), 6u);
  // Two shots are not a run; a gap of more than five minutes ends one.
  std::vector<LoggedSight> two(read.log->sights.begin(), read.log->sights.begin() + 2);
  EXPECT_TRUE(find_shot_runs(two).empty());
  std::vector<LoggedSight> gapped(read.log->sights.begin(), read.log->sights.begin() + 6);
  gapped[3].obs.utc = add_seconds(gapped[3].obs.utc, 6 * 60.0);
  gapped[4].obs.utc = add_seconds(gapped[4].obs.utc, 6 * 60.0);
  gapped[5].obs.utc = add_seconds(gapped[5].obs.utc, 6 * 60.0);
  EXPECT_EQ(find_shot_runs(gapped).size(), 2u);
}

// A log's sights by line: body, time of day on 2025-11-10, note.
std::vector<LoggedSight> log_of(const std::vector<std::tuple<int, std::string, std::string, std::string>>& lines) {
  std::vector<LoggedSight> out;
  for (const auto& [line, body, time, note] : lines) {
    LoggedSight s;
    s.line = line;
    s.obs.body = body;
    s.obs.utc = *parse_utc("2025-11-10T" + time + "Z");
    s.note = note;
    out.push_back(s);
  }
  return out;
}

// Which lines come out, and the lines the run's sight stands for.
TEST(ShotRun, ALoggedRunStandsForTheShotsItsNoteNamesWhereverTheyAre) {
  const std::string by_shots = "run of DENEB 2025-11-10T19:30:00Z,2025-11-10T19:31:00Z,2025-11-10T19:32:00Z";
  const struct {
    const char* name;
    std::vector<std::tuple<int, std::string, std::string, std::string>> log;
    std::vector<int> out;     // the lines of the sights that come out
    std::vector<int> run_of;  // the lines the run's sight stands for
    std::string named;        // in the lines left out
  } cases[] = {
      {"by shots, a comment line inserted and the lines sorted",
       {{3, "ALTAIR", "19:20:00", ""},
        {4, "DENEB", "19:32:00", ""},
        {5, "DENEB", "19:30:00", ""},
        {6, "DENEB", "19:31:00", ""},
        {7, "DENEB", "19:31:00", by_shots}},
       {3, 7},
       {5, 6, 4},
       "lines 5,6,4 are taken as their run's sight, line 7"},
      {"by shots, one shot deleted",
       {{2, "DENEB", "19:30:00", ""}, {3, "DENEB", "19:32:00", ""}, {4, "DENEB", "19:31:00", by_shots}},
       {2, 3},
       {},
       "line 4 is a logged run of 3 shots, 1 of them not in the log: left out, its shots used singly"},
      {"by shots of another body",
       {{2, "VEGA", "19:30:00", ""},
        {3, "VEGA", "19:31:00", ""},
        {4, "VEGA", "19:32:00", ""},
        {5, "DENEB", "19:31:00", by_shots}},
       {2, 3, 4},
       {},
       "line 5 is a logged run of 3 shots, 3 of them not in the log"},
      {"an old note whose lines are the run's shots",
       {{2, "ALTAIR", "19:20:00", ""},
        {3, "DENEB", "19:30:00", ""},
        {4, "DENEB", "19:31:00", ""},
        {5, "DENEB", "19:32:00", ""},
        {6, "DENEB", "19:31:00", "run of lines 3,4,5"}},
       {2, 6},
       {3, 4, 5},
       "lines 3,4,5 are taken as their run's sight, line 6"},
      {"an old note shifted by a line inserted above the shots",
       {{2, "ALTAIR", "19:20:00", ""},
        {4, "DENEB", "19:30:00", ""},
        {5, "DENEB", "19:31:00", ""},
        {6, "DENEB", "19:32:00", ""},
        {7, "DENEB", "19:31:00", "run of lines 2,4,5"}},
       {2, 4, 5, 6, 7},
       {},
       "line 7: its note names lines that are not its run's shots (of DENEB around its time): the note is ignored"},
      {"an old note on a sight far from the shots' time",
       {{2, "VEGA", "19:00:00", ""},
        {3, "VEGA", "19:01:00", ""},
        {4, "VEGA", "19:02:00", ""},
        {5, "VEGA", "21:00:00", "run of lines 2,3,4"}},
       {2, 3, 4, 5},
       {},
       "line 5: its note names lines that are not its run's shots"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> named;
    const std::vector<LoggedSight> out = with_logged_runs(log_of(c.log), false, named);
    std::vector<int> lines, run_of;
    for (const LoggedSight& s : out) {
      lines.push_back(s.line);
      run_of.insert(run_of.end(), s.run_of.begin(), s.run_of.end());
    }
    EXPECT_EQ(lines, c.out);
    EXPECT_EQ(run_of, c.run_of);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].rfind(c.named, 0), 0u) << named[0];
  }
}

// The note of a run reads back as the shots it names; past twelve shots,
// or with a time that is not one, it is no run's note.
TEST(ShotRun, TheRunsNoteNamesItsShotsByBodyAndTime) {
  std::vector<UtcTime> shots;
  for (int m = 0; m < 12; ++m) shots.push_back(*parse_utc("2025-11-10T19:" + std::to_string(30 + m) + ":00Z"));
  const std::string note = shot_run_note("AL NA'IR", shots);
  EXPECT_EQ(note.rfind("run of AL NA'IR 2025-11-10T19:30:00Z,2025-11-10T19:31:00Z,", 0), 0u) << note;
  const auto read = shot_run_note(note);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->body, "AL NA'IR");
  ASSERT_EQ(read->shots.size(), 12u);
  EXPECT_EQ(format_utc(read->shots[11]), "2025-11-10T19:41:00Z");
  EXPECT_FALSE(shot_run_note(note + ",2025-11-10T19:42:00Z"));
  EXPECT_FALSE(shot_run_note("run of DENEB 2025-11-10T19:30:00Z,19:31"));
  EXPECT_FALSE(shot_run_note("run of lines 2,3,4"));
  EXPECT_FALSE(shot_run_note("a run of DENEB 2025-11-10T19:30:00Z"));
}

}  // namespace
}  // namespace orbfix
