// The series almanac against the sight program itself: one sight reduced
// from its DR gives the intercept and azimuth the sight program shows for
// the same sight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fix/almanac/series_almanac.hpp"
#include "fix/model/fix_solver.hpp"
#include "sight/sight_program.hpp"
#include "tests/support/headless.hpp"
#include "tests/support/in_temp_dir.hpp"

namespace orbfix {
namespace {

struct Case {
  const char* name;
  const char* body_keys;  // after the observation
  const char* body;       // as the log names it
  char limb;
  const char* date;
  const char* gmt;
  const char* lat;
  const char* lon;
  const char* hs;
};

const Case cases[] = {
    {"sun", "1L", "SUN", 'L', "06/15/1991", "19:30:00", "33.3015", "118.2530", "78:10:00"},
    {"sun upper, south east", "1U", "SUN", 'U', "01/03/2004", "03:12:40", "-41.1500", "-174.4600", "62:03:20"},
    {"moon", "3L", "MOON", 'L', "06/15/1991", "19:30:00", "33.3015", "118.2530", "37:00:00"},
    {"star", "2Sirius\r", "SIRIUS", 0, "06/15/1991", "03:30:00", "33.3015", "118.2530", "35:10:00"},
    {"catalogue star", "2AL NA'IR\r", "AL NA'IR", 0, "09/21/2010", "10:05:30", "-20.0000", "-60.0000", "40:00:00"},
    {"mars", "41", "MARS", 0, "06/15/1991", "19:30:00", "33.3015", "118.2530", "40:00:00"},
    {"jupiter", "43", "JUPITER", 0, "02/10/1995", "12:00:00", "10.0000", "030.0000", "20:30:00"},
};

// Degrees of a packed dd.mmss / ddd.mmss text with its sign.
double packed(const std::string& t) {
  const bool negative = t.starts_with('-');
  const std::string u = negative ? t.substr(1) : t;
  const std::size_t dot = u.find('.');
  const double v =
      std::stod(u.substr(0, dot)) + std::stod(u.substr(dot + 1, 2)) / 60.0 + std::stod(u.substr(dot + 3, 2)) / 3600.0;
  return negative ? -v : v;
}

class SeriesAgainstSight : public orb::support::InTemporaryDirectory {};

TEST_F(SeriesAgainstSight, InterceptAndAzimuthFromTheDrAreThoseTheSightProgramShows) {
  const SeriesAlmanac almanac;
  for (const Case& c : cases) {
    std::ofstream("StoDate.dat") << c.date << "\n";
    std::ofstream("StoLat.dat") << c.lat << "\n";
    std::ofstream("StoLong.dat") << c.lon << "\n";
    const std::string keys = std::string("\r\r\r") + c.gmt + "\r1" + "9\r" + c.hs + "\r" + c.body_keys + "x";
    const orb::testing::RunResult run = orb::testing::run_headless(orbsight::run_sight, keys);
    ASSERT_FALSE(run.frames.empty()) << c.name;
    const std::string shown = run.frames.back().row_trimmed(16).substr(12);
    ASSERT_EQ(shown.rfind("Intercept is ", 0), 0u) << c.name << ": " << shown;
    const double printed_nm = std::stod(shown.substr(13));
    const bool toward = shown.find("Toward") != std::string::npos;
    const std::size_t deg = shown.rfind(" Degrees");
    const double printed_zn = std::stod(shown.substr(shown.rfind(' ', deg - 1) + 1));

    LoggedSight s;
    s.line = 2;
    s.obs.utc = UtcTime{std::stoi(std::string(c.date).substr(6)),    std::stoi(std::string(c.date).substr(0, 2)),
                        std::stoi(std::string(c.date).substr(3, 2)), std::stoi(std::string(c.gmt).substr(0, 2)),
                        std::stoi(std::string(c.gmt).substr(3, 2)),  std::stod(std::string(c.gmt).substr(6))};
    s.obs.body = c.body;
    s.obs.limb = c.limb;
    s.obs.eye_ft = 9;
    const std::string hs = c.hs;
    s.obs.hs_deg = std::stod(hs.substr(0, 2)) + std::stod(hs.substr(3, 2)) / 60.0 + std::stod(hs.substr(6)) / 3600.0;
    s.lat_n = packed(c.lat);
    s.lon_w = packed(c.lon);
    const FixResult fix = compute_fix({s}, almanac, {});
    ASSERT_EQ(fix.sights.size(), 1u);
    const SightResult& r = fix.sights[0];
    EXPECT_NEAR(std::fabs(r.intercept_nm), printed_nm, 0.05 + 1e-9) << c.name << ": " << shown;
    EXPECT_EQ(r.intercept_nm > 0, toward) << c.name;
    EXPECT_NEAR(r.zn_deg, printed_zn, 0.05 + 1e-9) << c.name << ": " << shown;
    EXPECT_FALSE(fix.has_fix);
  }
}

TEST(SeriesAlmanac, BodiesByAnySpellingAndUnknownOnesRefused) {
  const SeriesAlmanac a;
  EXPECT_EQ(a.canonical_body("sirius"), "SIRIUS");
  EXPECT_EQ(a.canonical_body("Alnair"), "AL NA'IR");
  EXPECT_EQ(a.canonical_body("kaus australis"), "KAUS AUSTRALIS");
  EXPECT_EQ(a.canonical_body("Rigel Kentaurus"), "RIGEL KENTAURUS");
  EXPECT_EQ(a.canonical_body("venus"), "VENUS");
  EXPECT_EQ(a.canonical_body("SIRUS"), std::nullopt);
  EXPECT_EQ(a.canonical_body("'"), std::nullopt);
  EXPECT_EQ(a.canonical_body(""), std::nullopt);
}

// A body the almanac does not know and a moment outside 1900 to 2100 are
// refused, by place, reduce, corrections and the GHA of Aries alike, with
// the sentence the navigator is shown; the bounds themselves compute.
TEST(SeriesAlmanac, RefusesUnknownBodiesAndMomentsOutsideItsYears) {
  const SeriesAlmanac a;
  struct Refusal {
    const char* name;
    const char* body;
    UtcTime utc;
    double dut1_s;
    const char* refusal;  // the sentence, empty: computed
  };
  const Refusal refusals[] = {
      {"unknown body", "PLUTO", UtcTime{1991, 6, 15, 19, 30, 0}, 0, "body \"PLUTO\" is not in the catalogue"},
      {"empty name", "", UtcTime{1991, 6, 15, 19, 30, 0}, 0, "body \"\" is not in the catalogue"},
      {"last second before 1900", "SUN", UtcTime{1899, 12, 31, 23, 59, 59}, 0,
       "the almanac covers the years 1900 to 2100 only; 1899 is outside them"},
      {"first day after 2100", "MOON", UtcTime{2101, 1, 1, 0, 0, 0}, 0,
       "the almanac covers the years 1900 to 2100 only; 2101 is outside them"},
      {"a star far beyond", "SIRIUS", UtcTime{9999, 6, 15, 12, 0, 0}, 0,
       "the almanac covers the years 1900 to 2100 only; 9999 is outside them"},
      {"UT1 - UTC beyond 0.9 s", "VENUS", UtcTime{1991, 6, 15, 19, 30, 0}, 1.5,
       "UT1 - UTC must be between -0.9 and 0.9 seconds"},
      {"first moment of 1900", "SUN", UtcTime{1900, 1, 1, 0, 0, 0}, 0, ""},
      {"last second of 2100", "JUPITER", UtcTime{2100, 12, 31, 23, 59, 59}, 0, ""},
      {"a star by any spelling", "sirius", UtcTime{1991, 6, 15, 19, 30, 0}, 0, ""},
  };
  for (const Refusal& c : refusals) {
    SCOPED_TRACE(c.name);
    Observation obs;
    obs.utc = c.utc;
    obs.body = c.body;
    obs.hs_deg = 30;
    obs.dut1_s = c.dut1_s;
    const auto refused = [&](auto&& call) -> std::string {
      try {
        call();
      } catch (const AlmanacRefusal& e) {
        return e.what();
      }
      return "";
    };
    EXPECT_EQ(refused([&] { (void)a.place(c.body, c.utc, c.dut1_s); }), c.refusal);
    EXPECT_EQ(refused([&] { (void)a.reduce(obs, 30, 60); }), c.refusal);
    EXPECT_EQ(refused([&] { (void)a.corrections(obs, 30, 60); }), c.refusal);
    const bool time_refused = std::string(c.refusal).find("body") != 0 && *c.refusal != '\0';
    EXPECT_EQ(refused([&] { (void)a.aries_gha_deg(c.utc, c.dut1_s); }), time_refused ? c.refusal : "");
    if (*c.refusal == '\0') {
      const BodyPlace p = a.place(c.body, c.utc, c.dut1_s);
      EXPECT_TRUE(std::isfinite(p.gha_deg) && p.gha_deg >= 0 && p.gha_deg < 360);
      EXPECT_TRUE(p.dec_deg != 0 && std::fabs(p.dec_deg) <= 90);
    }
  }
  // Any spelling is the canonical body's place.
  const UtcTime t{1991, 6, 15, 19, 30, 0};
  EXPECT_EQ(a.place("sirius", t, 0).gha_deg, a.place("SIRIUS", t, 0).gha_deg);
}

// The Sun's place within the series' accuracy of PyEphem's apparent place
// (1991-06-15 19:30 UT: GHA 112.3997, Dec 23.3141, SD 15.74').
TEST(SeriesAlmanac, SunPlaceNearTheAlmanacFigures) {
  const SeriesAlmanac a;
  const BodyPlace p = a.place("SUN", UtcTime{1991, 6, 15, 19, 30, 0}, 0);
  EXPECT_NEAR(p.gha_deg, 112.3997, 1.0 / 60);
  EXPECT_NEAR(p.dec_deg, 23.3141, 1.0 / 60);
  EXPECT_NEAR(p.sd_deg * 60, 15.74, 0.1);
}

}  // namespace
}  // namespace orbfix
