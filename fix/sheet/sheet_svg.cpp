#include "fix/sheet/sheet_svg.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/angles.hpp"
#include "common/utf8_text.hpp"
#include "fix/model/ellipse.hpp"
#include "fix/model/fix_summary.hpp"
#include "fix/sheet/label_placement.hpp"
#include "fix/sheet/sheet_layout.hpp"
#include "fix/sheet/sheet_legend.hpp"
#include "fix/sheet/sheet_text.hpp"
#include "fix/sheet/svg_elements.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {
namespace {

// The page and its parts, millimetres.
constexpr double page_width = 297;
constexpr double page_height = 210;
constexpr double plot_left = 24;
constexpr double plot_top = 18;
constexpr double plot_width = 196;
constexpr double plot_height = 170;
constexpr double legend_left = 228;
constexpr double legend_right = 294;  // the page edge less a margin

using namespace svg_palette;
const std::string degree = "\xC2\xB0";

// A true direction in three figures, "077°"; never 360.
std::string three_figures(double deg) { return azimuth_text(deg, 0, degree); }

// Sizes of the point labels and the lines' labels, millimetres.
constexpr double point_label_size = 2.2;
constexpr double lop_label_size = 2.4;
constexpr double label_gap = 1.4;

// Where a line's label starts (page mm) and its angle on the page,
// degrees clockwise from the x axis: along the line, read left to right,
// over it or (`below`) under it, `off` mm farther from it than the nearest.
struct LopLabel {
  double x, y, angle;
  bool below = false;
  double off = 0;
  bool shown = false;  // false: left off, the sheet holding no more labels
};

// How far a line's label's baseline stands from its line, mm: over it, or
// under it with the capitals' height clear.
constexpr double lop_label_shift(const LopLabel& at) {
  return at.below ? -(0.9 + at.off + 0.78 * lop_label_size) : 0.9 + at.off;
}

struct Page {
  const SheetLayout& layout;
  double mm_per_nm;
  std::string svg;
  std::vector<LopLabel> lop_labels;  // by place in layout.sights
  LabelPlacer labels;                // inside the plot
  // The white ground of the fix's two labels, and the boxes of the other
  // marks' labels, placed before the lines' labels and the points'.
  LabelBox fix_label{};
  LabelBox plain_fix_label{}, second_label{}, current_label{};

  double px(double x) const { return plot_left + plot_width / 2 + x * mm_per_nm; }
  double py(double y) const { return plot_top + plot_height / 2 - y * mm_per_nm; }

