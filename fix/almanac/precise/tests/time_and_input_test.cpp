// Time scales, Delta T and the inputs the precise almanac refuses.
#include <gtest/gtest.h>

#include <erfa.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fix/almanac/precise/delta_t.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/ground/almanac.hpp"

namespace {

using orbfix::AlmanacRefusal;
using orbfix::UtcTime;
using namespace orbfix::precise;

double tt_minus_ut1_s(const TimeScales& t) { return ((t.tt1 - t.ut1a) + (t.tt2 - t.ut1b)) * 86400.0; }

TEST(DeltaT, TableFollowsTheObservedValues) {
  // Observed TT - UT1 (Astronomical Almanac, IERS), seconds.
  const std::pair<double, double> rows[] = {
      {1950.0, 29.15}, {1955.0, 31.07}, {1960.0, 33.15}, {1965.0, 35.73}, {1970.0, 40.18}};
  for (const auto& [year, seconds] : rows) EXPECT_NEAR(delta_t_table_s(year), seconds, 0.1) << year;
  // 1900 and 1930 (Morrison and Stephenson's table: -2.7 s and 24.0 s).
  EXPECT_NEAR(delta_t_table_s(1900.0), -2.7, 0.2);
  EXPECT_NEAR(delta_t_table_s(1930.0), 24.0, 0.3);
}

// From 1972 on, TT and UT1 as ERFA's own chain gives them (eraDtf2d,
// eraUtctai, eraTaitt, eraUtcut1), at moments all over 1972-2100, in
// leap-second days among them, within 1e-14 day (1 ns).
TEST(TimeScales, AsErfasChainGivesThem) {
  std::mt19937_64 rng(1972);
  std::uniform_int_distribution<int> year(1972, 2100), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
  std::uniform_real_distribution<double> second(0.0, 59.999), dut1(-0.9, 0.9);
  std::vector<std::pair<UtcTime, double>> moments;
  for (int i = 0; i < 3000; ++i) {
    moments.push_back({UtcTime{year(rng), month(rng), day(rng), hour(rng), minute(rng), second(rng)}, dut1(rng)});
  }
  moments.push_back({UtcTime{1998, 12, 31, 23, 59, 60.5}, 0.3});  // the leap second itself
  moments.push_back({UtcTime{1998, 12, 31, 12, 0, 0.0}, -0.2});   // its day
  moments.push_back({UtcTime{2016, 12, 31, 23, 59, 59.999}, 0.0});
  moments.push_back({UtcTime{2017, 1, 1, 0, 0, 0.0}, 0.0});
  for (const auto& [utc, d] : moments) {
    double u1 = 0, u2 = 0, tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0, ut1 = 0, ut2 = 0;
    ASSERT_GE(eraDtf2d("UTC", utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, &u1, &u2), 0);
    eraUtctai(u1, u2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
    eraUtcut1(u1, u2, d, &ut1, &ut2);
    const TimeScales t = time_scales(utc, d);
    EXPECT_NEAR((t.tt1 - tt1) + (t.tt2 - tt2), 0.0, 1e-14) << utc.year << "-" << utc.month << "-" << utc.day;
    EXPECT_NEAR((t.ut1a - ut1) + (t.ut1b - ut2), 0.0, 1e-14) << utc.year << "-" << utc.month << "-" << utc.day;
  }
}

TEST(TimeScales, LeapSecondsFrom1972TheTableBeforeAndTheLastValueHeld) {
  // TT - UTC = 32.184 s + TAI - UTC: 10 s at 1972, 32 s in 1999, 37 s
  // from 2017 and held after the table's end.
  const auto tt_minus_utc = [](const UtcTime& u) {
    const TimeScales t = time_scales(u, 0.0);
    double u1 = 0, u2 = 0;
    eraDtf2d("UTC", u.year, u.month, u.day, u.hour, u.minute, u.second, &u1, &u2);
    return ((t.tt1 - u1) + (t.tt2 - u2)) * 86400.0;
  };
  EXPECT_NEAR(tt_minus_utc({1972, 1, 1, 0, 0, 1}), 42.184, 1e-5);
  EXPECT_NEAR(tt_minus_utc({1999, 6, 1, 0, 0, 0}), 64.184, 1e-5);
  EXPECT_NEAR(tt_minus_utc({2024, 3, 1, 0, 0, 0}), 69.184, 1e-5);
  EXPECT_NEAR(tt_minus_utc({2099, 12, 31, 23, 0, 0}), 69.184, 1e-5);
  // Before and after the first leap-second day the two models join.
  EXPECT_NEAR(tt_minus_ut1_s(time_scales({1971, 12, 31, 23, 59, 59}, 0.0)),
              tt_minus_ut1_s(time_scales({1972, 1, 1, 0, 0, 0}, 0.0)), 0.15);
  // UT1 - UTC moves UT1 only: +0.5 s turns the Earth 7.52" further.
  const TimeScales a = time_scales({2010, 5, 5, 0, 0, 0}, 0.0);
  const TimeScales b = time_scales({2010, 5, 5, 0, 0, 0}, 0.5);
  EXPECT_DOUBLE_EQ(a.tt1 + a.tt2, b.tt1 + b.tt2);
  EXPECT_NEAR(tt_minus_ut1_s(a) - tt_minus_ut1_s(b), 0.5, 1e-6);
  const orbfix::precise::PreciseAlmanac almanac;
  const double turned = almanac.place("SIRIUS", {2010, 5, 5, 0, 0, 0}, 0.5).gha_deg -
                        almanac.place("SIRIUS", {2010, 5, 5, 0, 0, 0}, 0.0).gha_deg;
  EXPECT_NEAR(turned * 3600.0, 7.52, 0.01);
}

TEST(PreciseAlmanacInput, RefusesWhatItCannotComputeAndTakesTheEdges) {
  const PreciseAlmanac almanac;
  struct Row {
    const char* body;
    UtcTime utc;
    double dut1_s;
    bool refused;
  };
  const Row rows[] = {
      {"SUN", {1899, 12, 31, 23, 59, 59}, 0.0, true}, {"SUN", {2101, 1, 1, 0, 0, 0}, 0.0, true},
      {"MOON", {1900, 1, 1, 0, 0, 0}, 0.0, false},    {"SATURN", {2100, 12, 31, 23, 59, 59}, 0.0, false},
      {"VEGA", {2000, 1, 1, 0, 0, 0}, 0.95, true},    {"VEGA", {2000, 1, 1, 0, 0, 0}, -0.91, true},
      {"VEGA", {2000, 1, 1, 0, 0, 0}, 0.9, false},    {"VEGA", {2001, 2, 29, 0, 0, 0}, 0.0, true},
      {"SIRUS", {2000, 1, 1, 0, 0, 0}, 0.0, true},    {"PLUTO", {2000, 1, 1, 0, 0, 0}, 0.0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.body) + " " + std::to_string(r.utc.year));
    EXPECT_EQ(almanac.refusal(r.body, r.utc, r.dut1_s).has_value(), r.refused);
    if (r.refused) {
      EXPECT_THROW((void)almanac.place(r.body, r.utc, r.dut1_s), AlmanacRefusal);
    } else {
      EXPECT_NO_THROW((void)almanac.place(r.body, r.utc, r.dut1_s));
    }
  }
  orbfix::Observation obs;
  obs.utc = {1850, 1, 1, 0, 0, 0};
  obs.body = "SUN";
  obs.hs_deg = 30.0;
  EXPECT_THROW((void)almanac.reduce(obs, 0.0, 0.0), AlmanacRefusal);
  EXPECT_EQ(*almanac.refusal("SUN", obs.utc, 0.0),
            "the almanac covers the years 1900 to 2100 only; 1850 is outside them");
}

TEST(PreciseAlmanacNames, CanonicalSpellingsAndAliases) {
  const PreciseAlmanac almanac;
  const std::pair<const char*, const char*> rows[] = {
      {"sirius", "SIRIUS"},
      {" Moon ", "MOON"},
      {"Rigil Kentaurus", "RIGEL KENTAURUS"},
      {"rigel kentaurus", "RIGEL KENTAURUS"},
      {"Alnair", "AL NA'IR"},
      {"al na'ir", "AL NA'IR"},
      {"Adara", "ADHARA"},
      {"kaus australis", "KAUS AUSTRALIS"},
  };
  for (const auto& [given, canonical] : rows) EXPECT_EQ(almanac.canonical_body(given), canonical) << given;
  EXPECT_FALSE(almanac.canonical_body("RIGIL").has_value());
  EXPECT_FALSE(almanac.canonical_body("").has_value());
  EXPECT_EQ(almanac.name(), "precise");
}

}  // namespace
