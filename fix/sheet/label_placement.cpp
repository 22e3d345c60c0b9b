#include "fix/sheet/label_placement.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "fix/sheet/sheet_layout.hpp"

namespace orbfix {
namespace {

// The side of the grid's cells, mm.
constexpr double cell_mm = 6.0;
constexpr double ascent_em = 0.78;
constexpr double descent_em = 0.22;

// A character's advance in ems, a little over DejaVu Sans's (the first
// face the drawings name, and the widest of them): its classes of width,
// each the widest of its members rounded up. `c` is the character's first
// byte, `next` the one after it.
double advance_em(unsigned char c, unsigned char next) {
  const auto in = [c](std::string_view set) { return set.find(static_cast<char>(c)) != std::string_view::npos; };
  if (c >= 0x80) return c == 0xC2 && next == 0xB0 ? 0.52 : 0.8;  // the degree sign; any other letter
  if (in("'ijlIJ")) return 0.3;
  if (in(" .,:;|/")) return 0.35;
  if (in("ft-()[]!r")) return 0.42;
  if (in("\"*")) return 0.52;
  if (in("szcLFkvxyP")) return 0.62;
  if (in("AVBRXZCK")) return 0.71;
  if (in("UHNDGOQw+")) return 0.8;
  if (in("MmW%")) return 1.0;
  return 0.66;  // the figures, the other capitals and small letters
}

// The width of a UTF-8 text in ems: its characters' advances (the bytes
// that continue a sequence add nothing).
double width_em(std::string_view text) {
  double w = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;
    w += advance_em(c, i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0);
  }
  return w;
}

// Distance from a point to a segment.
double point_segment(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double d2 = dx * dx + dy * dy;
  const double t = d2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / d2, 0.0, 1.0) : 0.0;
  return std::hypot(px - x1 - t * dx, py - y1 - t * dy);
}

// Whether two segments cross (their ends on opposite sides of each other).
bool cross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  auto side = [](double x1, double y1, double x2, double y2, double x, double y) {
    return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
  };
  return side(ax, ay, bx, by, cx, cy) * side(ax, ay, bx, by, dx, dy) < 0 &&
         side(cx, cy, dx, dy, ax, ay) * side(cx, cy, dx, dy, bx, by) < 0;
}

}  // namespace

LabelBox text_box(double x, double y, std::string_view text, double size) {
  return {x, y - ascent_em * size, x + width_em(text) * size, y + descent_em * size};
}

double text_width(std::string_view text, double size, bool bold) { return width_em(text) * size * (bold ? 1.13 : 1.0); }

LabelPlacer::LabelPlacer(LabelBox area, std::size_t budget) : area_(area), budget_(budget) {
  columns_ = std::max(1, static_cast<int>(std::ceil((area.x1 - area.x0) / cell_mm)));
  rows_ = std::max(1, static_cast<int>(std::ceil((area.y1 - area.y0) / cell_mm)));
  cell_lines_.resize(static_cast<std::size_t>(columns_ * rows_));
  cell_boxes_.resize(cell_lines_.size());
}

LabelPlacer::Cells LabelPlacer::cells_over(double x0, double y0, double x1, double y1) const {
  // Labels stay inside the area: what lies beyond it counts in its edge cells.
  const auto column = [&](double x) {
    return std::clamp(static_cast<int>(std::floor((x - area_.x0) / cell_mm)), 0, columns_ - 1);
  };
  const auto row = [&](double y) {
    return std::clamp(static_cast<int>(std::floor((y - area_.y0) / cell_mm)), 0, rows_ - 1);
  };
  return {column(x0), row(y0), column(x1), row(y1)};
}