  void line(double x1, double y1, double x2, double y2, std::string_view stroke, double width,
            const std::string& attrs = {}) {
    svg += svg_line(x1, y1, x2, y2, stroke, width, attrs);
  }
  void sheet_line(const SheetSegment& s, std::string_view stroke, double width, const std::string& attrs = {}) {
    line(px(s.a.x), py(s.a.y), px(s.b.x), py(s.b.y), stroke, width, attrs);
  }
  void text(double x, double y, std::string_view content, double size, std::string_view fill,
            const std::string& attrs = {}) {
    svg += svg_text(x, y, content, size, fill, attrs);
  }
};

// The fix's two labels: its name and time in bold over its position, on a
// white ground of fix_label_height mm, the texts fix_label_inset mm in.
std::string fix_title_text(const FixResult& fix) {
  return std::string(fix.running ? "R FIX " : "FIX ") + clock_seconds_text(fix.fix_utc);
}
std::string fix_position_text(const FixResult& fix) {
  return latitude_text(fix.lat_n, degree) + " " + longitude_text(fix.lon_w, degree);
}
constexpr double fix_title_size = 3.0;
constexpr double fix_label_height = 7.2;
constexpr double fix_label_inset = 0.4;
// The ground's width: the wider text (bold capitals are up to an eighth
// wider) and the insets.
double fix_label_width(const FixResult& fix) {
  return std::max(text_width(fix_title_text(fix), fix_title_size, true),
                  text_width(fix_position_text(fix), lop_label_size)) +
         2 * fix_label_inset;
}

// The other marks' labels.
constexpr double mark_label_size = 2.2;
constexpr const char* plain_fix_label_text = "PLAIN FIX";
constexpr const char* second_label_text = "other intersection";
std::string current_label_text(const Current& c) {
  return "current " + three_figures(c.set_deg) + " " + fixed_text(c.drift_kn, 1) + " kn";
}
// A text's baseline start in its placed box.
double baseline_in(const LabelBox& b, double size) { return b.y1 - 0.22 * size; }

// The outline of the 95 % ellipse on the page, as a closed polygon.
std::vector<std::pair<double, double>> ellipse_on_page(const Page& p, const Ellipse& e, double x, double y) {
  std::vector<std::pair<double, double>> out;
  for (const NorthEast& q : ellipse_outline(e, 72, true))
    out.emplace_back(x + q.east * p.mm_per_nm, y - q.north * p.mm_per_nm);
  return out;
}

// A box of a text of `size` placed near a point, `gap` from it.
LabelBox place_text(Page& p, double x, double y, std::string_view text, double size, double gap) {
  const LabelBox b = text_box(0, 0, text, size);
  return p.labels.place_box(x, y, b.x1 - b.x0, b.y1 - b.y0, gap);
}

std::string sight_label(const SightResult& s) {
  std::string label = s.body + " " + clock_seconds_text(s.utc);
  if (s.advanced) label += " adv. " + fixed_text(s.run_nm, 1) + " nm";
  if (!s.used) label += " (left out)";
  return label;
}

// The label's start a share `t` along the line.
LopLabel lop_label_at(const Page& p, const PlottedSight& ps, double t, bool below, double off = 0) {
  SheetPoint a = ps.lop->a;
  SheetPoint b = ps.lop->b;
  if (b.x < a.x) std::swap(a, b);
  return {p.px(a.x + t * (b.x - a.x)), p.py(a.y + t * (b.y - a.y)), -orb::atan2d(b.y - a.y, b.x - a.x), below, off};
}

// The band a line's label covers over its line: its baseline lifted as
// drawn, and half its height.
struct Band {
  double x1, y1, x2, y2, half_width;
};
Band lop_label_band(const LopLabel& at, double length) {
  const double a = at.angle * orb::degree;
  const double lift = lop_label_shift(at) + 0.35 * lop_label_size;
  const double ox = lift * std::sin(a), oy = -lift * std::cos(a);
  return {at.x + ox, at.y + oy, at.x + ox + length * std::cos(a), at.y + oy + length * std::sin(a),
          0.4 * lop_label_size};
}

// Everything drawn that a label must keep clear of: the lines of
// position, the azimuths, the DR track and its marks, the APs, the plain
// fix, the other intersection, the current's arrow, the north arrow and
// the fix's ring and ellipse.
void keep_clear_of_marks(Page& p, const FixResult& fix) {
  const SheetLayout& l = p.layout;
  LabelPlacer& lp = p.labels;
  auto segment = [&](const SheetSegment& s, double clearance) {
    lp.avoid_line(p.px(s.a.x), p.py(s.a.y), p.px(s.b.x), p.py(s.b.y), clearance);
  };
  auto point = [&](SheetPoint at, double r) {
    const double x = p.px(at.x), y = p.py(at.y);
    lp.avoid_box({x - r, y - r, x + r, y + r});
  };
  for (const SheetSegment& s : l.track) segment(s, 0.4);
  for (const TrackMark& m : l.marks) point(m.at, 2.0);
  for (const PlottedSight& ps : l.sights) {
    if (ps.ap_on_sheet) point(ps.ap, 1.2);
    if (ps.azimuth) segment(*ps.azimuth, 0.5);
    if (ps.lop) segment(*ps.lop, 0.5);
  }
  if (l.second_intersection) point(*l.second_intersection, 2.0);
  if (l.common_error_fix) point(*l.common_error_fix, 1.8);
  if (l.current && fix.current) segment(*l.current, 0.4);
  const double nx = plot_left + plot_width - 9, ny = plot_top + 5;
  lp.avoid_box({nx - 4, ny - 1, nx + 4, ny + 15});
  if (!l.fix) return;
  point(*l.fix, 3.0);  // the ring of 2.6 mm and its stroke
  if (!fix.ellipse95) return;
  const auto outline = ellipse_on_page(p, *fix.ellipse95, p.px(l.fix->x), p.py(l.fix->y));
  for (std::size_t k = 1; k < outline.size(); ++k) {
    lp.avoid_line(outline[k - 1].first, outline[k - 1].second, outline[k].first, outline[k].second, 0.4);
  }
}

// The point labels: the fix's first, clear of the lines that meet there;
// then the plain fix's, the other intersection's and the current's.
void place_point_labels(Page& p, const FixResult& fix) {
  const SheetLayout& l = p.layout;
  if (l.fix) {
    p.fix_label = p.labels.place_box(p.px(l.fix->x), p.py(l.fix->y), fix_label_width(fix), fix_label_height, 3.2);
  }
  if (l.common_error_fix) {
    p.plain_fix_label = place_text(p, p.px(l.common_error_fix->x), p.py(l.common_error_fix->y), plain_fix_label_text,
                                   mark_label_size, 2.2);
  }
  if (l.second_intersection) {
    p.second_label = place_text(p, p.px(l.second_intersection->x), p.py(l.second_intersection->y), second_label_text,
                                mark_label_size, 2.2);
  }
  if (l.current && fix.current) {
    // By the arrow's middle: its tail is the DR's, crowded with the APs.
    p.current_label =
        place_text(p, p.px((l.current->a.x + l.current->b.x) / 2), p.py((l.current->a.y + l.current->b.y) / 2),
                   current_label_text(*fix.current), mark_label_size, 1.2);
  }
}

// Whether a label's band runs over the plot's edge, which clips it.
bool band_off_plot(const Band& b) {
  const double reach = b.half_width + 0.5;
  return std::min(b.x1, b.x2) < plot_left + reach || std::max(b.x1, b.x2) > plot_left + plot_width - reach ||
         std::min(b.y1, b.y2) < plot_top + reach || std::max(b.y1, b.y2) > plot_top + plot_height - reach;
}

// A line's label `length` mm long: near one end of it over the line,
// staggered by the sight's number; where that is crossed, the first clear
// place along the line, over or under it; where none is, the same a little
// farther off the line (the least crossed when none is clear).
LopLabel lop_label_for(const Page& p, const PlottedSight& ps, double length) {
  const double first = 0.04 + 0.07 * static_cast<double>(ps.index % 3);
  std::vector<double> shares{first};
  for (double t = 0.02; t < 0.95; t += 0.04) shares.push_back(t);
  LopLabel chosen = lop_label_at(p, ps, first, false);
  int fewest = -1;
  for (const auto& [below, off] : {std::pair{false, 0.0}, std::pair{true, 0.0}, std::pair{false, 1.6},
                                   std::pair{true, 1.6}, std::pair{false, 3.2}, std::pair{true, 3.2}}) {
    for (const double t : shares) {
      const LopLabel at = lop_label_at(p, ps, t, below, off);
      const Band b = lop_label_band(at, length);
      if (band_off_plot(b)) continue;  // whole inside the plot
      const int n = p.labels.band_conflicts(b.x1, b.y1, b.x2, b.y2, b.half_width,
                                            fewest < 0 ? std::numeric_limits<int>::max() : fewest);
      if (fewest < 0 || n < fewest) {
        fewest = n;
        chosen = at;
      }
      if (n == 0) break;
    }
    if (fewest == 0) break;
  }
  chosen.shown = true;
  return chosen;
}

// Everything drawn that a point label must keep clear of, then the point
// labels, then each line's label, which the labels placed after it keep
// clear of in turn.
void mark_drawn_for_labels(Page& p, const FixResult& fix) {
  keep_clear_of_marks(p, fix);
  place_point_labels(p, fix);
  const std::vector<PlottedSight>& sights = p.layout.sights;
  p.lop_labels.assign(sights.size(), LopLabel{});
  for (std::size_t k = 0; k < sights.size(); ++k) {
    const PlottedSight& ps = sights[k];
    if (!ps.lop || !p.labels.take_label()) continue;
    const double length = text_box(0, 0, sight_label(fix.sights[ps.index]), lop_label_size).x1;
    p.lop_labels[k] = lop_label_for(p, ps, length);
    const Band b = lop_label_band(p.lop_labels[k], length);
    p.labels.avoid_line(b.x1, b.y1, b.x2, b.y2, b.half_width);
  }
}

void draw_grid(Page& p) {
  const SheetLayout& l = p.layout;
  const SheetProjection& pr = l.projection;
  const bool whole = l.grid_minutes >= 1;
  p.svg += "<g id=\"grid\">\n";
  for (double lat : l.parallels) {
    const double y = p.py(pr.to_sheet(lat, pr.centre_lon_w()).y);
    p.svg += "<g class=\"grid lat\">\n";
    p.line(plot_left, y, plot_left + plot_width, y, grid_blue, 0.2);
    p.text(plot_left - 1.5, y + 1, latitude_text(lat, degree, whole), 2.6, blue, " text-anchor=\"end\"");
    p.svg += "</g>\n";
  }
  for (double lon : l.meridians) {
    const double x = p.px(pr.to_sheet(pr.centre_lat_n(), lon).x);
    p.svg += "<g class=\"grid lon\">\n";
    p.line(x, plot_top, x, plot_top + plot_height, grid_blue, 0.2);
    p.text(x, plot_top + plot_height + 4, longitude_text(lon, degree, whole), 2.6, blue, " text-anchor=\"middle\"");
    p.svg += "</g>\n";
  }
  p.svg += "</g>\n";
}

// The DR marks' labels, by place in the layout's marks: marks on one spot
// (a DR that stood still) share one label, with the first and last times,
// given to the first of them; the others' are empty.
std::vector<std::string> dr_mark_labels(const Page& p, const FixResult& fix) {
  const std::vector<TrackMark>& marks = p.layout.marks;
  auto same_spot = [&](std::size_t i, std::size_t j) {
    return std::hypot(marks[j].at.x - marks[i].at.x, marks[j].at.y - marks[i].at.y) * p.mm_per_nm < 3;
  };
  std::vector<std::string> labels(marks.size());
  for (std::size_t k = 0; k < marks.size(); ++k) {
    if (k > 0 && same_spot(k, k - 1)) continue;
    std::size_t last = k;
    while (last + 1 < marks.size() && same_spot(k, last + 1)) ++last;
    labels[k] = "DR " + clock_seconds_text(fix.sights[marks[k].index].utc);
    if (last != k) labels[k] += "-" + clock_seconds_text(fix.sights[marks[last].index].utc);
  }
  return labels;
}

// A DR mark: a short stroke across the track, or a ring where it has none.
void write_track_mark(Page& p, const TrackMark& m, double x, double y) {
  if (m.track_deg) {
    const double a = (*m.track_deg + 90) * orb::degree;
    const double dx = 1.8 * std::sin(a);
    const double dy = -1.8 * std::cos(a);
    p.line(x - dx, y - dy, x + dx, y + dy, ink, 0.35);
    return;
  }
  p.svg += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"1.2\" fill=\"none\" stroke=\"" + std::string(ink) +
           "\" "
           "stroke-width=\"0.3\"/>\n";
}

void draw_track(Page& p, const FixResult& fix) {
  p.svg += "<g id=\"track\" clip-path=\"url(#plot-clip)\">\n";
  for (const SheetSegment& s : p.layout.track) p.sheet_line(s, ink, 0.35, " class=\"track\"");
  const std::vector<TrackMark>& marks = p.layout.marks;
  const std::vector<std::string> labels = dr_mark_labels(p, fix);
  for (std::size_t k = 0; k < marks.size(); ++k) {
    const double x = p.px(marks[k].at.x);
    const double y = p.py(marks[k].at.y);
    p.svg += "<g class=\"track-mark\">\n";
    write_track_mark(p, marks[k], x, y);
    if (!labels[k].empty()) {
      if (const auto at = p.labels.place(x, y, labels[k], point_label_size, 2.0)) {
        p.text(at->x, at->y, labels[k], point_label_size, ink, " class=\"dr-label\"");
      }
    }
    p.svg += "</g>\n";
  }
  p.svg += "</g>\n";
}

// The APs by cell: a millimetre square on the sheet, or 5 nm by 2 degrees
// of range and bearing off it, so that those on one spot are found among
// the neighbouring cells alone.
using ApCell = std::tuple<bool, long, long>;
using ApCells = std::map<ApCell, std::vector<std::size_t>>;
ApCell ap_cell(const PlottedSight& s, double mm_per_nm) {
  if (s.ap_on_sheet)
    return {true, std::lround(std::floor(s.ap.x * mm_per_nm)), std::lround(std::floor(s.ap.y * mm_per_nm))};
  return {false, std::lround(std::floor(s.ap_range_nm / 5)),
          std::lround(std::floor(orb::to_360(s.ap_bearing_deg) / 2))};
}

// Two APs on one spot: within a millimetre on the sheet, or off it within
// 5 nm of range and 2 degrees of bearing.
bool aps_on_one_spot(const PlottedSight& a, const PlottedSight& b, double mm_per_nm) {
  if (a.ap_on_sheet) return std::hypot(a.ap.x - b.ap.x, a.ap.y - b.ap.y) * mm_per_nm < 1.0;
  return std::fabs(a.ap_range_nm - b.ap_range_nm) < 5 &&
         std::fabs(orb::angle_difference(a.ap_bearing_deg, b.ap_bearing_deg)) < 2;
}

// The APs after the i-th, not yet taken, on its spot: their places in
// `sights`, in order.
std::vector<std::size_t> same_spot_aps(const std::vector<PlottedSight>& sights, const ApCells& cells, std::size_t i,
                                       const std::vector<bool>& taken, double mm_per_nm) {
  const PlottedSight& a = sights[i];
  const auto [on_sheet, cx, cy] = ap_cell(a, mm_per_nm);
  std::vector<std::size_t> same;
  for (long dx = -1; dx <= 1; ++dx) {
    for (long dy = -1; dy <= 1; ++dy) {
      // Bearings wrap round at 360 degrees (180 cells).
      const long y = on_sheet ? cy + dy : ((cy + dy) % 180 + 180) % 180;
      const auto found = cells.find({on_sheet, cx + dx, y});
      if (found == cells.end()) continue;
      for (const std::size_t j : found->second) {
        if (j > i && !taken[j] && aps_on_one_spot(a, sights[j], mm_per_nm)) same.push_back(j);
      }
    }
  }
  std::sort(same.begin(), same.end());
  return same;
}

// The AP labels: APs that fall on one spot share one label ("AP1,2,3"),
// written with the first of them; off the sheet, those at one range and
// bearing share their pointer's.
std::vector<std::string> ap_labels(const Page& p) {
  const std::vector<PlottedSight>& sights = p.layout.sights;
  std::vector<std::string> labels(sights.size());
  std::vector<bool> taken(sights.size(), false);
  ApCells cells;
  for (std::size_t i = 0; i < sights.size(); ++i) cells[ap_cell(sights[i], p.mm_per_nm)].push_back(i);
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (taken[i]) continue;
    labels[i] = "AP" + std::to_string(sights[i].index + 1);
    for (const std::size_t j : same_spot_aps(sights, cells, i, taken, p.mm_per_nm)) {
      taken[j] = true;
      labels[i] += "," + std::to_string(sights[j].index + 1);
    }
  }
  return labels;
}

