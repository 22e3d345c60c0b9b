// Judging a fix: sight logs built backwards with PyEphem from a known
// position with errors put in on purpose (fix/tests/judging_sights.py),
// fixed with the precise almanac as the command fixes them (the latest
// round of sights by default); and random consistent fixes on bodies at
// fixed geographic positions, whose altitudes carry a normal error of 1'
// (the sights' assumed standard error), for the rate of the alarms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "fix/almanac/almanac_factory.hpp"
#include "fix/command/run_command.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/model/sight_round.hpp"
#include "fix/sheet/sheet_svg.hpp"
#include "fix/tests/fix_fixture.hpp"

namespace orbfix::testing {
namespace {

const std::string data_dir = std::string(ORBFIX_TRUTH_DATA) + "/judging";

bool has_warning(const FixResult& fix, const std::string& words) {
  return std::any_of(fix.warnings.begin(), fix.warnings.end(),
                     [&](const std::string& w) { return w.find(words) != std::string::npos; });
}

struct Case {
  FixResult fix;
  double lat_n = 0, lon_w = 0;  // the truth at the fix time
  nlohmann::json expect;
};

Case fixed_case(const std::string& name, const std::string& rule = "latest", const FixOptions& given = {}) {
  std::ifstream in(data_dir + "/judging_truths.json");
  const nlohmann::json truths = nlohmann::json::parse(in);
  const auto almanac = make_almanac("precise");
  for (const auto& t : truths["cases"]) {
    if (t["name"] != name) continue;
    const SightLogRead read = read_sight_log(data_dir + "/" + t["log"].get<std::string>(), *almanac);
    EXPECT_TRUE(read.log && read.log->problems.empty()) << name;
    FixOptions options = given;
    options.rule = rule;
    return Case{compute_fix(read.log->sights, *almanac, options), t["lat_n"], t["lon_w"], t};
  }
  ADD_FAILURE() << "no case " << name;
  return {};
}

// Every case in one table of what the navigator must be told.
TEST(JudgingTruthBuilt, EachCaseIsToldInPlainWordsWithAnHonestEllipse) {
  struct Expect {
    const char* name;
    bool agree;         // the consistency test of the fix shown
    int blunder_line;   // the line named a blunder, 0: none
    double within_nm;   // the fix from the truth, at most (0: no bound, the sights cannot give it)
    const char* words;  // a warning the navigator sees (empty: none at all)
  };
  const Expect table[] = {
      {"hat", false, 0, 0, "cannot tell which"},
      {"typo_of_four", true, 5, 0.3, "line 5 (DENEB 19:44:00): residual -600"},
      {"typo_of_three", false, 0, 0, "cannot tell which"},
      {"two_rounds", true, 0, 0.3, "two sights: the fix is exactly determined"},
      {"common_three", true, 0, 0.3,
       "every altitude seems 3.0\u2032 too high: check the index error and the height of eye"},
      {"consistent", true, 0, 0.3,
       "the bodies lie within 180\u00b0 of azimuth: a common error cannot be told from the position; each 1\u2032 of "
       "it moves the fix "},
  };
  for (const Expect& x : table) {
    const Case c = fixed_case(x.name);
    const FixResult& fix = c.fix;
    ASSERT_TRUE(fix.has_fix && fix.ellipse95) << x.name;
    const double miss = nm_between(fix.lat_n, fix.lon_w, c.lat_n, c.lon_w);
    if (x.within_nm > 0) {
      EXPECT_LT(miss, x.within_nm) << x.name;
    }
    if (fix.consistency) {
      EXPECT_EQ(fix.consistency->agree, x.agree) << x.name;
      EXPECT_EQ(fix.ellipse95->scatter, fix.consistency->sigma0 > 1.0) << x.name;
    }
    if (!x.agree) {
      EXPECT_TRUE(has_warning(fix, "the sights disagree")) << x.name;
    }
    // Honest: the truth inside the ellipse the navigator is shown.
    EXPECT_TRUE(inside_ellipse(fix, c.lat_n, c.lon_w)) << x.name << ": " << miss << " nm off";
    for (const SightResult& s : fix.sights)
      EXPECT_EQ(s.blunder, s.line == x.blunder_line) << x.name << " line " << s.line;
    if (*x.words != 0) {
      EXPECT_TRUE(has_warning(fix, x.words)) << x.name << ": " << (fix.warnings.empty() ? "" : fix.warnings.front());
    } else {
      EXPECT_TRUE(fix.warnings.empty()) << x.name << ": " << fix.warnings.front();
    }
  }
}

TEST(JudgingTruthBuilt, TheHatOfThreeLinesIsMeasuredAndTheDisagreementNamed) {
  const FixResult fix = fixed_case("hat").fix;
  ASSERT_TRUE(fix.cocked_hat_nm && fix.consistency);
  // Sirius 10' high moves its line 10 nm: the hat's sides are of that size.
  EXPECT_GT((*fix.cocked_hat_nm)[2], 10.0);
  EXPECT_LT((*fix.cocked_hat_nm)[2], 25.0);
  EXPECT_EQ(fix.consistency->dof, 1);
  EXPECT_NEAR(fix.consistency->sigma0, std::sqrt(fix.consistency->chi2), 1e-9);
  EXPECT_TRUE(has_warning(fix, "a misread altitude or time, or a wrong body, usually causes it"));
}

TEST(JudgingTruthBuilt, TheLatestRoundIsTheDefaultAndAllMustBeAsked) {
  const Case latest = fixed_case("two_rounds");
  EXPECT_EQ(latest.fix.selection.rule, "latest");
  EXPECT_EQ(latest.fix.selection.left_out, 3);
  for (std::size_t i = 0; i < latest.fix.sights.size(); ++i) EXPECT_EQ(latest.fix.sights[i].older, i < 3) << i;
  // Every line, stationary across 35 hours: the navigator is told to give
  // the run, and the two rounds do not agree.
  const Case all = fixed_case("two_rounds", "all");
  EXPECT_EQ(all.fix.selection.left_out, 0);
  EXPECT_TRUE(has_warning(all.fix, "the fix assumes the vessel did not move in 35 h 3 min: give the run"));
  EXPECT_TRUE(has_warning(all.fix, "the sights disagree") || has_warning(all.fix, "blunder"));
}

TEST(JudgingTruthBuilt, ACommonErrorRoundTheHorizonComesBackWithItsFix) {
  const Case c = fixed_case("common_three");
  ASSERT_TRUE(c.fix.common_error);
  const CommonError& e = *c.fix.common_error;
  EXPECT_NEAR(e.min, c.expect["common_min"].get<double>(), 0.3);
  EXPECT_EQ(e.significant, true);
  EXPECT_LT(nm_between(e.lat_n, e.lon_w, c.lat_n, c.lon_w), 0.3);
  for (const SightResult& s : c.fix.sights) EXPECT_TRUE(s.used && !s.blunder);
  // The fix shown allows for it; the sheet shows the plain fix beside it:
  // a small cross, labelled; a fix with no common error allowed for has
  // none.
  ASSERT_TRUE(c.fix.plain_fix);
  EXPECT_NEAR(c.fix.lat_n, e.lat_n, 1e-9);
  EXPECT_NEAR(c.fix.lon_w, e.lon_w, 1e-9);
  const std::string svg = render_sheet_svg(c.fix);
  EXPECT_NE(svg.find("<g id=\"plain-fix\">"), std::string::npos);
  EXPECT_NE(svg.find("PLAIN FIX"), std::string::npos);
  const FixResult spread = fixed_case("consistent").fix;
  EXPECT_FALSE(spread.common_error);
  EXPECT_FALSE(spread.plain_fix);
  EXPECT_EQ(render_sheet_svg(spread).find("plain-fix"), std::string::npos);
}

// The faults of the judging tried on logs built with PyEphem: what is named,
// what is left out, and the truth inside the ellipse shown.
TEST(JudgingTruthBuilt, OppositeStarsCannotBeToldApartAndAreNamedTogether) {
  const Case c = fixed_case("opposite_pair");
  const FixResult& fix = c.fix;
  ASSERT_TRUE(fix.has_fix && fix.ellipse95);
  // MARKAB 10' high (line 3) and ALPHECCA opposite it (line 4): the same
  // w-test; nothing left out, both named, the next step said once.
  ASSERT_EQ(fix.ambiguous.size(), 1u);
  std::vector<int> group = fix.ambiguous.front();
  std::sort(group.begin(), group.end());
  EXPECT_EQ(group, (std::vector<int>{3, 4}));
  for (const SightResult& s : fix.sights) EXPECT_TRUE(s.used && !s.blunder) << s.line;
  EXPECT_TRUE(has_warning(fix, "line 3 (MARKAB) or line 4 (ALPHECCA) is off: they cannot be told apart; take a sight "
                               "of a body in another direction") ||
              has_warning(fix, "line 4 (ALPHECCA) or line 3 (MARKAB) is off: they cannot be told apart; take a sight "
                               "of a body in another direction"));
  EXPECT_FALSE(has_warning(fix, "check it"));
  EXPECT_FALSE(has_warning(fix, "the sights agree"));
  EXPECT_TRUE(fix.ellipse95->scatter);
  EXPECT_TRUE(inside_ellipse(fix, c.lat_n, c.lon_w));
}

TEST(JudgingTruthBuilt, TwoBlundersAmongEightAreBothLeftOut) {
  const Case c = fixed_case("two_blunders");
  const FixResult& fix = c.fix;
  ASSERT_TRUE(fix.has_fix && fix.consistency);
  for (const SightResult& s : fix.sights) EXPECT_EQ(s.blunder, s.line == 4 || s.line == 8) << s.line;
  EXPECT_TRUE(fix.consistency->agree);
  EXPECT_LT(nm_between(fix.lat_n, fix.lon_w, c.lat_n, c.lon_w), 0.3);
  EXPECT_FALSE(has_warning(fix, "is the run missing?"));
  EXPECT_TRUE(inside_ellipse(fix, c.lat_n, c.lon_w));
}

TEST(JudgingTruthBuilt, ABodyBelowTheHorizonIsNeverUsedAndAWrongBodyIsNamed) {
  const Case c = fixed_case("below_and_wrong");
  const FixResult& fix = c.fix;
  ASSERT_TRUE(fix.has_fix);
  EXPECT_LT(nm_between(fix.lat_n, fix.lon_w, c.lat_n, c.lon_w), 0.3);
  const int below = c.expect["below"];
  const int wrong = c.expect["wrong"];
  for (const SightResult& s : fix.sights) {
    EXPECT_EQ(s.used, s.line != below && s.line != wrong) << s.line;
    if (s.line == below) {
      EXPECT_TRUE(s.below_horizon);
      // In degrees and minutes, the altitude at the fix within a minute of
      // that at the truth.
      bool named = false;
      for (const int off : {-1, 0, 1}) {
        const int arc = c.expect["below_min"].get<int>() + off;
        char words[96];
        std::snprintf(words, sizeof words, "JUPITER is %d\u00b0%02d' below the horizon at the fix", arc / 60, arc % 60);
        named = named || has_warning(fix, "line " + std::to_string(below) + " (JUPITER 19:56:00): " + words +
                                              ": wrong body or time?");
      }
      EXPECT_TRUE(named) << ::testing::PrintToString(fix.warnings);
    }
    if (s.line == wrong) {
      // The altitude of ANTARES logged as another star: ANTARES fits it.
      ASSERT_TRUE(s.fits_searched && !s.fits.empty()) << s.line;
      EXPECT_EQ(s.fits.front().body, c.expect["truly"].get<std::string>());
      EXPECT_LT(std::fabs(s.fits.front().residual_min), 0.3);
      EXPECT_TRUE(has_warning(fix, "line " + std::to_string(wrong) + " fits " + s.fits.front().body + " (Zn "));
    }
  }
  EXPECT_TRUE(inside_ellipse(fix, c.lat_n, c.lon_w));
}

TEST(JudgingTruthBuilt, TheMorningsStarsAloneMakeTheMorningsFixWithARun) {
  // Two twilights 11 h apart with a run of 12 kn on 070 and a current of
  // 1 kn the run leaves out: the evening is older than the latest round.
  FixOptions run;
  run.course_deg = 70.0;
  run.speed_kn = 12.0;
  const Case c = fixed_case("twilights_run", "latest", run);
  const FixResult& fix = c.fix;
  ASSERT_TRUE(fix.has_fix && fix.selection.from_utc);
  EXPECT_EQ(fix.selection.left_out, 4);
  EXPECT_EQ(format_utc(*fix.selection.from_utc), "2024-09-23T06:38:00Z");
  for (const SightResult& s : fix.sights) {
    EXPECT_EQ(s.older, s.line <= 6) << s.line;
    EXPECT_FALSE(s.blunder) << s.line;
  }
  EXPECT_LT(nm_between(fix.lat_n, fix.lon_w, c.lat_n, c.lon_w), 0.3);
}

// The judging's JSON keys as the command prints them for the same logs.
TEST(JudgingTruthBuilt, TheJsonReportCarriesTheVerdicts) {
  const auto json_of = [](const std::string& log) {
    std::ostringstream out, err;
    EXPECT_EQ(run_command({"--report", "--json", "--log", data_dir + "/" + log}, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str());
  };
  const nlohmann::json below = json_of("below_and_wrong.csv");
  for (const auto& s : below["sights"]) {
    if (s["line"] == 8) {
      ASSERT_TRUE(s.contains("fits")) << s.dump();
      EXPECT_EQ(s["fits"][0]["body"], "ANTARES");
      EXPECT_TRUE(s["fits"][0].contains("residual_min") && s["fits"][0].contains("zn"));
      EXPECT_EQ(s["used"], false);
    }
    if (s["line"] == 9) {
      EXPECT_EQ(s["below_horizon"], true);
    }
    if (s["line"] < 8) {
      EXPECT_FALSE(s.contains("fits"));
    }
  }
  const nlohmann::json pair = json_of("opposite_pair.csv");
  ASSERT_EQ(pair["ambiguous"].size(), 1u);
  EXPECT_EQ(pair["ambiguous"][0].size(), 2u);
  EXPECT_EQ(pair["stands_out"], nlohmann::json::array());
  EXPECT_EQ(pair["ellipse95"]["basis"], "scatter");
  EXPECT_NEAR(pair["ellipse95"]["k"].get<double>(), 6.164, 0.001);  // sqrt(2 F(2, 2)) = sqrt 38
  const nlohmann::json common = json_of("common_three.csv");
  ASSERT_TRUE(common["plain_fix"].is_object());
  EXPECT_EQ(common["common_error"]["significant"], true);
  EXPECT_EQ(common["fix"]["lat_n"], common["common_error"]["fix"]["lat_n"]);
  EXPECT_EQ(common["fix"]["lon_w"], common["common_error"]["fix"]["lon_w"]);
  const nlohmann::json spread = json_of("consistent.csv");
  EXPECT_TRUE(spread["plain_fix"].is_null());
  ASSERT_TRUE(spread["common_error_sensitivity"].is_object());
  EXPECT_GT(spread["common_error_sensitivity"]["nm_per_min"].get<double>(), 0.0);
}

// The run's standard errors from the command line: smaller ones give the
// running fix a smaller ellipse; they need the run, and a value above 0.
TEST(JudgingRun, TheRunsStandardErrorsAreTheNavigators) {
  const std::string log = std::string(ORBFIX_TRUTH_DATA) + "/sun_running.csv";
  const auto major_of = [&](std::vector<std::string> extra) {
    std::vector<std::string> args{"--report", "--json", "--log", log, "--course", "45", "--speed", "12"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(run_command(args, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str())["ellipse95"]["major_nm"].get<double>();
  };
  EXPECT_LT(major_of({"--course-sigma", "1", "--speed-sigma", "2"}), major_of({}));
  EXPECT_NEAR(major_of({"--course-sigma", "3", "--speed-sigma", "5"}), major_of({}), 1e-9);
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--course-sigma", "1"},
        std::vector<std::string>{"--course", "45", "--speed", "12", "--speed-sigma", "0"}}) {
    std::vector<std::string> args{"--report", "--log", log};
    args.insert(args.end(), bad.begin(), bad.end());
    std::ostringstream out, err;
    EXPECT_EQ(run_command(args, out, err), 2) << bad.front();
    EXPECT_NE(err.str().find("sigma"), std::string::npos) << err.str();
  }
}

// The latest round: an hour up to the latest sight by UTC (whatever the
// log's order), with or without a run; with a run and no two lines of that
// hour crossing at 30 degrees, earlier sights newest first until two do,
// twelve hours back at most.
TEST(JudgingRound, AnHourUpToTheLatestSightExtendedForACrossingWithARun) {
  const auto sight = [](int hour, int minute) { return logged(2, "A", at(hour, minute), 30, 0, 0); };
  const std::vector<LoggedSight> sights{sight(20, 0), sight(8, 59), sight(7, 59), sight(19, 0), sight(18, 59)};
  const std::vector<bool> hour{true, false, false, true, false};
  // One body: 20:00 and 19:00 on one line, 18:59 5 degrees off it, 08:59
  // across (11 h 1 min back), 07:59 beyond 12 h.
  const std::vector<double> sun{90, 0, 0, 90, 95};
  EXPECT_EQ(latest_round(sights, false, sun), hour);
  EXPECT_EQ(latest_round(sights, true, sun), (std::vector<bool>{true, true, false, true, true}));
  // Lines of the latest hour that cross: that hour alone, with a run too.
  const std::vector<double> stars{90, 0, 0, 140, 95};
  EXPECT_EQ(latest_round(sights, true, stars), hour);
  // Nothing within twelve hours crosses: the hour and every earlier sight
  // within the reach.
  const std::vector<double> one_line{90, 100, 0, 90, 95};
  EXPECT_EQ(latest_round(sights, true, one_line), (std::vector<bool>{true, true, false, true, true}));
}

// A stationary round of 42 minutes of two bodies seen from (0, 0) at 30
// degrees, one due north and one on 060 (its geographic position 60
// degrees away on that bearing: dec asin(sin 60 cos 60) = 25.66, 56.31
// degrees east): from a ship that steams north at 10 kn both altitudes
// climb over the round while the fix is one point, so the residuals trend
// in time; from a ship that stays, they do not.
TEST(JudgingTrend, TheRunIsAskedForOnlyWhenTheResidualsTrendInTime) {
  FixedAlmanac a;
  a.places["N"] = BodyPlace{0, 60, 0, 0};
  a.places["NE"] = BodyPlace{303.69, 25.66, 0, 0};
  for (const double knots : {10.0, 0.0}) {
    std::vector<LoggedSight> sights;
    for (int k = 0; k < 8; ++k) {
      const int minute = 6 * k;
      const double lat = -knots * (42 - minute) / 60.0 / 60.0;  // at 00:42 on (0, 0)
      const std::string body = k % 2 ? "NE" : "N";
      const BodyPlace& p = a.places[body];
      sights.push_back(logged(k + 2, body, at(0, minute), hc_cosine_formula(lat, 0, p.gha_deg, p.dec_deg), 0.1, 0.1));
    }
    const FixResult fix = compute_fix(sights, a, {});
    ASSERT_TRUE(fix.has_fix && fix.trend) << knots;
    EXPECT_EQ(fix.trend->significant, knots > 0) << knots;
    EXPECT_EQ(has_warning(fix, "is the run missing?"), knots > 0) << knots;
  }
}

// A stop asked for (Ctrl-C on the screen) ends a long fix at once: no
// fix, and no more than the first sights reduced.
TEST(JudgingCost, AStopAskedForEndsTheFixAtOnce) {
  struct Counting final : Almanac {
    FixedAlmanac inner;
    mutable long reductions = 0;
    [[nodiscard]] std::string_view name() const override { return "fixed"; }
    [[nodiscard]] std::optional<std::string> canonical_body(std::string_view n) const override {
      return inner.canonical_body(n);
    }
    [[nodiscard]] BodyPlace place(std::string_view b, const UtcTime& t, double d) const override {
      return inner.place(b, t, d);
    }
    [[nodiscard]] ReducedSight reduce(const Observation& o, double lat, double lon) const override {
      ++reductions;
      return inner.reduce(o, lat, lon);
    }
  };
  Counting a;
  a.inner.places["A"] = BodyPlace{0, 30, 0, 0};
  a.inner.places["B"] = BodyPlace{90, 0, 0, 0};
  std::vector<LoggedSight> sights;
  for (int i = 0; i < 10000; ++i) {
    sights.push_back(logged(i + 2, i % 2 ? "A" : "B", at(1, 0, i % 60), i % 2 ? 60 : 0, 0.1, 0.1));
  }
  FixOptions options;
  int asked = 0;
  options.stop = [&asked] { return ++asked > 1; };
  const FixResult fix = compute_fix(sights, a, options);
  EXPECT_FALSE(fix.has_fix);
  EXPECT_LE(a.reductions, 256);
  EXPECT_EQ(fix.warnings.back(), "the computation was stopped: no fix");
}

// The rates over many random fixes whose sights agree: each sight's
// altitude carries a normal error of 1' (its assumed standard error), so the
// chi-square test at 95 % alarms (a disagreement named, or a blunder left
// out, which only a failed test starts) on 5 % of them; 2.5-7.5 % is the
// binomial band of 300 trials (5 % +- 2 sqrt(0.05 x 0.95 / 300) = 2.5 %).
// The common error at 95 % may only be named where the azimuths surround
// the ship, a poor cut only where two lines cross under 30 degrees.
TEST(JudgingRandom, ConsistentFixesAlarmAtTheTestsRate) {
  std::mt19937 random(20251226);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::normal_distribution<double> error_min(0.0, 1.0);
  constexpr int trials = 300;
  int alarms = 0, surrounding = 0, common_named = 0, unexplained = 0;
  for (int trial = 0; trial < trials; ++trial) {
    const double lat = -50 + 100 * uniform(random), lon = -180 + 360 * uniform(random);
    const int count = 3 + static_cast<int>(uniform(random) * 4);  // 3 to 6 sights
    FixedAlmanac a;
    std::vector<LoggedSight> sights;
    std::vector<double> zns;
    while (static_cast<int>(sights.size()) < count) {
      const BodyPlace gp{std::fmod(lon + 360 + 180 * (uniform(random) - 0.5), 360.0), -60 + 120 * uniform(random), 0,
                         0};
      const double h = hc_cosine_formula(lat, lon, gp.gha_deg, gp.dec_deg);
      if (h < 15 || h > 75) continue;
      const std::string name(1, static_cast<char>('A' + sights.size()));
      a.places[name] = gp;
      const double lha = (gp.gha_deg - lon) * rad;
      zns.push_back(std::atan2(-std::sin(lha),
                               std::tan(gp.dec_deg * rad) * std::cos(lat * rad) - std::sin(lat * rad) * std::cos(lha)) /
                    rad);
      sights.push_back(logged(static_cast<int>(sights.size()) + 2, name, at(5, static_cast<int>(sights.size())),
                              h + error_min(random) / 60.0, lat + 0.1, lon - 0.1));
    }
    const FixResult fix = compute_fix(sights, a, {});
    ASSERT_TRUE(fix.has_fix) << trial;
    // The geometry of the sights used, worked here: the widest crossing and
    // whether the azimuths surround the ship (every gap round the circle
    // under 180).
    std::vector<double> used_zn;
    for (std::size_t i = 0; i < zns.size(); ++i) {
      if (fix.sights[i].used) used_zn.push_back(zns[i]);
    }
    double best_cut = 0;
    for (double z1 : used_zn) {
      for (double z2 : used_zn)
        best_cut = std::max(best_cut, 90.0 - std::fabs(std::fabs(std::remainder(z1 - z2, 180.0)) - 90.0));
    }
    std::vector<double> sorted;
    for (double z : used_zn) sorted.push_back(std::fmod(z + 360.0, 360.0));
    std::sort(sorted.begin(), sorted.end());
    double gap = 360.0 - sorted.back() + sorted.front();
    for (std::size_t i = 1; i < sorted.size(); ++i) gap = std::max(gap, sorted[i] - sorted[i - 1]);
    const bool surround = gap < 180.0;
    surrounding += surround;
    const bool alarm = has_warning(fix, "the sights disagree") || has_warning(fix, "a likely blunder") ||
                       has_warning(fix, "every altitude seems") ||
                       has_warning(fix, "the sights agree if every altitude");
    alarms += alarm;
    const bool common = has_warning(fix, "every altitude seems");
    common_named += common;
    EXPECT_TRUE(surround || !common) << trial;
    EXPECT_EQ(has_warning(fix, "poor cut"), best_cut < 30.0) << trial;
    for (const std::string& w : fix.warnings) {
      const bool known =
          w.find("the sights disagree") != std::string::npos || w.find("cannot tell which") != std::string::npos ||
          w.find("a likely blunder") != std::string::npos ||
          w.find("three sights cannot measure their own scatter") != std::string::npos ||
          w.find("a common error cannot be tested") != std::string::npos ||
          w.find("a common error cannot be told from the position") != std::string::npos ||
          w.find("cannot be checked by the other sights") != std::string::npos ||
          w.find("stands out at") != std::string::npos || w.find("cannot be told apart") != std::string::npos ||
          w.find("every altitude seems") != std::string::npos || w.find("poor cut") != std::string::npos ||
          w.find("the sights agree if every altitude") != std::string::npos ||
          w.find("over 3 times its standard error") != std::string::npos;
      EXPECT_TRUE(known) << trial << ": " << w;
      // A residual beyond 3 sigma of a 1' error: 0.27 % of the sights.
      unexplained += w.find("over 3 times") != std::string::npos;
    }
  }
  const double rate = 100.0 * alarms / trials;
  EXPECT_GE(rate, 2.5);
  EXPECT_LE(rate, 7.5);
  // The common error's t test at 95 % on the surrounding fixes, within the
  // band of their number.
  ASSERT_GT(surrounding, 50);
  const double common_rate = static_cast<double>(common_named) / surrounding;
  EXPECT_LE(common_rate, 0.05 + 2 * std::sqrt(0.05 * 0.95 / surrounding));
  EXPECT_LE(unexplained, trials / 50);
  std::printf("alarms %d of %d (%.1f %%); common error named %d of %d surrounding; 3-sigma residuals named %d\n",
              alarms, trials, rate, common_named, surrounding, unexplained);
}

}  // namespace
}  // namespace orbfix::testing