template <typename OnLine, typename OnBox>
void LabelPlacer::each_near(const Cells& c, OnLine line, OnBox box) const {
  if (++query_ == 0) {
    std::fill(line_seen_.begin(), line_seen_.end(), 0u);
    std::fill(box_seen_.begin(), box_seen_.end(), 0u);
    query_ = 1;
  }
  for (int j = c.j0; j <= c.j1; ++j) {
    for (int i = c.i0; i <= c.i1; ++i) {
      const auto cell = static_cast<std::size_t>(j * columns_ + i);
      for (const std::size_t k : cell_lines_[cell]) {
        if (line_seen_[k] == query_) continue;
        line_seen_[k] = query_;
        line(k);
      }
      for (const std::size_t k : cell_boxes_[cell]) {
        if (box_seen_[k] == query_) continue;
        box_seen_[k] = query_;
        box(k);
      }
    }
  }
}

void LabelPlacer::avoid_line(double x1, double y1, double x2, double y2, double clearance) {
  const std::size_t k = lines_.size();
  lines_.push_back({x1, y1, x2, y2, clearance});
  line_seen_.push_back(0);
  // The cells the line, widened by its clearance, passes through: column
  // by column, the rows its stretch over that column spans (a few more at
  // most, never the whole of its bounding box).
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const auto y_at = [&](double x) { return x2 == x1 ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
  const Cells c = cells_over(left - clearance, 0, right + clearance, 0);
  for (int i = c.i0; i <= c.i1; ++i) {
    const double lo = std::clamp(area_.x0 + i * cell_mm - clearance, left, right);
    const double hi = std::clamp(area_.x0 + (i + 1) * cell_mm + clearance, left, right);
    const double ya = x2 == x1 ? std::min(y1, y2) : std::min(y_at(lo), y_at(hi));
    const double yb = x2 == x1 ? std::max(y1, y2) : std::max(y_at(lo), y_at(hi));
    const Cells rows = cells_over(0, ya - clearance, 0, yb + clearance);
    for (int j = rows.j0; j <= rows.j1; ++j) cell_lines_[static_cast<std::size_t>(j * columns_ + i)].push_back(k);
  }
}

void LabelPlacer::avoid_box(const LabelBox& box) {
  const std::size_t k = boxes_.size();
  boxes_.push_back(box);
  box_seen_.push_back(0);
  const Cells c = cells_over(box.x0, box.y0, box.x1, box.y1);
  for (int j = c.j0; j <= c.j1; ++j) {
    for (int i = c.i0; i <= c.i1; ++i) cell_boxes_[static_cast<std::size_t>(j * columns_ + i)].push_back(k);
  }
}

bool LabelPlacer::take_label() {
  if (budget_ == 0) {
    ++left_off_;
    return false;
  }
  --budget_;
  return true;
}

int LabelPlacer::conflicts(const LabelBox& b) const {
  int n = 0;
  const double cx = (b.x0 + b.x1) / 2;
  const double cy = (b.y0 + b.y1) / 2;
  each_near(
      cells_over(b.x0, b.y0, b.x1, b.y1),
      [&](std::size_t k) {
        // The segment against the box widened by the clearance, in the
        // box's own centred frame.
        const Line& l = lines_[k];
        n += clip_segment({{l.x1 - cx, l.y1 - cy}, {l.x2 - cx, l.y2 - cy}}, (b.x1 - b.x0) / 2 + l.clearance,
                          (b.y1 - b.y0) / 2 + l.clearance)
                 .has_value();
      },
      [&](std::size_t k) { n += b.overlaps(boxes_[k]); });
  return n;
}

int LabelPlacer::band_conflicts(double x1, double y1, double x2, double y2, double half_width, int enough) const {
  int n = 0;
  const double bx0 = std::min(x1, x2), bx1 = std::max(x1, x2), by0 = std::min(y1, y2), by1 = std::max(y1, y2);
  const Cells c = cells_over(std::min(x1, x2) - half_width, std::min(y1, y2) - half_width,
                             std::max(x1, x2) + half_width, std::max(y1, y2) + half_width);
  each_near(
      c,
      [&](std::size_t k) {
        const Line& l = lines_[k];
        const double reach = half_width + l.clearance;
        // Counted no further than `enough`; and a line whose box is beyond
        // reach is passed over before any distance is worked.
        if (n >= enough || std::min(l.x1, l.x2) > bx1 + reach || std::max(l.x1, l.x2) < bx0 - reach ||
            std::min(l.y1, l.y2) > by1 + reach || std::max(l.y1, l.y2) < by0 - reach) {
          return;
        }
        n += cross(x1, y1, x2, y2, l.x1, l.y1, l.x2, l.y2) || point_segment(x1, y1, l.x1, l.y1, l.x2, l.y2) < reach ||
             point_segment(x2, y2, l.x1, l.y1, l.x2, l.y2) < reach ||
             point_segment(l.x1, l.y1, x1, y1, x2, y2) < reach || point_segment(l.x2, l.y2, x1, y1, x2, y2) < reach;
      },
      [&](std::size_t k) {
        const LabelBox& b = boxes_[k];
        const double cx = (b.x0 + b.x1) / 2;
        const double cy = (b.y0 + b.y1) / 2;
        n += clip_segment({{x1 - cx, y1 - cy}, {x2 - cx, y2 - cy}}, (b.x1 - b.x0) / 2 + half_width,
                          (b.y1 - b.y0) / 2 + half_width)
                 .has_value();
      });
  return n;
}

std::optional<LabelPlacer::Place> LabelPlacer::place(double x, double y, std::string_view text, double size,
                                                     double gap) {
  if (!take_label()) return std::nullopt;
  const LabelBox at_origin = text_box(0, 0, text, size);
  const LabelBox b = place_box(x, y, at_origin.x1 - at_origin.x0, at_origin.y1 - at_origin.y0, gap);
  return Place{b.x0, b.y1 - descent_em * size};
}

LabelBox LabelPlacer::place_box(double x, double y, double w, double h, double gap) {
  LabelBox best{};
  int fewest = std::numeric_limits<int>::max();
  // Whether `b` is the best so far; true once a clear place is found.
  const auto consider = [&](const LabelBox& b) {
    if (b.x0 < area_.x0 || b.x1 > area_.x1 || b.y0 < area_.y0 || b.y1 > area_.y1) return false;
    const int n = conflicts(b);
    if (n < fewest) {
      fewest = n;
      best = b;
    }
    return n == 0;
  };
  const auto found = [&] {
    // Round the point: right, above right, above, above left, left, below
    // left, below, below right; each ring farther out.
    const double dirs[8][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const double ring : {1.0, 2.0, 3.5, 5.5, 8.0}) {
      for (const auto& d : dirs) {
        const double g = gap * ring;
        // The box's nearest edge `g` from the point, centred on the point
        // across the direction it stands in.
        const double left = d[0] > 0 ? x + g : d[0] < 0 ? x - g - w : x - w / 2;
        const double top = d[1] > 0 ? y + g : d[1] < 0 ? y - g - h : y - h / 2;
        if (consider({left, top, left + w, top + h})) return true;
      }
    }
    // Between the lines that meet at the point (the fix's), a clear place
    // may lie in a direction of its own: the box's centre along it, as far
    // out as puts the box's nearest side `g` from the point.
    constexpr int directions = 24;
    for (const double ring : {1.0, 1.5, 2.0, 2.75, 3.5, 4.5, 5.5, 6.75, 8.0}) {
      for (int k = 0; k < directions; ++k) {
        const double a = 2 * std::numbers::pi * k / directions;
        const double ux = std::cos(a), uy = std::sin(a);
        const double reach = gap * ring + w / 2 * std::fabs(ux) + h / 2 * std::fabs(uy);
        const double cx = x + reach * ux, cy = y + reach * uy;
        if (consider({cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2})) return true;
      }
    }
    return false;
  };
  if (!found() && fewest == std::numeric_limits<int>::max()) {
    // Nowhere inside the area: beside the point, as it comes.
    best = {x + gap, y - h / 2, x + gap + w, y + h / 2};
  }
  avoid_box(best);
  return best;
}

}  // namespace orbfix
