#include "fix/sheet/sheet_legend.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>

#include "common/utf8_text.hpp"
#include "fix/sheet/label_placement.hpp"
#include "fix/sheet/sheet_text.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {
namespace {

constexpr std::string_view degree = "\xC2\xB0";
// A blank no row breaks at ("PLAIN FIX"), written as a blank.
constexpr std::string_view no_break = "\xC2\xA0";
constexpr std::size_t no_budget = std::numeric_limits<std::size_t>::max();
// How far a broken row's later rows stand in, mm.
constexpr double hanging_indent = 2.0;
// Room left below the table of sights for the key and the warnings, mm.
constexpr double below_table = 66;
constexpr double cell_size = 2.3;
constexpr double cell_leading = 3.4;
// The least blank between a column's widest cell and the next column, mm,
// by the estimate of its width (which runs some 5 % over the font's, so the
// blank drawn is wider).
constexpr double cell_gap = 0.1;

std::string shown(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = text.find(no_break, at);
    out += text.substr(at, next - at);
    if (next == std::string_view::npos) break;
    out += ' ';
    at = next + no_break.size();
  }
  return out;
}

// The first `characters` whole characters of `text` that fit `width` mm.
std::string cut_to_width(std::string_view text, double width, double size) {
  std::size_t characters = text_columns(text);
  while (characters > 0 && text_width(orb::utf8_prefix(text, characters), size) > width) --characters;
  return std::string(orb::utf8_prefix(text, characters));
}

struct Style {
  double size = 2.6;
  LegendTone tone = LegendTone::ink;
  bool bold = false;
  double leading = 0;  // from one baseline to the next; 1.45 size when 0
};

// How long a row may be: characters and millimetres.
struct Measure {
  std::size_t budget;
  double width;
  const Style& style;
  [[nodiscard]] bool fits(std::string_view row) const {
    const std::string s = shown(row);
    return text_columns(s) <= budget && text_width(s, style.size, style.bold) <= width;
  }
};

// Where the first row of `rest` ends and the next begins: at the last blank
// or after the last comma with no blank after it ("1,2,3") that leaves the
// row fitting, else after as many whole characters as fit (one at least).
std::pair<std::size_t, std::size_t> first_row(std::string_view rest, const Measure& m) {
  if (m.fits(rest)) return {rest.size(), rest.size()};
  std::size_t blank = 0, comma = 0;
  for (std::size_t i = 1; i < rest.size() && m.fits(rest.substr(0, i)); ++i) {
    if (rest[i] == ' ') blank = i;
    if (rest[i - 1] == ',' && rest[i] != ' ') comma = i;
  }
  if (comma > blank) return {comma, comma};
  if (blank > 0) return {blank, blank + 1};
  std::size_t end = orb::utf8_prefix(rest, 1).size();
  for (std::size_t n = 2; n <= text_columns(rest) && m.fits(orb::utf8_prefix(rest, n)); ++n) {
    end = orb::utf8_prefix(rest, n).size();
  }
  return {end, end};
}

// The legend written from the top down.
class Writer {
 public:
  explicit Writer(LegendArea area) : area_(area), y_(area.top) {}

  // A text in rows of at most `budget` characters inside the area, from
  // `indent` mm in, broken where it must; no row past `bottom` (the
  // area's when 0).
  void paragraph(std::string_view text, const Style& s, std::size_t budget = no_budget, double indent = 0,
                 double bottom = 0) {
    const double last = bottom > 0 ? bottom : area_.bottom;
    for (bool first = true; !text.empty() && y_ < last; first = false) {
      const double left = area_.left + indent + (first ? 0 : hanging_indent);
      const auto [end, next] = first_row(text, Measure{budget, area_.right - left, s});
      out_.texts.push_back({shown(text.substr(0, end)), left, y_, s.size, s.tone, s.bold});
      y_ += s.leading > 0 ? s.leading : s.size * 1.45;
      text.remove_prefix(next);
    }
  }
  void space(double mm) { y_ += mm; }
  [[nodiscard]] double y() const { return y_; }
  [[nodiscard]] const LegendArea& area() const { return area_; }

  // One row of cells in columns whose left edges are `lefts` and widths
  // `widths`, mm from the area's left.
  void cells(const LegendTable& t, const std::vector<std::string>& row, const std::vector<double>& lefts,
             const std::vector<double>& widths, const Style& s) {
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
      const bool right = t.columns[c].align == LegendColumn::Align::right;
      const std::string text = t.columns[c].gives_way ? cut_to_width(row[c], widths[c] - cell_gap, s.size) : row[c];
      out_.texts.push_back({text, area_.left + lefts[c] + (right ? widths[c] : 0), y_, s.size, s.tone, s.bold, right});
    }
    y_ += cell_leading;
  }

  // A key's sample with its words beside it.
  void key(LegendMark mark, const std::string& words) {
    out_.keys.push_back({mark, area_.left, y_ - 0.9, out_.texts.size()});
    paragraph(words, {cell_size, LegendTone::ink, false, cell_leading}, no_budget, 11);
  }

  SheetLegend done() { return std::move(out_); }

 private:
  LegendArea area_;
  double y_;
  SheetLegend out_;
};