// A sight's AP as the sheet draws it: a ring at (x, y) on the sheet, or
// beyond it a pointer at the edge, its base at (x, y) and its point toward
// (ux, uy); with its label where it was placed (none where the label is
// another AP's or the sheet holds no more).
struct ApMark {
  bool on_sheet = false;
  double x = 0, y = 0;
  double ux = 0, uy = 0;
  std::string label;
  std::optional<LabelPlacer::Place> label_at;
};

// The AP's mark, its label placed near it, clear of the lines as the other
// labels.
ApMark ap_mark(Page& p, const PlottedSight& ps, const std::string& ap_label) {
  ApMark m;
  m.on_sheet = ps.ap_on_sheet;
  if (ps.ap_on_sheet) {
    m.x = p.px(ps.ap.x);
    m.y = p.py(ps.ap.y);
    m.label = ap_label;
    if (!ap_label.empty()) m.label_at = p.labels.place(m.x, m.y, m.label, point_label_size, label_gap);
    return m;
  }
  // A pointer at the edge toward an AP beyond the sheet, labelled beside it.
  const SheetLayout& l = p.layout;
  const double a = ps.ap_bearing_deg * orb::degree;
  const double reach = std::min(l.half_width_nm / std::max(std::fabs(std::sin(a)), 1e-9),
                                l.half_height_nm / std::max(std::fabs(std::cos(a)), 1e-9));
  m.x = p.px(0.97 * reach * std::sin(a));
  m.y = p.py(0.97 * reach * std::cos(a));
  m.ux = std::sin(a);
  m.uy = -std::cos(a);
  if (!ap_label.empty()) {
    m.label = ap_label + " " + fixed_text(ps.ap_range_nm, 0) + " nm " + three_figures(ps.ap_bearing_deg);
    m.label_at = p.labels.place(m.x - 2 * m.ux, m.y - 2 * m.uy, m.label, point_label_size, 2.0);
  }
  return m;
}

