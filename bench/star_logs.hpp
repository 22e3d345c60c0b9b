// Sight logs the benchmarks read: distinct star sights built backwards
// from one position, written to a temporary file.
#pragma once

#include <cstddef>
#include <string>

namespace orbfix::bench {

// A file name in the temporary directory, unique to this process and `tag`.
std::string temp_log(const std::string& tag);

// `count` sights of the stars between 15 and 75 degrees high from 20 N
// 40 W from 04:00 on 1991-06-15 (the ship making `north_kn` due north),
// one a second, the stars taken in turn (those out of the band passed
// over), each Hs the one the series almanac reduces to the true altitude
// (the corrections at 45 degrees, then two steps of Hs += target - Ho)
// plus a normal error of 1' (seeded). The file's path.
std::string distinct_star_log(std::size_t count, double north_kn = 0);

}  // namespace orbfix::bench
