// The star finder's disc (fix/command/sky_disc.hpp) in the code page's
// characters, for the screen: rows of exactly `columns` characters, the
// disc on the left (a cell taken as twice as high as it is wide), its key
// on the right.
//   horizon        '·' round it, N E S W at the rim, true azimuth figures
//                  every 30 degrees outside it where the rows allow
//   altitude rings '.' at 30 and 60 degrees
//   zenith         '+'
//   star           '*' brighter than magnitude 1, '+' to 2, '·' fainter
//   planet         'V' 'M' 'J' 'S'
//   Moon           'O' more than half lit, ')' or '(' less, by its lit side
//   Sun            '☼' on the rim at its bearing when below the horizon
//   best bodies    the letters A, B, ... in place of their marks; the key
//                  names each with its Hc, Zn and the sets it is in
#pragma once

#include <string>
#include <vector>

#include "fix/days_work/sight_planner.hpp"

namespace orbfix {

// At least 16 rows and 60 columns.
std::vector<std::string> sky_disc_rows(const PlanData& plan, int rows, int columns);

}  // namespace orbfix
