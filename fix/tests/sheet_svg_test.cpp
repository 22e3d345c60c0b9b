// The SVG plotting sheet read back with real tools: python3's XML parser
// for the elements, rsvg-convert for the pixels. Places on the page are
// checked against the test's own Mercator reading of the sheet's labelled
// graticule, and the lines against the sights built through a known truth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "common/utf8_text.hpp"
#include "fix/sheet/label_placement.hpp"
#include "fix/sheet/sheet_svg.hpp"
#include "fix/tests/sheet_fixture.hpp"
#include "fix/tests/sheet_reader.hpp"

namespace orbfix::testing {
namespace {

// Page millimetres for 0.02 nm on the sheets below, and the cosine of 0.1 deg
// off a right angle.
constexpr double place_tolerance_mm = 0.05;
constexpr double right_angle_tolerance = 0.0018;

void expect_page_sized(const SheetRead& r) {
  ASSERT_TRUE(r.well_formed);
  EXPECT_EQ(r.root, "svg 297mm 210mm 0 0 297 210");
  ASSERT_GE(r.parallels.size(), 2u);
  ASSERT_GE(r.meridians.size(), 2u);
  // Nothing drawn beyond the page, whatever lies far off.
  for (const SvgLine& l : r.lines) {
    for (Mm p : {l.a, l.b}) {
      EXPECT_TRUE(p.x >= 0 && p.x <= 297 && p.y >= 0 && p.y <= 210) << l.id << " " << p.x << " " << p.y;
    }
  }
}

// Each line of position crosses its azimuth at the intercept from its AP,
// at right angles, and (as built) passes through the truth.
void expect_lines_through(const SheetRead& r, const FixResult& f, LatLon truth) {
  for (std::size_t i = 0; i < f.sights.size(); ++i) {
    const SightResult& s = f.sights[i];
    SCOPED_TRACE(s.body);
    const SvgLine* l = r.line("lop" + std::to_string(i + 1));
    ASSERT_NE(l, nullptr);
    const Mm foot = r.offset(s.ap_lat_n, s.ap_lon_w, s.ap_zn_deg, s.ap_intercept_nm);
    EXPECT_LT(distance_to_line(*l, foot), place_tolerance_mm);
    EXPECT_LT(std::fabs(cosine_with(*l, s.ap_zn_deg)), right_angle_tolerance);
    if (s.used) {
      EXPECT_LT(distance_to_line(*l, r.place(truth.lat_n, truth.lon_w)), 0.1 * r.mm_per_nm(truth.lat_n));
    }
  }
}

Mm fix_centre(const SheetRead& r, const std::string& cls) {
  for (auto [it, end] = r.circles.equal_range("fix"); it != end; ++it) {
    if (it->second.first == cls) return it->second.second;
  }
  ADD_FAILURE() << "no " << cls << " in #fix";
  return {};
}

struct Place {
  const char* name;
  LatLon truth;
  friend void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }
};

// The three-star fix in three places: off California, south of the
// equator on the 180th meridian, and in east longitude far north.
class ThreeStarSheet : public ::testing::TestWithParam<Place> {};

TEST_P(ThreeStarSheet, FixLinesAndEllipseStandWhereTheGraticuleSays) {
  const LatLon truth = GetParam().truth;
  const FixResult f = three_star_fix(truth);
  const std::string svg = render_sheet_svg(f);
  const SheetRead r = read_sheet(svg, GetParam().name);
  expect_page_sized(r);

  // A true Mercator graticule: a minute of latitude on the page is a
  // minute of longitude times sec(latitude) at every parallel.
  const double k_lon = r.mm_per_nm(0);
  for (std::size_t i = 0; i + 1 < r.parallels.size(); ++i) {
    const auto [f1, y1] = r.parallels[i];
    const auto [f2, y2] = r.parallels[i + 1];
    const double mid = (f1 + f2) / 2 * std::numbers::pi / 180;
    EXPECT_NEAR(std::fabs(y2 - y1) / ((f2 - f1) * 60), k_lon / std::cos(mid), 1e-3 * k_lon);
  }
  // North up, east to the right.
  EXPECT_LT(r.parallels.back().second, r.parallels.front().second);
  EXPECT_GT(r.place(truth.lat_n, truth.lon_w - 0.01).x, r.place(truth.lat_n, truth.lon_w).x);

  const Mm expected = r.place(truth.lat_n, truth.lon_w);
  for (const char* cls : {"fix-ring", "fix-dot"}) {
    const Mm c = fix_centre(r, cls);
    EXPECT_NEAR(c.x, expected.x, place_tolerance_mm) << cls;
    EXPECT_NEAR(c.y, expected.y, place_tolerance_mm) << cls;
  }
  expect_lines_through(r, f, truth);
  EXPECT_EQ(r.line("lop4")->cls, "lop.unused");
  EXPECT_EQ(r.line("lop1")->cls, "lop");

  // The 95 % ellipse: its semi-axes at the sheet's scale, the major axis
  // along 078 deg true (12 deg anticlockwise of east on the page).
  ASSERT_EQ(r.ellipses.count("ellipse95"), 1u);
  const std::vector<double>& e = r.ellipses.at("ellipse95");
  EXPECT_NEAR(e[0], expected.x, place_tolerance_mm);
  EXPECT_NEAR(e[1], expected.y, place_tolerance_mm);
  EXPECT_NEAR(e[2], 1.4 * r.mm_per_nm(truth.lat_n), 0.01);
  EXPECT_NEAR(e[2] / e[3], 1.4 / 0.6, 1e-3);
  EXPECT_NEAR(e[4], -12, 1e-6);

  // Text stays text, escaped where XML needs it.
  EXPECT_NE(svg.find(">AL NA&apos;IR 20:56:00</text>"), std::string::npos);
  for (const char* t : {"KOCHAB 20:52", "ARCTURUS 21:00", "SPICA 21:03:00 (left out)", "FIX 21:00", "+0.2", "-0.3"}) {
    EXPECT_TRUE(r.has_text(t)) << t;
  }
  EXPECT_FALSE(r.has_text("R FIX"));
  for (const char* id : {"id=\"north\"", "id=\"scale\"", "id=\"legend\"", "class=\"track-mark\"", "class=\"ap\"",
                         "class=\"azimuth\"", "class=\"grid lat\"", "class=\"grid lon\""}) {
    EXPECT_NE(svg.find(id), std::string::npos) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Places, ThreeStarSheet,
                         ::testing::Values(Place{"california", {33.5, 118.4}}, Place{"date_line", {-33.5, 179.97}},
                                           Place{"north_sea", {60.2, -5.0}}),
                         [](const auto& place) { return std::string(place.param.name); });

TEST(SheetSvg, RenderedPixelsShowTheFixInRedOnWhitePaper) {
  const FixResult f = three_star_fix();
  const SheetRead layout = read_sheet(render_sheet_svg(f), "pixels_layout");
  ASSERT_TRUE(layout.well_formed);
  const Mm fix = fix_centre(layout, "fix-dot");
  // A point of the plot at least 6 mm from every line and 30 mm from the
  // fix, the labels and the north arrow, found in the parsed sheet.
  Mm blank{-1, -1};
  for (double y = 30; y < 180 && blank.x < 0; y += 3) {
    for (double x = 35; x < 200 && blank.x < 0; x += 3) {
      bool clear = std::hypot(x - fix.x, y - fix.y) > 30 && !(x > 200 && y < 40);
      for (const SvgLine& l : layout.lines) {
        const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y;
        const double t = std::clamp(((x - l.a.x) * dx + (y - l.a.y) * dy) / (dx * dx + dy * dy + 1e-12), 0.0, 1.0);
        if (l.cls.find("grid") == std::string::npos && std::hypot(x - l.a.x - t * dx, y - l.a.y - t * dy) < 6) {
          clear = false;
        }
      }
      if (clear) blank = {x, y};
    }
  }
  ASSERT_GT(blank.x, 0);
  // On the middle of KOCHAB's line, between the fix and the edge.
  const SvgLine* kochab = layout.line("lop1");
  const Mm on_line{(fix.x + kochab->a.x) / 2, (fix.y + kochab->a.y) / 2};
  const SheetRead r = read_sheet(render_sheet_svg(f), "pixels", {fix, blank, on_line, {290, 200}});
  ASSERT_EQ(r.pixels.size(), 4u);
  const auto& red = r.pixels[0];
  EXPECT_GT(red[0], 150);
  EXPECT_LT(red[1], 80);
  EXPECT_LT(red[2], 80);
  for (const auto* white : {&r.pixels[1], &r.pixels[3]}) {
    for (int c : *white) EXPECT_GT(c, 235);
  }
  const auto& blue = r.pixels[2];
  EXPECT_GT(blue[2], blue[0] + 40);
}

TEST(SheetSvg, RunningFixDashesTheAdvancedLineAndNotesItsRun) {
  const FixResult f = sun_running_fix();
  const SheetRead r = read_sheet(render_sheet_svg(f), "running");
  expect_page_sized(r);
  expect_lines_through(r, f, {33.5, 118.4});
  EXPECT_EQ(r.line("lop1")->cls, "lop.advanced");
  EXPECT_EQ(r.line("lop2")->cls, "lop");
  EXPECT_TRUE(r.has_text("SUN 10:00:00 adv. 24.0 nm"));
  EXPECT_TRUE(r.has_text("R FIX 12:00"));
  // The DR track runs from the morning DR to the noon DR.
  bool track = false;
  const Mm morning = r.place(f.sights[0].dr_lat_n, f.sights[0].dr_lon_w);
  const Mm noon = r.place(f.sights[1].dr_lat_n, f.sights[1].dr_lon_w);
  for (const SvgLine& l : r.lines) {
    if (l.cls == "track" && std::hypot(l.a.x - morning.x, l.a.y - morning.y) < place_tolerance_mm &&
        std::hypot(l.b.x - noon.x, l.b.y - noon.y) < place_tolerance_mm) {
      track = true;
    }
  }
  EXPECT_TRUE(track);
}

TEST(SheetSvg, OneSightGivesItsLineAroundTheDrAndNoFix) {
  const FixResult f = one_sight();
  const SheetRead r = read_sheet(render_sheet_svg(f), "one_sight");
  expect_page_sized(r);
  expect_lines_through(r, f, {33.5, 118.4});
  EXPECT_EQ(r.circles.count("fix"), 0u);
  EXPECT_EQ(r.ellipses.count("ellipse95"), 0u);
  EXPECT_TRUE(r.has_text("NO FIX"));
  EXPECT_FALSE(r.has_text("FIX 19:30"));
  // The sheet is centred on the DR.
  const Mm ap = r.place(f.sights[0].ap_lat_n, f.sights[0].ap_lon_w);
  EXPECT_NEAR(ap.x, 24 + 196 / 2.0, place_tolerance_mm);
  EXPECT_NEAR(ap.y, 18 + 170 / 2.0, place_tolerance_mm);
}

TEST(SheetSvg, FarDrKeepsASheetAroundTheFixAndDrawsTheLinesThere) {
  const FixResult f = far_dr_fix();
  const SheetRead r = read_sheet(render_sheet_svg(f), "far_dr");
  expect_page_sized(r);
  // The sheet stays a sheet of miles around the fix, not of the 300 nm.
  const double span_nm = std::fabs(r.parallels.back().first - r.parallels.front().first) * 60;
  EXPECT_LT(span_nm, 20);
  // Each line passes through the truth at right angles to the body's
  // azimuth there (as built: 020, 140 and 262 deg).
  const double zn_at_truth[] = {20, 140, 262};
  const Mm truth = r.place(33.5, 118.4);
  for (int i = 0; i < 3; ++i) {
    const SvgLine* l = r.line("lop" + std::to_string(i + 1));
    ASSERT_NE(l, nullptr);
    EXPECT_LT(distance_to_line(*l, truth), 0.05 * r.mm_per_nm(33.5)) << i;
    EXPECT_LT(std::fabs(cosine_with(*l, zn_at_truth[i])), 0.01) << i;
  }
  EXPECT_TRUE(r.has_text("AP1,2,3 300 nm 315°"));
  EXPECT_EQ(r.circles.count("sight1"), 0u);  // no AP circle on the sheet
}

// A sight's Zn as the navigator writes it, worked here: three figures and
// a tenth, "020.0°".
std::string zn_text(double zn) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%05.1f", std::fmod(std::round(zn * 10) / 10, 360.0));
  return std::string(buf) + "\u00b0";
}

const SvgPath* arrow_of(const SheetRead& r, std::size_t sight) {
  for (const SvgPath& p : r.paths) {
    if (p.id == "sight" + std::to_string(sight + 1) && p.cls == "azimuth-arrow") return &p;
  }
  return nullptr;
}

const SvgLine* azimuth_of(const SheetRead& r, std::size_t sight) {
  for (const SvgLine& l : r.lines) {
    if (l.id == "sight" + std::to_string(sight + 1) && l.cls == "azimuth") return &l;
  }
  return nullptr;
}

// Each azimuth runs from its AP to its line of position and stops there,
// the arrowhead's point on the line, pointing the way of the intercept
// (toward the body for T, away for A); the date stands with the fix's
// time; every direction is in three figures.
TEST(SheetSvg, AzimuthsEndAtTheirLinesInThreeFiguresUnderTheDate) {
  struct Case {
    const char* name;
    FixResult fix;
    std::vector<const char*> texts;
  };
  const Case cases[] = {
      {"stars", three_star_fix(), {"FIX 1991-06-15 21:00:00 UTC", "major axis 078\u00b0", " nm on 125\u00b0"}},
      {"running",
       sun_running_fix(),
       {"R FIX 1991-06-15 12:00:00 UTC", "Run: course 250\u00b0, speed 12.0 kn", " nm on 040\u00b0"}},
      {"one", one_sight(), {"NO FIX", "1991-06-15 19:30:00 UTC"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetRead r = read_sheet(render_sheet_svg(c.fix), c.name);
    ASSERT_TRUE(r.well_formed);
    for (const char* t : c.texts) EXPECT_TRUE(r.has_text(t)) << t;
    for (std::size_t i = 0; i < c.fix.sights.size(); ++i) {
      const SightResult& s = c.fix.sights[i];
      SCOPED_TRACE(s.body + " " + std::to_string(i + 1));
      EXPECT_TRUE(r.has_text(zn_text(s.ap_zn_deg)));
      const SvgLine* az = azimuth_of(r, i);
      const SvgPath* arrow = arrow_of(r, i);
      ASSERT_NE(az, nullptr);
      ASSERT_NE(arrow, nullptr);
      const Mm ap = r.place(s.ap_lat_n, s.ap_lon_w);
      const Mm foot = r.offset(s.ap_lat_n, s.ap_lon_w, s.ap_zn_deg, s.ap_intercept_nm);
      EXPECT_NEAR(az->a.x, ap.x, place_tolerance_mm);
      EXPECT_NEAR(az->a.y, ap.y, place_tolerance_mm);
      EXPECT_NEAR(az->b.x, foot.x, place_tolerance_mm);
      EXPECT_NEAR(az->b.y, foot.y, place_tolerance_mm);
      ASSERT_EQ(arrow->points.size(), 3u);
      EXPECT_NEAR(arrow->points[0].x, foot.x, place_tolerance_mm);
      EXPECT_NEAR(arrow->points[0].y, foot.y, place_tolerance_mm);
      // Its base behind the point, toward the AP.
      const Mm base{(arrow->points[1].x + arrow->points[2].x) / 2, (arrow->points[1].y + arrow->points[2].y) / 2};
      EXPECT_LT(std::hypot(base.x - ap.x, base.y - ap.y), std::hypot(foot.x - ap.x, foot.y - ap.y));
      EXPECT_NEAR(cosine_with(*az, s.ap_zn_deg), s.ap_intercept_nm > 0 ? 1 : -1, 1e-3);
    }
    // No direction in one or two figures anywhere ("36°" and the like).
    for (const std::string& t : r.texts) {
      for (std::size_t at = t.find("\u00b0"); at != std::string::npos; at = t.find("\u00b0", at + 1)) {
        std::size_t end = at;
        if (end >= 2 && t[end - 2] == '.') end -= 2;  // a tenth of a degree
        std::size_t digits = 0;
        while (digits < end && std::isdigit(static_cast<unsigned char>(t[end - digits - 1]))) ++digits;
        const bool minutes_follow = at + 2 < t.size() && std::isdigit(static_cast<unsigned char>(t[at + 2]));
        if (!minutes_follow) {
          EXPECT_GE(digits, 3u) << t;
        }
      }
    }
  }
}

// A label's box as drawn: from its baseline start, the capitals' height
// above it, about 0.55 em a character.
struct Box {
  double x0, y0, x1, y1;
};
Box label_box(const SvgText& t) {
  std::size_t chars = 0;
  for (const char c : t.content) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return {t.at.x, t.at.y - 0.7 * t.size, t.at.x + 0.55 * t.size * static_cast<double>(chars), t.at.y + 0.15 * t.size};
}

bool crosses(const SvgLine& l, const Box& b) {
  const double length = std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
  const int steps = std::max(1, static_cast<int>(length / 0.05));
  for (int k = 0; k <= steps; ++k) {
    const double x = l.a.x + (l.b.x - l.a.x) * k / steps;
    const double y = l.a.y + (l.b.y - l.a.y) * k / steps;
    if (x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1) return true;
  }
  return false;
}

// The AP and DR labels stand clear of every line drawn and of each other
// (on the three-star sheet the four APs and the DR marks share one spot,
// with four azimuths and the track leaving it), and the key names only the
// kinds of mark the sheet shows.
TEST(SheetSvg, PointLabelsStandClearAndTheKeyNamesWhatIsDrawn) {
  struct Case {
    const char* name;
    FixResult fix;
    std::vector<const char*> keys, absent;
  };
  const Case cases[] = {
      {"stars",
       three_star_fix(),
       // The stars taken at one DR: its mark, no track.
       {"line of position", "left out", "azimuth, AP to the line", "DR, its time marked", "95 % error ellipse"},
       {"advanced line", "DR track, times marked"}},
      {"running",
       sun_running_fix(),
       {"line of position", "advanced line", "95 % error ellipse", "DR track, times marked"},
       {"left out", "DR, its time marked"}},
      {"one",
       one_sight(),
       {"line of position", "azimuth, AP to the line"},
       {"95 % error ellipse", "advanced line", "left out", "DR track, times marked"}},
      {"far", far_dr_fix(), {"line of position"}, {"azimuth, AP to the line", "advanced line"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetRead r = read_sheet(render_sheet_svg(c.fix), c.name);
    ASSERT_TRUE(r.well_formed);
    for (const char* k : c.keys) EXPECT_TRUE(r.has_text(k)) << k;
    for (const char* k : c.absent) EXPECT_FALSE(r.has_text(k)) << k;
    std::vector<Box> boxes;
    for (const SvgText& t : r.placed) {
      if (t.cls != "ap-label" && t.cls != "ap-off-label" && t.cls != "dr-label") continue;
      const Box b = label_box(t);
      for (const SvgLine& l : r.lines) {
        if (l.cls.rfind("lop", 0) == 0 || l.cls == "azimuth" || l.cls == "track") {
          EXPECT_FALSE(crosses(l, b)) << t.content << " over " << l.id << " " << l.cls;
        }
      }
      for (const Box& o : boxes) EXPECT_FALSE(b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1) << t.content;
      boxes.push_back(b);
    }
    if (std::string(c.name) == "stars") {
      EXPECT_EQ(boxes.size(), 2u);  // "AP1,2,3,4" and one DR label
    }
  }
}

// The geometry of the label check: convex quadrilaterals (a text's box as
// drawn), segments, and the fix's ring.
bool inside(const std::vector<Mm>& quad, Mm p) {
  int sign = 0;
  for (std::size_t k = 0; k < quad.size(); ++k) {
    const Mm a = quad[k], b = quad[(k + 1) % quad.size()];
    const double side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const int s = side > 0 ? 1 : side < 0 ? -1 : 0;
    if (s != 0 && sign != 0 && s != sign) return false;
    if (s != 0) sign = s;
  }
  return true;
}
bool segments_cross(Mm a, Mm b, Mm c, Mm d) {
  const auto side = [](Mm p, Mm q, Mm r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}
bool quad_meets_segment(const std::vector<Mm>& quad, Mm a, Mm b) {
  if (inside(quad, a) || inside(quad, b)) return true;
  for (std::size_t k = 0; k < quad.size(); ++k) {
    if (segments_cross(quad[k], quad[(k + 1) % quad.size()], a, b)) return true;
  }
  return false;
}
bool quads_meet(const std::vector<Mm>& p, const std::vector<Mm>& q) {
  for (std::size_t k = 0; k < q.size(); ++k) {
    if (quad_meets_segment(p, q[k], q[(k + 1) % q.size()])) return true;
  }
  return inside(q, p[0]);
}
double distance_to_segment(Mm p, Mm a, Mm b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}
double distance_to_quad(const std::vector<Mm>& quad, Mm p) {
  if (inside(quad, p)) return 0;
  double d = std::numeric_limits<double>::infinity();
  for (std::size_t k = 0; k < quad.size(); ++k) d = std::min(d, distance_to_segment(p, quad[k], quad[(k + 1) % 4]));
  return d;
}

// Ten stars in six minutes, some a few degrees apart in azimuth, one left
// out, and the current since the fix before: the lines crowd the fix.
FixResult crowded_fix() {
  FixResult f = three_star_fix();
  const LatLon truth{33.5, 118.4};
  const LatLon dr = sail(truth, 305, 4.2);
  f.sights.clear();
  const double zn[] = {10, 22, 40, 95, 104, 170, 200, 262, 300, 345};
  for (int i = 0; i < 10; ++i) {
    f.sights.push_back(sight_through("STAR " + std::to_string(i + 1), 20, 54 + i / 2, truth, zn[i], 20 + 4 * i, dr));
    f.sights.back().residual_nm = 0.05 * (i % 5) - 0.1;
  }
  f.sights[6].used = false;
  f.ellipse95 = Ellipse{0.9, 0.5, 30};
  Current c;
  c.set_deg = 125;
  c.drift_kn = 1.1;
  c.dr_lat_n = dr.lat_n;
  c.dr_lon_w = dr.lon_w;
  f.current = c;
  return f;
}

// Two stars: their fix and the lines' other crossing on the sheet.
FixResult two_star_fix() {
  FixResult f = three_star_fix();
  f.sights.resize(2);
  const LatLon other = sail({f.lat_n, f.lon_w}, 80, 3);
  f.second_intersection = std::make_pair(other.lat_n, other.lon_w);
  f.ellipse95 = Ellipse{2.0, 0.8, 80};
  return f;
}

// Every label on the sheet (the fix's, the plain fix's, the other
// intersection's, the current's, the DR's, the APs' and each line's), in
// the box its glyphs fill as the font draws them, keeps clear of the fix's
// ring, the ellipse's outline, every line drawn and every other label; and
// each mark's label stands by its mark.
TEST(SheetSvg, EveryLabelStandsClearOfTheFixTheLinesAndTheOtherLabels) {
  const std::vector<std::string> label_classes = {"fix-label", "plain-fix-label", "second-label", "current-label",
                                                  "dr-label",  "ap-label",        "ap-off-label", "lop-label"};
  struct Case {
    const char* name;
    FixResult fix;
    std::vector<std::string> marks;  // the mark labels it must show
  };
  const Case cases[] = {
      {"stars", three_star_fix(), {"fix-label"}},
      {"running", sun_running_fix(), {"fix-label"}},
      {"common error", common_error_fix(), {"fix-label", "plain-fix-label"}},
      {"crowded", crowded_fix(), {"fix-label", "current-label"}},
      {"two", two_star_fix(), {"fix-label", "second-label"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetRead r = read_sheet(render_sheet_svg(c.fix), "labels", {}, true);
    ASSERT_TRUE(r.well_formed);
    std::vector<const SvgTextBox*> labels;
    for (const SvgTextBox& b : r.boxes) {
      if (std::find(label_classes.begin(), label_classes.end(), b.cls) != label_classes.end()) labels.push_back(&b);
    }
    std::size_t lop_labels = 0;
    for (const SvgTextBox* b : labels) lop_labels += b->cls == "lop-label";
    EXPECT_EQ(lop_labels, c.fix.sights.size());
    const Mm fix = fix_centre(r, "fix-ring");
    ASSERT_EQ(r.ellipses.count("ellipse95"), 1u);
    const std::vector<double>& e = r.ellipses.at("ellipse95");
    std::vector<Mm> outline;
    for (int k = 0; k <= 360; k += 2) {
      const double t = k * std::numbers::pi / 180, turn = e[4] * std::numbers::pi / 180;
      const double u = e[2] * std::cos(t), v = e[3] * std::sin(t);
      outline.push_back(
          {e[0] + u * std::cos(turn) - v * std::sin(turn), e[1] + u * std::sin(turn) + v * std::cos(turn)});
    }
    for (const std::string& mark : c.marks) {
      EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const SvgTextBox* b) { return b->cls == mark; }))
          << mark;
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const SvgTextBox& b = *labels[i];
      SCOPED_TRACE(b.content);
      // The ring of 2.6 mm and half its stroke.
      EXPECT_GT(distance_to_quad(b.corners, fix), 2.85);
      for (std::size_t k = 1; k < outline.size(); ++k) {
        EXPECT_FALSE(quad_meets_segment(b.corners, outline[k - 1], outline[k])) << "the ellipse";
      }
      for (const SvgLine& l : r.lines) {
        if (l.id == "grid" || l.id == "legend") continue;
        EXPECT_FALSE(quad_meets_segment(b.corners, l.a, l.b)) << l.id << " " << l.cls;
      }
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        EXPECT_FALSE(quads_meet(b.corners, labels[j]->corners)) << labels[j]->content;
      }
    }
    // Each mark's label by its mark: the fix's within 8 mm of its ellipse's
    // reach, the other crosses' within 6 mm, the current's within 8 mm of
    // its arrow (which the azimuths from the DR crowd).
    const auto nearest = [&](const std::string& cls, Mm at) {
      double d = std::numeric_limits<double>::infinity();
      for (const SvgTextBox* b : labels) {
        if (b->cls == cls) d = std::min(d, distance_to_quad(b->corners, at));
      }
      return d;
    };
    EXPECT_LT(nearest("fix-label", fix), std::max({2.6, e[2], e[3]}) + 8);
    for (const SvgLine& l : r.lines) {
      const Mm middle{(l.a.x + l.b.x) / 2, (l.a.y + l.b.y) / 2};
      if (l.id == "plain-fix") {
        EXPECT_LT(nearest("plain-fix-label", middle), 6);
      } else if (l.id == "second") {
        EXPECT_LT(nearest("second-label", middle), 6);
      } else if (l.cls == "current-line") {
        double d = std::numeric_limits<double>::infinity();
        for (int k = 0; k <= 20; ++k) {
          d = std::min(d,
                       nearest("current-label", {l.a.x + (l.b.x - l.a.x) * k / 20, l.a.y + (l.b.y - l.a.y) * k / 20}));
        }
        EXPECT_LT(d, 8) << "the current's arrow";
      }
    }
  }
}

// The legend's texts as drawn: each stays inside the page, clear of the
// legend's other texts and of every text of the plot (its labels, the
// graticule's, the title and the scale); a row too long for the page goes
// on in the rows below it, indented, so that the rows read in order give
// back every text whole. The cases: a fix allowing for a common error, a
// running fix, ten lines with a current, warnings naming a 6-digit line
// of the log, and the catalogue's longest body name beside twenty of the
// widest capitals.
TEST(SheetSvg, EveryLegendTextStaysOnThePageClearOfTheOthers) {
  FixResult six_digits = three_star_fix();
  six_digits.warnings = {
      "SightLog.csv line 123456: SPICA at 21:03:00 left out: 7.0 nm from the fix of the others",
      "SightLog.csv line 654321: the run between the first sight and the last is 11 h 3 min: give the run",
      "SightLog.csv line 100000: WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW is not in the catalogue"};
  FixResult long_names = three_star_fix();
  long_names.sights[0].body = "RIGEL KENTAURUS";
  long_names.sights[1].body = std::string(20, 'W');
  struct Case {
    const char* name;
    FixResult fix;
    std::vector<std::string> whole;  // texts the rows give back whole
  };
  const Case cases[] = {
      {"common error", common_error_fix(), {"Common error +3.0' allowed for (PLAIN FIX: the small cross)"}},
      {"running", sun_running_fix(), {"R FIX 1991-06-15 12:00:00 UTC", "Run: course 250\u00b0, speed 12.0 kn"}},
      {"crowded",
       crowded_fix(),
       {"95 % ellipse: 0.9 x 0.5 nm (semi-axes), major axis 030\u00b0, from the assumed errors"}},
      {"six digits", six_digits, six_digits.warnings},
      {"long names", long_names, {"RIGEL KENTAURUS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetRead r = read_sheet(render_sheet_svg(c.fix), "legend", {}, true);
    ASSERT_TRUE(r.well_formed);
    std::vector<const SvgTextBox*> legend, others;
    std::string rows;
    for (const SvgTextBox& b : r.boxes) {
      if (b.content.empty()) continue;  // the number column's empty title
      (b.id == "legend" ? legend : others).push_back(&b);
      if (b.id == "legend") rows += (rows.empty() ? "" : " ") + b.content;
    }
    ASSERT_GT(legend.size(), 10u);
    for (std::size_t i = 0; i < legend.size(); ++i) {
      const SvgTextBox& b = *legend[i];
      SCOPED_TRACE(b.content);
      for (const Mm& m : b.corners) EXPECT_TRUE(m.x >= 0 && m.x <= 297 && m.y >= 0 && m.y <= 210) << m.x << " " << m.y;
      for (std::size_t j = i + 1; j < legend.size(); ++j) {
        EXPECT_FALSE(quads_meet(b.corners, legend[j]->corners)) << legend[j]->content;
      }
      for (const SvgTextBox* o : others) EXPECT_FALSE(quads_meet(b.corners, o->corners)) << o->content;
    }
    // Read without the blanks, as a word broken for want of one joins again.
    const auto unspaced = [](std::string t) {
      t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
      return t;
    };
    for (const std::string& t : c.whole) {
      EXPECT_NE(unspaced(rows).find(unspaced(t)), std::string::npos) << t << "\nin: " << rows;
    }
  }
}

// A row broken for the page: its first words where the row was, the rest
// in the rows below indented under them, and no row between.
TEST(SheetSvg, ALegendRowTooLongForThePageHangsItsRestIndented) {
  const SheetRead r = read_sheet(render_sheet_svg(common_error_fix()), "hanging", {}, true);
  std::vector<const SvgTextBox*> legend;
  for (const SvgTextBox& b : r.boxes) {
    if (b.id == "legend") legend.push_back(&b);
  }
  const auto first = std::find_if(legend.begin(), legend.end(),
                                  [](const SvgTextBox* b) { return b->content.rfind("Common error", 0) == 0; });
  ASSERT_NE(first, legend.end());
  ASSERT_NE(first + 1, legend.end());
  EXPECT_EQ((*first)->content, "Common error +3.0' allowed for");
  EXPECT_EQ((*(first + 1))->content, "(PLAIN FIX: the small cross)");
  const auto left = [](const SvgTextBox* b) {
    return std::min({b->corners[0].x, b->corners[1].x, b->corners[2].x, b->corners[3].x});
  };
  const auto top = [](const SvgTextBox* b) { return std::min(b->corners[0].y, b->corners[2].y); };
  EXPECT_GT(left(*(first + 1)), left(*first) + 1);
  EXPECT_GT(top(*(first + 1)), top(*first));
  EXPECT_LT(top(*(first + 1)) - top(*first), 5);
}

// A sheet of many sights holds as many labels as it has room for and says
// how many it left off; its table of sights ends in a count of the rest;
// and names and warnings of multi-byte characters, cut for width, stay
// whole characters (the sheet reads as XML).
TEST(SheetSvg, ManySightsKeepTheLabelsTheSheetHoldsAndTheTextWhole) {
  FixResult f = three_star_fix();
  const LatLon truth{33.5, 118.4};
  const LatLon dr = sail(truth, 305, 4.2);
  f.sights.clear();
  for (int i = 0; i < 400; ++i) {
    f.sights.push_back(sight_through("VEGA", 20 + i / 60 % 4, i % 60, truth, 0.9 * i, 20 + i % 50, dr));
  }
  const std::string e_acute = "\xC3\xA9";
  std::string long_name;
  for (int i = 0; i < 30; ++i) long_name += e_acute;
  f.sights[0].body = long_name;
  f.warnings = {"SightLog.csv line 3: body \"" + long_name + "\" is not in the catalogue"};
  const SheetRead r = read_sheet(render_sheet_svg(f), "many");
  ASSERT_TRUE(r.well_formed);
  std::size_t labels = 0;
  for (const SvgText& t : r.placed) {
    labels += t.cls == "lop-label" || t.cls == "ap-label" || t.cls == "ap-off-label" || t.cls == "dr-label";
    EXPECT_TRUE(orb::valid_utf8(t.content)) << t.content;
  }
  EXPECT_GT(labels, 20u);
  EXPECT_LE(labels, label_budget);
  std::string left_off, more;
  for (const std::string& t : r.texts) {
    if (t.find("labels left off: more than the sheet holds") != std::string::npos) left_off = t;
    if (t.find("more sights: see the report") != std::string::npos) more = t;
  }
  // 400 lines' labels and the one AP label ("AP1,2,...") the sights share
  // with the DR's: what is not drawn is counted.
  ASSERT_FALSE(left_off.empty());
  EXPECT_EQ(std::stoul(left_off), 400 + 2 - labels) << left_off;
  ASSERT_FALSE(more.empty());
  EXPECT_EQ(more.rfind("and ", 0), 0u) << more;
  // The table's body column holds whole characters of the name: sixteen at
  // most, fewer where the sixteen would reach the next column.
  const auto table_cell = std::find_if(r.texts.begin(), r.texts.end(), [&](const std::string& t) {
    return !t.empty() && t.size() < 30 * e_acute.size() && t.find_first_not_of(e_acute) == std::string::npos;
  });
  ASSERT_NE(table_cell, r.texts.end());
  EXPECT_EQ(table_cell->size() % e_acute.size(), 0u);
  EXPECT_LE(table_cell->size(), 16 * e_acute.size());
}

TEST(SheetSvg, RecordsAtTheEdgesStillGiveASheetOfThePage) {
  FixResult empty;
  FixResult huge_intercept = one_sight();
  huge_intercept.sights[0].ap_intercept_nm = 5000;
  FixResult polar = three_star_fix({89.95, 40});
  FixResult odd_name = one_sight();
  odd_name.sights[0].body = "A<B>&\"C\x01";
  struct Case {
    const char* name;
    const FixResult& fix;
  };
  for (const Case& c : {Case{"empty", empty}, Case{"huge_intercept", huge_intercept}, Case{"polar", polar},
                        Case{"odd_name", odd_name}}) {
    SCOPED_TRACE(c.name);
    const std::string svg = render_sheet_svg(c.fix);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    const SheetRead r = read_sheet(svg, c.name);
    ASSERT_TRUE(r.well_formed);
    for (const SvgLine& l : r.lines) {
      for (Mm p : {l.a, l.b}) EXPECT_TRUE(p.x >= 0 && p.x <= 297 && p.y >= 0 && p.y <= 210) << l.id;
    }
  }
  EXPECT_TRUE(read_sheet(render_sheet_svg(odd_name), "odd_name").has_text("A<B>&\"C 19:30"));
  // Too near the pole for a Mercator sheet: said in the plot's place, the
  // legend still there.
  const SheetRead near_pole = read_sheet(render_sheet_svg(polar), "polar");
  EXPECT_TRUE(near_pole.has_text("NO MERCATOR SHEET BEYOND LATITUDE 80 N OR S"));
  EXPECT_TRUE(near_pole.has_text("FIX 1991-06-15 21:00:00 UTC"));
  EXPECT_EQ(near_pole.circles.count("fix"), 0u);
}

}  // namespace
}  // namespace orbfix::testing
