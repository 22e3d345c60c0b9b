// The plotting sheet's legend as data, for the drawing to place: the fix
// with its date and time, the fix's summary (the words the report and the
// F screen print), the table of sights, the notes on what the sheet left
// off, the key (a sample of each kind of mark drawn) and the warnings.
// Every text is set inside the legend's area: a row too long for it is
// broken at a blank (or after a comma in a list) onto the next rows with
// a hanging indent; the table's columns are described once and sized from
// their widest cells. Widths are text_box's estimates (label_placement.hpp),
// a little over the font's.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fix/model/fix_result.hpp"
#include "fix/model/fix_summary.hpp"
#include "fix/sheet/sheet_layout.hpp"

namespace orbfix {

enum class LegendTone { ink, red, grey };

// The kinds of mark the key shows a sample of.
enum class LegendMark { line_of_position, advanced_line, left_out, azimuth, dr_track, dr, ellipse };

// A text where it stands on the page, millimetres: its baseline's start
// (its end when right_aligned).
struct LegendText {
  std::string text;
  double x = 0, y = 0;
  double size = 2.6;
  LegendTone tone = LegendTone::ink;
  bool bold = false;
  bool right_aligned = false;
};

// A key's sample, 9 mm long from x, its middle line at y, drawn before
// the text of its words (`label`, an index into SheetLegend::texts).
struct LegendKey {
  LegendMark mark;
  double x = 0, y = 0;
  std::size_t label = 0;
};

struct SheetLegend {
  std::vector<LegendText> texts;
  std::vector<LegendKey> keys;
};

// One column of the table of sights: its title, the least width it takes
// (mm, its gap to the next column included) and how its cells stand in it.
// The column that gives way is narrowed, its cells cut to whole characters,
// when the table would be wider than the legend.
struct LegendColumn {
  enum class Align { left, right };
  std::string title;
  double least_width = 0;
  Align align = Align::left;
  bool gives_way = false;
};

// The table of sights in log order: the number, the body (16 characters at
// most), the time to the second, the Zn, the intercept from the AP and the
// residual (signed alike, "+0.0"; "out" for a sight left out).
struct LegendTable {
  std::vector<LegendColumn> columns;
  std::vector<std::vector<std::string>> rows;
  std::vector<LegendTone> tones;  // one a row: grey for a sight left out
};
LegendTable legend_sights(const FixResult& fix);

// What the sheet drew, which the legend names: the kinds of mark, the
// labels left off for want of room and the lines drawn from the fix.
struct LegendDrawn {
  std::vector<LegendMark> marks;
  std::size_t labels_left_off = 0;
  std::vector<std::size_t> from_fix;  // sight numbers, 1-based
};
LegendDrawn legend_drawn(const SheetLayout& layout, const FixResult& fix, std::size_t labels_left_off);

// The legend's area on the page, millimetres: the first baseline at top,
// no text past right or below bottom.
struct LegendArea {
  double left, top, right, bottom;
};

SheetLegend sheet_legend(const FixResult& fix, const FixSummary& summary, const LegendTable& sights,
                         const LegendDrawn& drawn, LegendArea area);

}  // namespace orbfix
