// Sights from an artificial horizon and a bubble sextant: the reading's
// first corrections (an artificial reading is twice the altitude: index
// and personal error off, then halved, no dip; a bubble has no dip), in
// both almanacs, checked against the same sight written as a sea sight of
// the altitude itself from an eye at the water; the log's columns for them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/sight_log_writer.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/almanac/series_almanac.hpp"
#include "fix/command/working_text.hpp"
#include "fix/days_work/noon_sight.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/model/sight_working.hpp"

namespace orbfix {
namespace {

Observation star(Horizon h, double hs_deg, double eye_ft, double ie_min, double pe_min) {
  Observation o;
  o.utc = UtcTime{2025, 11, 10, 19, 30, 0};
  o.body = "VEGA";
  o.horizon = h;
  o.hs_deg = hs_deg;
  o.eye_ft = eye_ft;
  o.ie_min = ie_min;
  o.personal_error_min = pe_min;
  return o;
}

TEST(Horizon, ArtificialAndBubbleReduceAsTheAltitudeFromTheWater) {
  const precise::PreciseAlmanac precise;
  const SeriesAlmanac series;
  for (const Almanac* a : {static_cast<const Almanac*>(&precise), static_cast<const Almanac*>(&series)}) {
    // 2 x 40 deg 05' + 2.0' index error + 0.5' personal error.
    const double reading = 80 + 10.0 / 60 + 2.5 / 60;
    const AltitudeCorrections art = a->corrections(star(Horizon::artificial, reading, 20, 2.0, 0.5), 40, 70);
    const AltitudeCorrections sea = a->corrections(star(Horizon::sea, 40 + 5.0 / 60, 0, 0, 0), 40, 70);
    EXPECT_NEAR(art.ho_deg, sea.ho_deg, 1e-12) << a->name();
    EXPECT_EQ(art.dip_min, 0.0) << a->name();
    EXPECT_DOUBLE_EQ(art.ie_min, -2.0);
    EXPECT_DOUBLE_EQ(art.personal_min, -0.5);
    EXPECT_NEAR(art.halving_min, -40 * 60 - 5.0, 1e-9);
    const AltitudeCorrections bubble = a->corrections(star(Horizon::bubble, 40 + 5.0 / 60, 20, 0, 0), 40, 70);
    EXPECT_NEAR(bubble.ho_deg, sea.ho_deg, 1e-12) << a->name();
    // From the sea horizon at 20 ft the dip (0.97' a root foot) counts.
    const AltitudeCorrections high = a->corrections(star(Horizon::sea, 40 + 5.0 / 60, 20, 0, 0), 40, 70);
    EXPECT_NEAR(high.dip_min, -0.97 * std::sqrt(20.0), 0.01) << a->name();
  }
  const precise::PreciseAlmanac almanac;
  const std::vector<std::string> lines =
      working_lines(sight_working(star(Horizon::artificial, 125, 0, 0, 0), 40, 70, almanac), "precise almanac");
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  for (const char* shown : {"Hs (artificial horizon: twice the altitude)", "Half of 125\u00b000.0'", "62\u00b030.0'",
                            "Dip: none (artificial horizon)", "Note: artificial-horizon reading 125\u00b000.0'"}) {
    EXPECT_NE(all.find(shown), std::string::npos) << shown << "\n" << all;
  }
}

// The noon sight takes the same first corrections: an artificial-horizon
// meridian altitude of the Sun is the sea sight of its half from the water.
TEST(Horizon, TheMeridianAltitudeFromAnArtificialHorizon) {
  const precise::PreciseAlmanac almanac;
  Observation art = star(Horizon::artificial, 2 * 60.5 + 1.0 / 60, 20, 1.0, 0);
  art.body = "SUN";
  art.limb = 'L';
  art.utc = UtcTime{2025, 6, 21, 12, 0, 0};
  Observation sea = art;
  sea.horizon = Horizon::sea;
  sea.hs_deg = 60.5;
  sea.eye_ft = 0;
  sea.ie_min = 0;
  const MeridianWorking a = meridian_working(almanac, art, 40), s = meridian_working(almanac, sea, 40);
  EXPECT_NEAR(a.ho, s.ho, 1e-12);
  EXPECT_NEAR(a.lat_n, s.lat_n, 1e-12);
  EXPECT_EQ(a.dip_min, 0.0);
  EXPECT_NEAR(a.halving_min, -60.5 * 60, 1e-9);
  EXPECT_DOUBLE_EQ(a.ie_min, -1.0);
}

TEST(Horizon, TheLogReadsAndRefusesTheHorizon) {
  const SeriesAlmanac a;
  const std::string header = "utc,body,eye_ft,hs,lat_n,lon_w,horizon,sigma_min,personal_error_min\n";
  const SightLogRead r = parse_sight_log(header + "2025-11-10T19:30:00Z,VEGA,0,125:00.0,40,70,Artificial,,\n"
                                                  "2025-11-10T19:31:00Z,VEGA,0,62:30.0,40,70,bubble,,0.4\n"
                                                  "2025-11-10T19:32:00Z,VEGA,0,62:30.0,40,70,bubble,1.5,\n"
                                                  "2025-11-10T19:33:00Z,VEGA,0,131,40,70,artificial,,\n"
                                                  "2025-11-10T19:34:00Z,VEGA,0,95,40,70,bubble,,\n"
                                                  "2025-11-10T19:35:00Z,VEGA,0,60,40,70,mercury,,\n"
                                                  "2025-11-10T19:36:00Z,VEGA,0,60,40,70,sea,,31\n",
                                         "SightLog.csv", a);
  ASSERT_TRUE(r.log);
  ASSERT_EQ(r.log->sights.size(), 3u);
  EXPECT_EQ(r.log->sights[0].obs.horizon, Horizon::artificial);
  EXPECT_DOUBLE_EQ(r.log->sights[0].sigma_min, 1.0);
  EXPECT_DOUBLE_EQ(r.log->sights[1].sigma_min, 3.0);  // a bubble's own
  EXPECT_DOUBLE_EQ(r.log->sights[1].obs.personal_error_min, 0.4);
  EXPECT_DOUBLE_EQ(r.log->sights[2].sigma_min, 1.5);
  ASSERT_EQ(r.log->problems.size(), 4u);
  EXPECT_NE(r.log->problems[0].find("line 5: hs \"131\": 131\u00b000.0' is past a sextant's arc: artificial-horizon "
                                    "readings 0\u00b0 to 130\u00b0"),
            std::string::npos)
      << r.log->problems[0];
  EXPECT_NE(r.log->problems[1].find("line 6: hs \"95\" is outside 0 to 90 degrees"), std::string::npos);
  EXPECT_NE(r.log->problems[2].find("line 7: horizon \"mercury\" is not sea, artificial or bubble"), std::string::npos);
  EXPECT_NE(r.log->problems[3].find("line 8: personal_error_min \"31\""), std::string::npos);
}

// A sight of each new column written under the fix program's header and
// read back as it was.
TEST(Horizon, TheNewColumnsGoThroughTheOneWriter) {
  const std::string path = ::testing::TempDir() + "horizon_columns.csv";
  std::remove(path.c_str());
  orb::SightLogEntry e;
  e.utc = "2025-11-10T19:30:00Z";
  e.body = "VEGA";
  e.hs_deg = 125;
  e.lat_n = 40;
  e.lon_w = 70;
  e.horizon = "artificial";
  e.time_typed = "19:30:12";
  e.time_kept = "watch +12s +1.5s/d 2025-11-01";
  e.bearing_deg = 297.5;
  e.bearing_true = true;
  e.personal_error_min = -0.3;
  ASSERT_TRUE(orb::append_sight(path, e, orb::fix_log_header).logged);
  const SeriesAlmanac a;
  const SightLogRead r = read_sight_log(path, a);
  ASSERT_TRUE(r.log);
  ASSERT_EQ(r.log->sights.size(), 1u) << r.log->problems.at(0);
  const LoggedSight& s = r.log->sights[0];
  EXPECT_EQ(s.obs.horizon, Horizon::artificial);
  EXPECT_EQ(s.time_typed, "19:30:12");
  EXPECT_EQ(s.time_kept, "watch +12s +1.5s/d 2025-11-01");
  EXPECT_EQ(s.bearing_deg, 297.5);
  EXPECT_TRUE(s.bearing_true);
  EXPECT_EQ(s.obs.personal_error_min, -0.3);
  // A log of the sight program's columns takes no such sight.
  const std::string old_path = ::testing::TempDir() + "horizon_old.csv";
  std::ofstream(old_path) << orb::sight_log_header << "\n";
  const orb::SightLogAppend refused = orb::append_sight(old_path, e);
  EXPECT_FALSE(refused.logged);
  EXPECT_EQ(refused.reason, "the header has no column \"horizon\"");
  std::remove(path.c_str());
  std::remove(old_path.c_str());
}

}  // namespace
}  // namespace orbfix