// The arrowhead's point on the line of position, where the azimuth ends
// (toward the body for an intercept toward, away for one away), and the
// azimuth's direction on the page; none where the foot is off the sheet or
// the azimuth too short to carry a head.
struct AzimuthArrow {
  double x, y, ux, uy;
};
std::optional<AzimuthArrow> azimuth_arrow(const Page& p, const PlottedSight& ps) {
  const double x1 = p.px(ps.azimuth->a.x), y1 = p.py(ps.azimuth->a.y);
  const double tx = p.px(ps.azimuth->b.x), ty = p.py(ps.azimuth->b.y);
  const double length = std::hypot(tx - x1, ty - y1);
  if (p.layout.on_sheet(ps.foot) && length > 0.5) return AzimuthArrow{tx, ty, (tx - x1) / length, (ty - y1) / length};
  return std::nullopt;
}

// A line of position's attributes: its classes, its dashes (an advanced
// line dashed, one left out dotted) and its stroke's width.
struct LopStyle {
  std::string classes = "lop";
  std::string dash;
  double width = 0.45;
};
LopStyle lop_style(const SightResult& s) {
  LopStyle style;
  if (s.advanced) {
    style.classes += " advanced";
    style.dash = " stroke-dasharray=\"4 1.6\"";
  }
  if (!s.used) {
    style.classes += " unused";
    style.dash = " stroke-dasharray=\"0.6 1.2\"";
    style.width = 0.35;
  }
  return style;
}