// The columns' widths: each its widest cell's (of the first `rows`) and the
// gap, or its least width when that is more; the column that gives way
// narrowed to keep the table within `room`.
std::vector<double> column_widths(const LegendTable& t, std::size_t rows, double room) {
  std::vector<double> widths;
  for (std::size_t c = 0; c < t.columns.size(); ++c) {
    double widest = text_width(t.columns[c].title, cell_size, true);
    for (std::size_t r = 0; r < rows; ++r) widest = std::max(widest, text_width(t.rows[r][c], cell_size));
    widths.push_back(std::max(t.columns[c].least_width, widest + cell_gap));
  }
  const double over = std::accumulate(widths.begin(), widths.end(), 0.0) - room;
  for (std::size_t c = 0; c < t.columns.size() && over > 0; ++c) {
    if (t.columns[c].gives_way) widths[c] = std::max(cell_gap, widths[c] - over);
  }
  return widths;
}

void write_fix(Writer& w, const FixResult& fix, const FixSummary& summary) {
  const auto fact = [&](const std::optional<std::string>& line) {
    if (line) w.paragraph(*line, {}, 38);
  };
  if (!fix.has_fix) {
    w.paragraph("NO FIX: one line of position", {3.2, LegendTone::red, true});
    if (!fix.sights.empty()) {
      w.paragraph(sheet_date_text(fix.fix_utc) + " " + clock_seconds_text(fix.fix_utc) + " UTC",
                  {3.0, LegendTone::red});
    }
    return;
  }
  w.paragraph(std::string(fix.running ? "R FIX " : "FIX ") + sheet_date_text(fix.fix_utc) + " " +
                  clock_seconds_text(fix.fix_utc) + " UTC",
              {3.4, LegendTone::red, true});
  w.paragraph(latitude_text(fix.lat_n, degree) + " " + longitude_text(fix.lon_w, degree), {3.0, LegendTone::red});
  fact(summary.ellipse);
  fact(summary.scatter);
  if (fix.common_error) {
    const std::string error = "Common error " + signed_text(fix.common_error->min, 1) + "'";
    fact(fix.plain_fix ? error + " allowed for (PLAIN" + std::string(no_break) + "FIX: the small cross)"
                       : error + " (not allowed for)");
  }
  fact(summary.from_dr);
}

void write_sights(Writer& w, const LegendTable& t, std::size_t labels_left_off) {
  const LegendArea& a = w.area();
  // As many rows as leave room below the titles for the key and the
  // warnings; the rest are counted in one row (the report lists every
  // sight).
  const auto room = static_cast<std::size_t>(
      std::max(6.0, std::floor((a.bottom - below_table - w.y() - cell_leading) / cell_leading)));
  const std::size_t rows = t.rows.size() <= room ? t.rows.size() : room - 1;
  const std::vector<double> widths = column_widths(t, rows, a.right - a.left);
  std::vector<double> lefts(widths.size(), 0.0);
  std::partial_sum(widths.begin(), widths.end() - 1, lefts.begin() + 1);
  std::vector<std::string> titles;
  for (const LegendColumn& c : t.columns) titles.push_back(c.title);
  w.cells(t, titles, lefts, widths, {cell_size, LegendTone::ink, true});
  for (std::size_t i = 0; i < rows; ++i) w.cells(t, t.rows[i], lefts, widths, {cell_size, t.tones[i]});
  const Style note{2.2};
  if (rows < t.rows.size()) {
    w.paragraph("and " + std::to_string(t.rows.size() - rows) + " more sights: see the report", note);
  }
  if (labels_left_off > 0) {
    w.paragraph(std::to_string(labels_left_off) + " labels left off: more than the sheet holds", note);
  }
}

void write_key(Writer& w, const LegendDrawn& drawn) {
  for (const LegendMark m : drawn.marks) {
    switch (m) {
      case LegendMark::line_of_position: w.key(m, "line of position"); break;
      case LegendMark::advanced_line: w.key(m, "advanced line"); break;
      case LegendMark::left_out: w.key(m, "left out"); break;
      case LegendMark::azimuth: w.key(m, "azimuth, AP to the line"); break;
      case LegendMark::dr_track: w.key(m, "DR track, times marked"); break;
      case LegendMark::dr: w.key(m, "DR, its time marked"); break;
      case LegendMark::ellipse: w.key(m, "95 % error ellipse"); break;
    }
  }
}

