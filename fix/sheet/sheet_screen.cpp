#include "fix/sheet/sheet_screen.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/angles.hpp"
#include "common/cp437.hpp"
#include "fix/model/ellipse.hpp"
#include "fix/sheet/sheet_layout.hpp"
#include "fix/sheet/sheet_text.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {
namespace {

// A cell is about twice as high as it is wide (8 x 16 dots).
constexpr double cell_aspect = 2.0;

struct Plot {
  orb::Screen& screen;
  const SheetLayout& layout;
  int top, left, rows, columns;  // the plotting rows, above the margin
  double cells_per_nm;           // across; half as many rows per nm

  // The cell of a sheet point: column and row, from 1. The sheet's
  // centre is the middle of the cell at the rectangle's middle.
  [[nodiscard]] std::pair<int, int> cell(SheetPoint p) const {
    const int c = left + columns / 2 + static_cast<int>(std::floor(p.x * cells_per_nm + 0.5));
    const int r = top + rows / 2 + static_cast<int>(std::floor(-p.y * cells_per_nm / cell_aspect + 0.5));
    return {c, r};
  }
  [[nodiscard]] bool inside(int column, int row) const {
    return column >= left && column < left + columns && row >= top && row < top + rows;
  }
  // Puts a glyph in a cell of the plot; cells beyond it are left alone.
  void put(int column, int row, std::uint8_t ch, std::uint8_t fg, std::uint8_t bg) {
    if (!inside(column, row)) return;
    screen.set_colours({fg, bg});
    screen.locate(row, column);
    screen.put(ch);
  }
  void put(SheetPoint p, std::uint8_t ch, std::uint8_t fg, std::uint8_t bg) {
    const auto [c, r] = cell(p);
    put(c, r, ch, fg, bg);
  }
  // Every cell of the plot a segment crosses, in order from a to b.
  template <class Each>
  void walk(const SheetSegment& s, Each each) const {
    const double length_cells =
        std::hypot((s.b.x - s.a.x) * cells_per_nm, (s.b.y - s.a.y) * cells_per_nm / cell_aspect);
    const int steps = std::max(1, static_cast<int>(std::ceil(length_cells * 4)));
    std::pair<int, int> last{-1, -1};
    int k = 0;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const auto c = cell({s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y)});
      if (c != last && inside(c.first, c.second)) each(c.first, c.second, k++);
      last = c;
    }
  }
};

std::uint8_t line_glyph(const SheetSegment& s) {
  // The direction as the screen shows it: rows are twice as high.
  const double angle = orb::atan2d((s.b.y - s.a.y) / cell_aspect, s.b.x - s.a.x);
  const double a = orb::line_direction(angle);  // 0 horizontal
  if (a < 22.5 || a >= 157.5) return sheet_glyph::horizontal;
  if (a < 67.5) return sheet_glyph::rising;
  if (a < 112.5) return sheet_glyph::vertical;
  return sheet_glyph::falling;
}

void draw_margin(Plot& p, const FixResult& fix, const SheetPalette& pal, int row) {
  // The parts in order of need, each whole or not at all: the scale, the
  // fix with its date and time, the plain fix, the graticule, the marks
  // drawn.
  std::vector<std::string> parts;
  // The longest round length that fits a third of the width.
  double length = 0;
  for (double c : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
    if (c * p.cells_per_nm <= p.columns / 3.0) length = c;
  }
  if (length > 0) {
    const int cells = std::max(1, static_cast<int>(std::lround(length * p.cells_per_nm)) - 1);
    std::string bar = "\xC3";
    bar.append(static_cast<std::size_t>(std::max(0, cells - 1)), '\xC4');
    parts.push_back(bar + "\xB4 " + fixed_text(length, length < 1 ? 1 : 0) + " nm");
  }
  const std::string when = sheet_date_text(fix.fix_utc) + " " + clock_seconds_text(fix.fix_utc);
  parts.push_back(fix.has_fix ? std::string("\x0F ") + (fix.running ? "R FIX " : "FIX ") + when : "no fix " + when);
  // The two-unknown fix beside the one allowing for a common error, named
  // as the printed sheet and the GPX name it.
  if (p.layout.common_error_fix)
    parts.push_back(std::string(1, static_cast<char>(sheet_glyph::common_error_fix)) + " PLAIN FIX");
  parts.push_back("grid " + fixed_text(p.layout.grid_minutes, 0) + "'");
  const auto& sights = p.layout.sights;
  if (std::any_of(sights.begin(), sights.end(), [](const PlottedSight& ps) { return ps.ap_on_sheet; })) {
    parts.push_back("o AP");
  }
  if (!p.layout.marks.empty()) parts.push_back("+ DR");
  std::string text;
  for (const std::string& part : parts) {
    const std::string next = text.empty() ? part : text + "  " + part;
    if (next.size() <= static_cast<std::size_t>(p.columns)) text = next;
  }
  p.screen.set_colours({pal.text, pal.background});
  p.screen.locate(row, p.left);
  for (char c : text) p.screen.put(static_cast<std::uint8_t>(c));
}

}  // namespace