// A sight as the sheet draws it, worked out before anything is written.
struct SightDrawing {
  const PlottedSight* plotted;
  std::string number;
  std::string_view colour;
  ApMark ap;
  std::optional<AzimuthArrow> arrow;
  LopStyle style;
  std::string label;
};

// The sights' drawings in the layout's order, their AP labels placed in it.
std::vector<SightDrawing> sight_drawings(Page& p, const FixResult& fix) {
  const std::vector<PlottedSight>& sights = p.layout.sights;
  const std::vector<std::string> labels = ap_labels(p);
  std::vector<SightDrawing> out;
  out.reserve(sights.size());
  for (std::size_t k = 0; k < sights.size(); ++k) {
    const PlottedSight& ps = sights[k];
    const SightResult& s = fix.sights[ps.index];
    SightDrawing d{&ps, std::to_string(ps.index + 1), s.used ? blue : grey, ap_mark(p, ps, labels[k]), {}, {}, {}};
    if (ps.azimuth) d.arrow = azimuth_arrow(p, ps);
    if (ps.lop) {
      d.style = lop_style(s);
      d.label = sight_label(s);
    }
    out.push_back(std::move(d));
  }
  return out;
}

void write_ap_mark(Page& p, const ApMark& m) {
  if (m.on_sheet) {
    p.svg += "<circle class=\"ap\" cx=\"" + n(m.x) + "\" cy=\"" + n(m.y) + "\" r=\"0.9\" fill=\"none\" stroke=\"" +
             std::string(ink) + "\" stroke-width=\"0.3\"/>\n";
  } else {
    p.svg += "<path class=\"ap-off\" d=\"M " + n(m.x + 2.2 * m.ux) + " " + n(m.y + 2.2 * m.uy) + " L " +
             n(m.x - 1.2 * m.uy) + " " + n(m.y + 1.2 * m.ux) + " L " + n(m.x + 1.2 * m.uy) + " " + n(m.y - 1.2 * m.ux) +
             " Z\" fill=\"" + std::string(ink) + "\"/>\n";
  }
  if (m.label_at) {
    p.text(m.label_at->x, m.label_at->y, m.label, point_label_size, ink,
           m.on_sheet ? " class=\"ap-label\"" : " class=\"ap-off-label\"");
  }
}

