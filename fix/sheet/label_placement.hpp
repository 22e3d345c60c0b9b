// Where the plotting sheet writes its point labels (the assumed positions,
// the DR marks with their times): beside the point, in the first of a ring
// of places round it whose box keeps clear of every line drawn and of
// every label already placed, trying wider rings when the nearest is full.
// Boxes are in the page's units (millimetres, y down); a text's box is
// estimated from its length and font size.
//
// The lines and boxes avoided are kept in a grid of cells over the area, so
// a label is checked only against what passes near it; and a sheet holds so
// many labels and no more (label_budget): past it a label is left off and
// counted, for the legend to say so. Placing labels is then linear in what
// is drawn, however many sights the sheet has.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace orbfix {

struct LabelBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, top, right, bottom

  [[nodiscard]] bool overlaps(const LabelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The box of a left-aligned text of `size` whose baseline starts at (x, y):
// each character as wide as in DejaVu Sans or a little wider (the figures
// 0.66 of the size, a blank 0.35), from the ascent 0.78 size above the
// baseline to the descent 0.22 below. Bold is about a tenth wider.
LabelBox text_box(double x, double y, std::string_view text, double size);
// The width of that text, mm: its box's, or in bold up to an eighth more
// (the bold capitals).
double text_width(std::string_view text, double size, bool bold = false);

// The most labels one sheet holds: about one to every 200 mm² of a plot of
// 196 by 170 mm, room for a label's box and the gaps round it.
inline constexpr std::size_t label_budget = 160;

class LabelPlacer {
 public:
  // Labels stay inside `area`; at most `budget` of them.
  explicit LabelPlacer(LabelBox area, std::size_t budget = label_budget);

  // A line a label keeps at least `clearance` from.
  void avoid_line(double x1, double y1, double x2, double y2, double clearance = 0.4);
  // A box a label keeps out of (a mark, a text written elsewhere).
  void avoid_box(const LabelBox& box);

  // Takes one label of the budget for a label placed by the caller (a line
  // of position's own label); false, and the label counted as left off,
  // when the sheet holds no more.
  bool take_label();
  // The labels left off for want of room.
  [[nodiscard]] std::size_t left_off() const { return left_off_; }

  // How many of the lines and boxes avoided come within `half_width` of
  // the segment (a band along it); counted up to `enough` lines at most.
  [[nodiscard]] int band_conflicts(double x1, double y1, double x2, double y2, double half_width,
                                   int enough = std::numeric_limits<int>::max()) const;

  // The baseline start of a text of `size` written near the point (x, y),
  // at least `gap` from it; the chosen box is avoided from then on. When no
  // place is clear, the one crossing the fewest lines and labels. Nothing
  // when the sheet holds no more labels.
  struct Place {
    double x, y;
  };
  std::optional<Place> place(double x, double y, std::string_view text, double size, double gap);
  // Where a box `width` by `height` goes near the point (x, y), its nearest
  // edge at least `gap` from it, as place() chooses, and avoided from then
  // on; for a label the sheet always shows (the fix's), so not counted
  // against the budget. First the eight places round the point of each
  // ring; when none of them is clear, twenty-four directions on finer
  // rings, the box's edge `gap` times the ring from the point.
  LabelBox place_box(double x, double y, double width, double height, double gap);

 private:
  struct Line {
    double x1, y1, x2, y2, clearance;
  };
  struct Cells {
    int i0, j0, i1, j1;
  };
  [[nodiscard]] int conflicts(const LabelBox& b) const;
  [[nodiscard]] Cells cells_over(double x0, double y0, double x1, double y1) const;
  // Calls `line(index)` and `box(index)` once for each line and box kept in
  // the cells `c`.
  template <typename OnLine, typename OnBox>
  void each_near(const Cells& c, OnLine line, OnBox box) const;

  LabelBox area_;
  std::size_t budget_;
  std::size_t left_off_ = 0;
  std::vector<Line> lines_;
  std::vector<LabelBox> boxes_;
  int columns_ = 1, rows_ = 1;
  std::vector<std::vector<std::size_t>> cell_lines_, cell_boxes_;
  // Each item's last query, so one met in several cells is counted once.
  mutable std::vector<unsigned> line_seen_, box_seen_;
  mutable unsigned query_ = 0;
};

}  // namespace orbfix