// At most six warnings, and the count of the rest; none begun within 4 mm
// of the bottom.
void write_warnings(Writer& w, const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  w.space(1);
  w.paragraph("Warnings", {2.6, LegendTone::red, true});
  const double bottom = w.area().bottom;
  for (std::size_t shown = 0; shown < warnings.size(); ++shown) {
    if (shown == 6 || w.y() > bottom - 4) {
      // The count is written even below the area's bottom, inside the page.
      w.paragraph("and " + std::to_string(warnings.size() - shown) + " more", {2.2, LegendTone::red}, no_budget, 0,
                  bottom + 4);
      return;
    }
    w.paragraph(warnings[shown], {2.2, LegendTone::red}, 44);
  }
}

}  // namespace

LegendTable legend_sights(const FixResult& fix) {
  using Align = LegendColumn::Align;
  // The least widths hold sixteen characters of a name, a time and the
  // figures, each column clear of the next at its widest.
  LegendTable t{{{"", 3.5},
                 {"Body", 23, Align::left, true},
                 {"UTC", 11.1},
                 {"Zn", 8.4, Align::right},
                 {"a nm", 11, Align::right},
                 {"res", 9, Align::right}},
                {},
                {}};
  for (std::size_t i = 0; i < fix.sights.size(); ++i) {
    const SightResult& s = fix.sights[i];
    const std::string intercept = fixed_text(std::fabs(s.ap_intercept_nm), 1) + (s.ap_intercept_nm < 0 ? " A" : " T");
    std::string residual = s.used ? "" : "out";
    if (s.used && fix.has_fix) residual = signed_text(s.residual_nm, 1);
    t.rows.push_back({std::to_string(i + 1), std::string(orb::utf8_prefix(s.body, 16)), clock_seconds_text(s.utc),
                      azimuth_text(s.ap_zn_deg, 1, degree), intercept, residual});
    t.tones.push_back(s.used ? LegendTone::ink : LegendTone::grey);
  }
  return t;
}

LegendDrawn legend_drawn(const SheetLayout& l, const FixResult& fix, std::size_t labels_left_off) {
  LegendDrawn d;
  d.labels_left_off = labels_left_off;
  const auto lop_drawn = [&](auto kind) {
    return std::any_of(l.sights.begin(), l.sights.end(),
                       [&](const PlottedSight& ps) { return ps.lop.has_value() && kind(fix.sights[ps.index]); });
  };
  const auto mark_if = [&](bool shown, LegendMark m) {
    if (shown) d.marks.push_back(m);
  };
  mark_if(lop_drawn([](const SightResult& s) { return s.used && !s.advanced; }), LegendMark::line_of_position);
  mark_if(lop_drawn([](const SightResult& s) { return s.used && s.advanced; }), LegendMark::advanced_line);
  mark_if(lop_drawn([](const SightResult& s) { return !s.used; }), LegendMark::left_out);
  mark_if(std::any_of(l.sights.begin(), l.sights.end(), [](const PlottedSight& ps) { return ps.azimuth.has_value(); }),
          LegendMark::azimuth);
  // A track only where one is drawn: a single DR (or a DR that stood still)
  // is a mark alone.
  const bool track = std::any_of(l.track.begin(), l.track.end(),
                                 [](const SheetSegment& t) { return std::hypot(t.b.x - t.a.x, t.b.y - t.a.y) > 0.1; });
  mark_if(track, LegendMark::dr_track);
  mark_if(!track && !l.marks.empty(), LegendMark::dr);
  mark_if(l.fix && fix.ellipse95, LegendMark::ellipse);
  for (const PlottedSight& ps : l.sights) {
    if (ps.from_fix) d.from_fix.push_back(ps.index + 1);
  }
  return d;
}

SheetLegend sheet_legend(const FixResult& fix, const FixSummary& summary, const LegendTable& sights,
                         const LegendDrawn& drawn, LegendArea area) {
  Writer w(area);
  write_fix(w, fix, summary);
  if (summary.run) w.paragraph(*summary.run, {}, 38);
  if (!fix.almanac.empty()) w.paragraph(summary.almanac, {}, 38);
  w.space(2);
  write_sights(w, sights, drawn.labels_left_off);
  if (!drawn.from_fix.empty()) {
    std::string lines;
    for (const std::size_t n : drawn.from_fix) lines += (lines.empty() ? "" : ",") + std::to_string(n);
    w.paragraph("Lines " + lines + " drawn from the fix (AP far off)", {2.2});
  }
  w.space(2);
  write_key(w, drawn);
  w.space(0.6);
  write_warnings(w, fix.warnings);
  return w.done();
}

}  // namespace orbfix