void write_sight(Page& p, const SightDrawing& d, const LopLabel& at) {
  const PlottedSight& ps = *d.plotted;
  p.svg += "<g id=\"sight" + d.number + "\" clip-path=\"url(#plot-clip)\">\n";
  write_ap_mark(p, d.ap);
  if (ps.azimuth) p.sheet_line(*ps.azimuth, ink, 0.2, " class=\"azimuth\"");
  if (d.arrow) {
    const AzimuthArrow& a = *d.arrow;
    p.svg += "<path class=\"azimuth-arrow\" d=\"M " + n(a.x) + " " + n(a.y) + " L " + n(a.x - 2 * a.ux - 0.7 * a.uy) +
             " " + n(a.y - 2 * a.uy + 0.7 * a.ux) + " L " + n(a.x - 2 * a.ux + 0.7 * a.uy) + " " +
             n(a.y - 2 * a.uy - 0.7 * a.ux) + " Z\" fill=\"" + std::string(ink) + "\"/>\n";
  }
  if (ps.lop) {
    p.sheet_line(*ps.lop, d.colour, d.style.width,
                 " id=\"lop" + d.number + "\" class=\"" + d.style.classes + "\"" + d.style.dash);
    if (at.shown)
      p.text(at.x, at.y, d.label, lop_label_size, d.colour,
             " class=\"lop-label\" transform=\"rotate(" + n(at.angle) + " " + n(at.x) + " " + n(at.y) +
                 ") translate(0 " + n(-lop_label_shift(at)) + ")\"");
  }
  p.svg += "</g>\n";
}

void draw_sights(Page& p, const FixResult& fix) {
  const std::vector<SightDrawing> drawings = sight_drawings(p, fix);
  for (std::size_t k = 0; k < drawings.size(); ++k) write_sight(p, drawings[k], p.lop_labels[k]);
}

// The current as the navigator plots it: an arrow from the DR run through
// the water to the fix, three heads at its point, its set and drift
// beside it.
void draw_current(Page& p, const SheetSegment& arrow, const Current& c) {
  const double x1 = p.px(arrow.a.x), y1 = p.py(arrow.a.y);
  const double x2 = p.px(arrow.b.x), y2 = p.py(arrow.b.y);
  const double length = std::hypot(x2 - x1, y2 - y1);
  p.svg += "<g id=\"current\" class=\"current\">\n";
  p.line(x1, y1, x2, y2, blue, 0.45, " class=\"current-line\"");
  if (length > 1e-6) {
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    for (int k = 0; k < 3; ++k) {
      // Three heads a millimetre apart, the last at the fix's ring.
      const double tx = x2 - ux * (2.6 + k * 1.0), ty = y2 - uy * (2.6 + k * 1.0);
      for (const double side : {-1.0, 1.0}) {
        p.line(tx, ty, tx - ux * 1.6 - side * uy * 1.0, ty - uy * 1.6 + side * ux * 1.0, blue, 0.35,
               " class=\"current-head\"");
      }
    }
  }
  // The label by the arrow, clear of the lines and the fix's labels.
  p.text(p.current_label.x0, baseline_in(p.current_label, mark_label_size), current_label_text(c), mark_label_size,
         blue, " class=\"current-label\"");
  p.svg += "</g>\n";
}

