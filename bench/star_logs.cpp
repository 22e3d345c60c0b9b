#include "bench/star_logs.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <random>

#include "fix/almanac/series_almanac.hpp"
#include "fix/tests/fix_fixture.hpp"

namespace orbfix::bench {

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
  std::size_t written = 0, k = 0, tried = 0;
  while (written < count) {
    Observation obs;
    obs.body = names[k++ % stars];
    obs.utc = t;
    obs.eye_ft = 9;
    obs.hs_deg = 45;
    const double lat = 20.0 + north_kn * elapsed_s / 3600.0 / 60.0;
    const ReducedSight at_45 = a.reduce(obs, lat, 40.0);
    const double target = testing::hc_cosine_formula(lat, 40.0, at_45.gha_deg, at_45.dec_deg);
    if (target < 15 || target > 75) {
      // None of the stars in that band at this moment: the next second.
      if (++tried == stars) {
        tried = 0;
        t = add_seconds(t, 1.0);
        elapsed_s += 1.0;
      }
      continue;
    }
    tried = 0;
    // Hs from the true altitude: the corrections at 45 degrees first, then
    // two steps of Hs += target - Ho (the refraction's change is small).
    obs.hs_deg = target + 45 - at_45.ho_deg;
    for (int i = 0; i < 2; ++i) obs.hs_deg += target - a.reduce(obs, lat, 40.0).ho_deg;
    std::fprintf(out, "%s,%s,,9,%.6f,20.1,40.1\n", format_utc(t).c_str(), obs.body.c_str(),
                 obs.hs_deg + error_min(random) / 60.0);
    ++written;
    t = add_seconds(t, 1.0);
    elapsed_s += 1.0;
  }
  std::fclose(out);
  return path;
}

}  // namespace orbfix::bench