char sight_mark(std::size_t index) {
  return index < 9 ? static_cast<char>('1' + index) : index < 35 ? static_cast<char>('A' + (index - 9)) : '#';
}

void draw_sheet(orb::Screen& screen, const FixResult& fix, ScreenArea area, const SheetPalette& pal) {
  const int top = std::clamp(area.top, 1, orb::screen_rows);
  const int left = std::clamp(area.left, 1, orb::screen_columns);
  const int rows = std::min(area.rows, orb::screen_rows - top + 1);
  const int columns = std::min(area.columns, orb::screen_columns - left + 1);
  if (rows < 4 || columns < 20) return;
  const orb::Colours saved_colours = screen.colours();
  const int saved_row = screen.row();
  const int saved_column = screen.column();

  const int plot_rows = rows - 1;
  const SheetLayout layout = lay_out_sheet(fix, columns / (cell_aspect * plot_rows));
  Plot p{screen, layout, top, left, plot_rows, columns, columns / (2 * layout.half_width_nm)};
  const std::uint8_t bg = pal.background;
  screen.set_colours({pal.text, bg});
  for (int r = top; r < top + rows; ++r) {
    screen.locate(r, left);
    for (int c = 0; c < columns; ++c) screen.put(' ');
  }

  if (!layout.plottable) {
    const std::string notice = std::string(no_sheet_notice).substr(0, static_cast<std::size_t>(columns));
    screen.locate(top + plot_rows / 2, left + (columns - static_cast<int>(notice.size())) / 2);
    screen.put_text(notice);
    screen.set_colours(saved_colours);
    screen.locate(saved_row, saved_column);
    return;
  }
  const SheetProjection& pr = layout.projection;
  for (double lat : layout.parallels) {
    for (double lon : layout.meridians) p.put(pr.to_sheet(lat, lon), sheet_glyph::grid, pal.grid, bg);
  }
  for (const SheetSegment& s : layout.track) {
    p.walk(s, [&](int c, int r, int) { p.put(c, r, sheet_glyph::track, pal.track, bg); });
  }
  for (const TrackMark& m : layout.marks) p.put(m.at, sheet_glyph::track_mark, pal.track, bg);
  if (layout.current) {
    p.walk(*layout.current, [&](int c, int r, int) { p.put(c, r, sheet_glyph::current, pal.track, bg); });
  }
  if (layout.fix && fix.ellipse95) {
    const Ellipse& e = *fix.ellipse95;
    if (e.major_nm * p.cells_per_nm > 1.5) {
      for (const NorthEast& q : ellipse_outline(e, 96, false)) {
        p.put({layout.fix->x + q.east, layout.fix->y + q.north}, sheet_glyph::ellipse, pal.ellipse, bg);
      }
    }
  }
  for (const PlottedSight& ps : layout.sights) {
    const SightResult& s = fix.sights[ps.index];
    if (!ps.lop) continue;
    const std::uint8_t glyph = s.used ? line_glyph(*ps.lop) : sheet_glyph::left_out;
    const std::uint8_t fg = !s.used ? pal.left_out : s.advanced ? pal.advanced : pal.line;
    p.walk(*ps.lop, [&](int c, int r, int k) {
      if (k == 0) {
        p.put(c, r, static_cast<std::uint8_t>(sight_mark(ps.index)), bg, fg);
      } else if (!s.advanced || (k / 2) % 2 == 0) {
        p.put(c, r, glyph, fg, bg);
      }
    });
  }
  for (const PlottedSight& ps : layout.sights) {
    if (ps.ap_on_sheet) p.put(ps.ap, sheet_glyph::ap, pal.ap, bg);
  }
  if (layout.second_intersection) p.put(*layout.second_intersection, sheet_glyph::second, pal.ellipse, bg);
  if (layout.common_error_fix) p.put(*layout.common_error_fix, sheet_glyph::common_error_fix, pal.ellipse, bg);
  if (layout.fix) p.put(*layout.fix, sheet_glyph::fix, pal.fix, bg);
  p.put(left + columns - 1, top, 'N', pal.text, bg);
  p.put(left + columns - 1, top + 1, static_cast<std::uint8_t>(orb::cp437::arrow_up), pal.text, bg);
  draw_margin(p, fix, pal, top + rows - 1);

  screen.set_colours(saved_colours);
  screen.locate(saved_row, saved_column);
}

}  // namespace orbfix