void draw_fix(Page& p, const FixResult& fix) {
  const SheetLayout& l = p.layout;
  if (l.second_intersection) {
    const double x = p.px(l.second_intersection->x);
    const double y = p.py(l.second_intersection->y);
    p.svg += "<g id=\"second\">\n";
    p.line(x - 1.5, y - 1.5, x + 1.5, y + 1.5, red, 0.35);
    p.line(x - 1.5, y + 1.5, x + 1.5, y - 1.5, red, 0.35);
    p.text(p.second_label.x0, baseline_in(p.second_label, mark_label_size), second_label_text, mark_label_size, red,
           " class=\"second-label\"");
    p.svg += "</g>\n";
  }
  if (l.common_error_fix) {
    const double x = p.px(l.common_error_fix->x);
    const double y = p.py(l.common_error_fix->y);
    p.svg += "<g id=\"plain-fix\">\n";
    p.line(x - 1.5, y, x + 1.5, y, red, 0.35);
    p.line(x, y - 1.5, x, y + 1.5, red, 0.35);
    p.text(p.plain_fix_label.x0, baseline_in(p.plain_fix_label, mark_label_size), plain_fix_label_text, mark_label_size,
           red, " class=\"plain-fix-label\"");
    p.svg += "</g>\n";
  }
  if (l.current && fix.current) draw_current(p, *l.current, *fix.current);
  if (!l.fix) return;
  const double x = p.px(l.fix->x);
  const double y = p.py(l.fix->y);
  if (fix.ellipse95) {
    const Ellipse& e = *fix.ellipse95;
    p.svg += "<ellipse id=\"ellipse95\" cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" rx=\"" +
             fixed_text(e.major_nm * p.mm_per_nm, 3) + "\" ry=\"" + fixed_text(e.minor_nm * p.mm_per_nm, 3) +
             "\" transform=\"rotate(" + fixed_text(e.major_deg - 90, 2) + " " + n(x) + " " + n(y) + ")\" fill=\"" +
             std::string(red) + "\" fill-opacity=\"0.08\" stroke=\"" + std::string(red) + "\" stroke-width=\"0.3\"/>\n";
  }
  p.svg += "<g id=\"fix\">\n";
  p.svg += "<circle class=\"fix-ring\" cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"2.6\" fill=\"none\" stroke=\"" +
           std::string(red) + "\" stroke-width=\"0.5\"/>\n";
  p.svg += "<circle class=\"fix-dot\" cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"0.7\" fill=\"" + std::string(red) +
           "\"/>\n";
  // The labels where they were placed, clear of the lines, on a white
  // ground that keeps the graticule from crossing them.
  const LabelBox& g = p.fix_label;
  p.svg += "<rect class=\"fix-label-ground\" x=\"" + n(g.x0) + "\" y=\"" + n(g.y0) + "\" width=\"" + n(g.x1 - g.x0) +
           "\" height=\"" + n(g.y1 - g.y0) + "\" fill=\"" + std::string(paper) + "\" fill-opacity=\"0.85\"/>\n";
  p.text(g.x0 + fix_label_inset, g.y0 + 2.8, fix_title_text(fix), fix_title_size, red,
         " class=\"fix-label\" font-weight=\"bold\"");
  p.text(g.x0 + fix_label_inset, g.y0 + 6.4, fix_position_text(fix), lop_label_size, red, " class=\"fix-label\"");
  p.svg += "</g>\n";
}

void draw_north_and_scale(Page& p) {
  const double nx = plot_left + plot_width - 9;
  const double ny = plot_top + 5;
  p.svg += "<g id=\"north\">\n<rect x=\"" + n(nx - 4) + "\" y=\"" + n(ny - 1) + "\" width=\"8\" height=\"16\" fill=\"" +
           std::string(paper) + "\" fill-opacity=\"0.85\"/>\n";
  p.svg += "<path d=\"M " + n(nx) + " " + n(ny + 3) + " L " + n(nx + 2.4) + " " + n(ny + 13) + " L " + n(nx) + " " +
           n(ny + 10.5) + " L " + n(nx - 2.4) + " " + n(ny + 13) + " Z\" fill=\"" + std::string(ink) + "\"/>\n";
  p.text(nx, ny + 2.5, "N", 3.2, ink, " text-anchor=\"middle\" font-weight=\"bold\"");
  p.svg += "</g>\n";

  // The longest round length that fits a quarter of the plot's width.
  double length = 0.1;
  for (double c : {0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
    if (c * p.mm_per_nm <= plot_width / 4) length = c;
  }
  const double x0 = plot_left;
  const double y0 = plot_top + plot_height + 9;
  const double w = length * p.mm_per_nm;
  p.svg += "<g id=\"scale\">\n";
  for (int i = 0; i < 4; ++i) {
    p.svg += "<rect x=\"" + n(x0 + i * w / 4) + "\" y=\"" + n(y0) + "\" width=\"" + n(w / 4) +
             "\" height=\"1.6\" stroke=\"" + std::string(ink) + "\" stroke-width=\"0.2\" fill=\"" +
             std::string(i % 2 ? paper : ink) + "\"/>\n";
  }
  p.text(x0, y0 + 4.6, "0", 2.4, ink, " text-anchor=\"middle\"");
  p.text(x0 + w / 2, y0 + 4.6, fixed_text(length / 2, length < 2 ? 1 : 0), 2.4, ink, " text-anchor=\"middle\"");
  p.text(x0 + w, y0 + 4.6, fixed_text(length, length < 1 ? 1 : 0), 2.4, ink, " text-anchor=\"middle\"");
  p.text(x0 + w + 3, y0 + 1.6, "nautical miles (1' of latitude)", 2.4, ink);
  p.svg += "</g>\n";
}

std::string_view tone_colour(LegendTone t) {
  switch (t) {
    case LegendTone::red: return red;
    case LegendTone::grey: return grey;
    case LegendTone::ink: break;
  }
  return ink;
}

// A key's sample as the sheet draws that kind of mark.
void draw_key(Page& p, const LegendKey& k) {
  const double x = k.x, y = k.y;
  switch (k.mark) {
    case LegendMark::line_of_position: p.line(x, y, x + 9, y, blue, 0.45); break;
    case LegendMark::advanced_line: p.line(x, y, x + 9, y, blue, 0.45, " stroke-dasharray=\"4 1.6\""); break;
    case LegendMark::left_out: p.line(x, y, x + 9, y, grey, 0.35, " stroke-dasharray=\"0.6 1.2\""); break;
    case LegendMark::azimuth: p.line(x, y, x + 9, y, ink, 0.2); break;
    case LegendMark::dr_track:
    case LegendMark::dr: p.line(x, y, x + 9, y, ink, 0.35); break;
    case LegendMark::ellipse:
      p.svg += "<ellipse cx=\"" + n(x + 4.5) + "\" cy=\"" + n(y) + "\" rx=\"4\" ry=\"1.4\" fill=\"" + std::string(red) +
               "\" fill-opacity=\"0.08\" stroke=\"" + std::string(red) + "\" stroke-width=\"0.3\"/>\n";
      break;
  }
}

// The legend as its view lays it out, each key's sample before its words.
void draw_legend(Page& p, const FixResult& fix) {
  const SheetLegend legend =
      sheet_legend(fix, fix_summary(fix, 0), legend_sights(fix), legend_drawn(p.layout, fix, p.labels.left_off()),
                   {legend_left, plot_top + 2, legend_right, page_height - 6});
  p.svg += "<g id=\"legend\">\n";
  auto key = legend.keys.begin();
  for (std::size_t i = 0; i < legend.texts.size(); ++i) {
    for (; key != legend.keys.end() && key->label == i; ++key) draw_key(p, *key);
    const LegendText& t = legend.texts[i];
    p.text(t.x, t.y, t.text, t.size, tone_colour(t.tone),
           std::string(t.bold ? " font-weight=\"bold\"" : "") + (t.right_aligned ? " text-anchor=\"end\"" : ""));
  }
  p.svg += "</g>\n";
}

}  // namespace

