// Sights and sight logs the benchmarks read, built backwards from a known
// position with the almanac's own reduction: single sights, rounds of
// stars well spread in azimuth, and logs of distinct star sights written
// to a temporary file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix::bench {

// The Hs that `a` reduces to the altitude of `obs`'s body seen from `at`:
// Hc on the sphere from the almanac's own place, then Hs += Hc - Ho four
// times from Hs = Hc (the corrections change by far less than Hs does).
double hs_seen_from(const Almanac& a, Observation obs, const Position& at);

// A sight of `body` (`limb` for the Sun and the Moon, else 0) at `utc`,
// seen from `at` with a height of eye of 9 ft, logged as line `line` with
// the DR `dr`.
LoggedSight sight_seen(const Almanac& a, int line, const std::string& body, char limb, const UtcTime& utc,
                       const Position& at, const Position& dr);

// Up to `count` stars between 15 and 75 degrees high from `at` at `t`, at
// least 40 degrees apart in azimuth, one a minute from `t` on, logged from
// line 2 with the DR `dr`.
std::vector<LoggedSight> stars_seen(const Almanac& a, UtcTime t, const Position& at, const Position& dr,
                                    std::size_t count);

// A file name in the temporary directory, unique to this process and `tag`.
std::string temp_log(const std::string& tag);

// `count` sights of the stars between 15 and 75 degrees high from 20 N
// 40 W from 04:00 on 1991-06-15 (the ship making `north_kn` due north),
// one a second, the stars taken in turn (those out of the band passed
// over, the next second taken when none is in it), each Hs the one the
// series almanac reduces to the true altitude (hs_seen_from) plus a normal
// error of 1' (seeded). The file's path.
std::string distinct_star_log(std::size_t count, double north_kn = 0);

}  // namespace orbfix::bench
