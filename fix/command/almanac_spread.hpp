// The daily pages as the printed almanac lays them, three days to a
// spread of two A4 pages of text lines and rules (a monospaced face):
// - the left page: for each hour of the three days the GHA of Aries and
//   the GHA and Dec of Venus, Mars, Jupiter and Saturn, and the stars' SHA
//   and Dec of the middle day;
// - the right page: for each hour the GHA and Dec of the Sun and the GHA,
//   Dec and HP of the Moon; the twilight, sunrise and sunset of the middle
//   day and the moonrise and moonset of each day at the page's latitudes;
//   each day's equation of time, the Sun's meridian passage and the Moon's
//   meridian passage, age and illuminated fraction.
// Each page is the A4 page in millimetres (210 x 297), the baselines and
// rules placed from its top left.
#pragma once

#include <string>
#include <vector>

#include "fix/days_work/almanac_page.hpp"
#include "fix/sheet/pdf_document.hpp"

namespace orbfix {

// The two pages of the spread of `days` (one to three consecutive pages,
// the twilight table at the same latitudes).
std::vector<TextPage> almanac_spread(const std::vector<PageData>& days);

// The face, its size and the rules' width the pages are drawn with.
TextStyle almanac_page_style();

}  // namespace orbfix