std::string render_sheet_svg(const FixResult& fix) {
  const SheetLayout layout = lay_out_sheet(fix, plot_width / plot_height);
  Page p{layout,
         plot_height / (2 * layout.half_height_nm),
         {},
         {},
         LabelPlacer({plot_left + 0.5, plot_top + 0.5, plot_left + plot_width - 0.5, plot_top + plot_height - 0.5})};
  p.svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"297mm\" height=\"210mm\" "
          "viewBox=\"0 0 297 210\">\n<title>Plotting sheet</title>\n";
  p.svg += "<defs><clipPath id=\"plot-clip\"><rect x=\"" + n(plot_left) + "\" y=\"" + n(plot_top) + "\" width=\"" +
           n(plot_width) + "\" height=\"" + n(plot_height) + "\"/></clipPath></defs>\n";
  p.svg += "<rect id=\"paper\" x=\"0\" y=\"0\" width=\"" + n(page_width) + "\" height=\"" + n(page_height) +
           "\" fill=\"" + std::string(paper) + "\"/>\n";
  p.text(plot_left, 10, "PLOTTING SHEET", 4.2, ink, " font-weight=\"bold\"");
  if (layout.plottable) {
    p.text(plot_left + 46, 10,
           "Mercator, north up, scale true at " + latitude_text(layout.projection.centre_lat_n(), degree, true) +
               (layout.meridian_minutes == layout.grid_minutes
                    ? "; graticule every " + fixed_text(layout.grid_minutes, 0) + "'"
                    : "; parallels every " + fixed_text(layout.grid_minutes, 0) + "', meridians every " +
                          fixed_text(layout.meridian_minutes, 0) + "'"),
           2.8, ink);
  }
  if (layout.plottable) draw_grid(p);
  p.svg += "<rect id=\"plot\" x=\"" + n(plot_left) + "\" y=\"" + n(plot_top) + "\" width=\"" + n(plot_width) +
           "\" height=\"" + n(plot_height) + "\" fill=\"none\" stroke=\"" + std::string(ink) +
           "\" stroke-width=\"0.4\"/>\n";
  if (layout.plottable) {
    mark_drawn_for_labels(p, fix);
    draw_track(p, fix);
    draw_sights(p, fix);
    draw_fix(p, fix);
    draw_north_and_scale(p);
  } else {
    p.text(plot_left + plot_width / 2, plot_top + plot_height / 2, no_sheet_notice, 4, ink,
           " id=\"no-sheet\" text-anchor=\"middle\"");
  }
  draw_legend(p, fix);
  p.svg += "</svg>\n";
  return p.svg;
}

}  // namespace orbfix
