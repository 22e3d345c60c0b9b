#include "bench/star_logs.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <random>

#include "fix/almanac/series_almanac.hpp"

namespace orbfix::bench {

namespace {

// The body's Hc and Zn from `at`, with the almanac's place of it.
AltitudeAzimuth seen(const Almanac& a, const Observation& obs, const Position& at) {
  const ReducedSight place = a.reduce(obs, at.lat_n, at.lon_w);
  return altitude_azimuth(at, place.gha_deg, place.dec_deg);
}

}  // namespace

double hs_seen_from(const Almanac& a, Observation obs, const Position& at) {
  obs.hs_deg = 45;
  const double target = seen(a, obs, at).hc_deg;
  obs.hs_deg = target;
  for (int i = 0; i < 4; ++i) obs.hs_deg += target - a.reduce(obs, at.lat_n, at.lon_w).ho_deg;
  return obs.hs_deg;
}

LoggedSight sight_seen(const Almanac& a, int line, const std::string& body, char limb, const UtcTime& utc,
                       const Position& at, const Position& dr) {
  LoggedSight s;
  s.line = line;
  s.obs.utc = utc;
  s.obs.body = body;
  s.obs.limb = limb;
  s.obs.eye_ft = 9;
  s.lat_n = dr.lat_n;
  s.lon_w = dr.lon_w;
  s.obs.hs_deg = hs_seen_from(a, s.obs, at);
  return s;
}

std::vector<LoggedSight> stars_seen(const Almanac& a, UtcTime t, const Position& at, const Position& dr,
                                    std::size_t count) {
  static const char* const names[] = {"SIRIUS",  "VEGA",    "ARCTURUS",  "CAPELLA", "ALTAIR",    "RIGEL",   "SPICA",
                                      "ANTARES", "DENEB",   "ALDEBARAN", "REGULUS", "FOMALHAUT", "CANOPUS", "ACHERNAR",
                                      "POLLUX",  "PROCYON", "DUBHE",     "HAMAL",   "ALPHERATZ", "KOCHAB"};
  std::vector<LoggedSight> out;
  std::vector<double> azimuths;
  for (const char* name : names) {
    if (out.size() == count) break;
    Observation obs;
    obs.body = name;
    obs.utc = t;
    obs.hs_deg = 45;
    const AltitudeAzimuth h = seen(a, obs, at);
    if (h.hc_deg < 15 || h.hc_deg > 75) continue;
    bool apart = true;
    for (double z : azimuths) apart = apart && std::fabs(std::remainder(z - h.zn_deg, 360.0)) > 40;
    if (!apart) continue;
    azimuths.push_back(h.zn_deg);
    out.push_back(sight_seen(a, static_cast<int>(out.size()) + 2, name, 0, t, at, dr));
    t = add_seconds(t, 60);
  }
  return out;
}

std::string temp_log(const std::string& tag) {
  return (std::filesystem::temp_directory_path() /
          ("orbfix-judging-" + tag + "-" + std::to_string(::getpid()) + ".csv"))
      .string();
}

std::string distinct_star_log(std::size_t count, double north_kn) {
  // Stars all round the sky, so that some of them stand between 15 and 75
  // degrees at every hour of the day.
  static const char* const names[] = {"VEGA",   "ARCTURUS", "ALTAIR",     "DENEB",    "ANTARES",   "SPICA",
                                      "KOCHAB", "ALPHECCA", "RASALHAGUE", "NUNKI",    "ELTANIN",   "FOMALHAUT",
                                      "ENIF",   "MARKAB",   "SIRIUS",     "CAPELLA",  "ALDEBARAN", "BETELGEUSE",
                                      "RIGEL",  "PROCYON",  "POLLUX",     "REGULUS",  "DUBHE",     "ALKAID",
                                      "HAMAL",  "MIRFAK",   "ALPHERATZ",  "DENEBOLA", "ACHERNAR",  "DIPHDA"};
  constexpr std::size_t stars = std::size(names);
  const SeriesAlmanac a;
  std::mt19937 random(7);
  std::normal_distribution<double> error_min(0.0, 1.0);
  const std::string path = temp_log("distinct");
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return path;
  std::fputs("utc,body,limb,eye_ft,hs,lat_n,lon_w\n", out);
  UtcTime t{1991, 6, 15, 4, 0, 0.0};
  double elapsed_s = 0;
  std::size_t written = 0, k = 0, passed_over = 0;
  while (written < count) {
    Observation obs;
    obs.body = names[k++ % stars];
    obs.utc = t;
    obs.eye_ft = 9;
    obs.hs_deg = 45;
    const Position at{20.0 + north_kn * elapsed_s / 3600.0 / 60.0, 40.0};
    const double hc = seen(a, obs, at).hc_deg;
    if (hc < 15 || hc > 75) {
      // No star in the band at this moment: the next second.
      if (++passed_over == stars) {
        passed_over = 0;
        t = add_seconds(t, 1.0);
        elapsed_s += 1.0;
      }
      continue;
    }
    passed_over = 0;
    std::fprintf(out, "%s,%s,,9,%.6f,20.1,40.1\n", format_utc(t).c_str(), obs.body.c_str(),
                 hs_seen_from(a, obs, at) + error_min(random) / 60.0);
    ++written;
    t = add_seconds(t, 1.0);
    elapsed_s += 1.0;
  }
  std::fclose(out);
  return path;
}

}  // namespace orbfix::bench
