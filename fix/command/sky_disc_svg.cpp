#include "fix/command/sky_disc_svg.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/angles.hpp"
#include "fix/command/sky_disc.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/sheet/label_placement.hpp"
#include "fix/sheet/pdf_document.hpp"
#include "fix/sheet/svg_elements.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

constexpr double page_width = 210.0, page_height = 297.0;
constexpr double centre_x = 105.0, centre_y = 128.0;
constexpr double horizon_mm = 82.0;  // the horizon's radius
constexpr double name_size = 2.3;
using namespace svg_palette;
constexpr std::string_view planet_colour = "#8a3b00";
constexpr std::string_view sky = "#f3f6fb";

// A dot's radius, millimetres, by visual magnitude: 2.1 mm at -1.5, 0.7 at
// 2.5, every magnitude a step of 0.35 mm, within 0.5 and 2.4.
double dot_radius(double mag) { return std::clamp(1.6 - 0.35 * mag, 0.5, 2.4); }

struct Page {
  std::string svg;
  LabelPlacer labels{LabelBox{2, 2, page_width - 2, page_height - 2}};

  static double px(const DiscPoint& p) { return centre_x + p.x * horizon_mm; }
  static double py(const DiscPoint& p) { return centre_y - p.y * horizon_mm; }

  void line(double x1, double y1, double x2, double y2, std::string_view stroke, double width,
            const std::string& attrs = {}) {
    svg += svg_line(x1, y1, x2, y2, stroke, width, attrs);
  }
  void circle(double x, double y, double r, const std::string& paint, const std::string& attrs = {}) {
    svg += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"" + n(r) + "\" " + paint + attrs + "/>\n";
  }
  void text(double x, double y, std::string_view content, double size, std::string_view fill,
            const std::string& attrs = {}) {
    svg += svg_text(x, y, content, size, fill, attrs);
  }
  // A body's name beside its dot, where it clears the others.
  void name(double x, double y, double r, const std::string& content, std::string_view fill) {
    // The disc's bodies number under the labels a sheet holds.
    if (const auto at = labels.place(x, y, content, name_size, r + 0.5)) {
      text(at->x, at->y, content, name_size, fill, " class=\"body-name\"");
    }
  }
};

// "2025-11-10 18:38 UTC".
std::string utc_minutes(const UtcTime& t) {
  std::string s = format_utc(whole_second(t)).substr(0, 16);
  s[10] = ' ';
  return s + " UTC";
}

void draw_title(Page& p, const PlanData& plan) {
  p.svg += "<g id=\"title\">\n";
  std::string when = "The sky at " + utc_minutes(plan.utc);
  if (!plan.twilight.empty()) when += ", " + plan.twilight + " twilight";
  p.text(12, 16, "STAR FINDER", 6.0, ink, " class=\"title\" font-weight=\"bold\"");
  p.text(12, 24, when, 3.6, ink, " class=\"title\"");
  p.text(12, 30, "DR " + position_text(plan.lat_n, plan.lon_w) + ";  north up, true azimuths clockwise", 3.0, ink,
         " class=\"title\"");
  p.svg += "</g>\n";
}

void draw_frame(Page& p) {
  p.svg += "<circle id=\"horizon\" cx=\"" + n(centre_x) + "\" cy=\"" + n(centre_y) + "\" r=\"" + n(horizon_mm) +
           "\" fill=\"" + std::string(sky) + "\" stroke=\"" + std::string(ink) + "\" stroke-width=\"0.5\"/>\n";
  p.svg += "<g id=\"altitude-rings\">\n";
  for (int h = 15; h <= 75; h += 15) {
    const double r = horizon_mm * (90 - h) / 90.0;
    p.svg += "<circle id=\"alt" + std::to_string(h) + "\" class=\"alt-ring\" cx=\"" + n(centre_x) + "\" cy=\"" +
             n(centre_y) + "\" r=\"" + n(r) + "\" fill=\"none\" stroke=\"" + std::string(grid_blue) +
             "\" stroke-width=\"0.25\"/>\n";
    p.text(centre_x + 0.6, centre_y - r - 0.6, std::to_string(h) + std::string(utf8_degree), 2.0, blue,
           " class=\"alt-label\"");
  }
  p.svg += "</g>\n<g id=\"azimuth-scale\">\n";
  for (int z = 0; z < 360; z += 10) {
    const DiscPoint rim = disc_point(0, z);
    const double tick = z % 30 == 0 ? 3.0 : 1.8;
    const double ux = rim.x, uy = -rim.y;  // outward, on the page
    p.line(centre_x + ux * horizon_mm, centre_y + uy * horizon_mm, centre_x + ux * (horizon_mm + tick),
           centre_y + uy * (horizon_mm + tick), ink, 0.3, " class=\"az-tick\"");
    if (z % 30 == 0) {
      const double r = horizon_mm + 6.2;
      p.text(centre_x + ux * r, centre_y + uy * r + 1.1, azimuth_text(z, 0, ""), 3.0, ink,
             " class=\"az-label\" text-anchor=\"middle\"");
    }
  }
  p.svg += "</g>\n";
}

void draw_best(Page& p, const PlanData& plan) {
  p.svg += "<g id=\"best\">\n";
  for (const PlannedBody& b : plan.bodies) {
    const bool in3 = named_in(plan.best3, b.name), in4 = named_in(plan.best4, b.name);
    if (!in3 && !in4) continue;
    const DiscPoint d = disc_point(b.hc, b.zn);
    const std::string cls = std::string("best-line") + (in3 ? " best3" : "") + (in4 ? " best4" : "");
    p.line(centre_x, centre_y, Page::px(d), Page::py(d), red, in3 ? 0.45 : 0.3,
           " id=\"best-" + disc_id(b.name) + "\" class=\"" + cls + "\"" + (in3 ? "" : " stroke-dasharray=\"1.5 1\""));
    p.labels.avoid_line(centre_x, centre_y, Page::px(d), Page::py(d));
    p.circle(Page::px(d), Page::py(d), dot_radius(b.mag) + 1.2,
             "fill=\"none\" stroke=\"" + std::string(red) + "\" stroke-width=\"0.4\"",
             " class=\"best-ring" + std::string(in3 ? " best3" : "") + (in4 ? " best4" : "") + "\"");
  }
  p.svg += "</g>\n";
}

// The Moon's disc: dark, with the lit part toward the Sun (a half disc
// and the terminator, a half ellipse of semi-axis r |cos i|).
void draw_moon(Page& p, const PlanData& plan) {
  const PlannedBody& m = plan.moon;
  const DiscPoint d = disc_point(m.hc, m.zn);
  const double x = Page::px(d), y = Page::py(d), r = 2.6;
  const double toward = bright_limb_direction(m, plan.sun) / orb::degree;
  const double i = plan.moon_phase_angle_deg * orb::degree;
  const double rx = r * std::fabs(std::cos(i));
  // Drawn with the lit side to the right (+x on the page), then turned:
  // the page's angle of the bright limb is `toward` from up, clockwise.
  p.svg += "<g id=\"moon\" class=\"moon\">\n";
  p.circle(x, y, r, "fill=\"#555555\" stroke=\"" + std::string(ink) + "\" stroke-width=\"0.25\"",
           " class=\"moon-disc\"");
  p.svg += "<path class=\"moon-lit\" d=\"M 0 " + n(-r) + " A " + n(r) + " " + n(r) + " 0 0 1 0 " + n(r) + " A " +
           n(rx) + " " + n(r) + " 0 0 " + (plan.moon_phase_angle_deg < 90 ? "1" : "0") + " 0 " + n(-r) +
           " Z\" fill=\"#f6e7a1\" transform=\"translate(" + n(x) + " " + n(y) + ") rotate(" + n(toward - 90.0) +
           ")\"/>\n";
  p.labels.avoid_box(LabelBox{x - r, y - r, x + r, y + r});
  p.name(x, y, r, "MOON " + fixed_text(100.0 * illuminated_fraction(plan.moon_phase_angle_deg), 0) + " %", ink);
  p.svg += "</g>\n";
}

// The Sun below the horizon: a mark outside the rim at its bearing.
void draw_sun(Page& p, const PlanData& plan) {
  const DiscPoint rim = disc_point(0, plan.sun.zn);
  const double r = plan.sun.hc > 0 ? horizon_mm * (90 - plan.sun.hc) / 90.0 : horizon_mm + 11.5;
  const double x = centre_x + rim.x * r, y = centre_y - rim.y * r;
  p.svg += "<g id=\"sun\">\n";
  p.circle(x, y, 2.0, "fill=\"#f2b705\" stroke=\"" + std::string(ink) + "\" stroke-width=\"0.3\"",
           " class=\"sun-mark\"");
  p.text(x, y + 5.2, "SUN " + azimuth_text(plan.sun.zn, 0), 2.4, ink, " class=\"sun-label\" text-anchor=\"middle\"");
  p.svg += "</g>\n";
}

void draw_bodies(Page& p, const PlanData& plan) {
  // The dots first, so that no name is written over one.
  for (const PlannedBody& b : plan.bodies) {
    const DiscPoint d = disc_point(b.hc, b.zn);
    const double r = dot_radius(b.mag);
    p.labels.avoid_box(LabelBox{Page::px(d) - r, Page::py(d) - r, Page::px(d) + r, Page::py(d) + r});
  }
  p.svg += "<g id=\"stars\">\n";
  std::string planets;
  for (const PlannedBody& b : plan.bodies) {
    if (b.name == "MOON") continue;
    if (is_navigational_planet(b.name)) continue;
    const DiscPoint d = disc_point(b.hc, b.zn);
    const double r = dot_radius(b.mag);
    p.svg += "<g id=\"star-" + disc_id(b.name) + "\" class=\"star\">\n";
    p.circle(Page::px(d), Page::py(d), r, "fill=\"" + std::string(ink) + "\"", " class=\"body-dot\"");
    p.name(Page::px(d), Page::py(d), r, b.name, ink);
    p.svg += "</g>\n";
  }
  p.svg += "</g>\n<g id=\"planets\">\n";
  for (const PlannedBody& b : plan.bodies) {
    if (!is_navigational_planet(b.name)) continue;
    const DiscPoint d = disc_point(b.hc, b.zn);
    const double r = dot_radius(b.mag);
    p.svg += "<g id=\"planet-" + disc_id(b.name) + "\" class=\"planet\">\n";
    p.circle(Page::px(d), Page::py(d), r,
             "fill=\"" + std::string(planet_colour) + "\" stroke=\"" + std::string(ink) + "\" stroke-width=\"0.2\"",
             " class=\"body-dot\"");
    p.name(Page::px(d), Page::py(d), r, b.name, planet_colour);
    p.svg += "</g>\n";
  }
  p.svg += "</g>\n";
}

std::string best_text(const char* label, const std::vector<std::string>& names, const Ellipse& e) {
  if (names.empty()) return std::string(label) + "none, no set of bodies gives a cut";
  std::string s = label;
  for (const std::string& name : names) s += (&name == &names.front() ? "" : ", ") + name;
  return s + "   95 % ellipse " + fixed_text(e.major_nm, 1) + " x " + fixed_text(e.minor_nm, 1) + " nm";
}

void draw_legend(Page& p, const PlanData& plan) {
  p.svg += "<g id=\"legend\">\n";
  double y = 236;
  p.text(12, y, best_text("Best three: ", plan.best3, plan.ellipse3), 3.0, red, " class=\"legend-best3\"");
  y += 5;
  p.text(12, y, best_text("Best four:  ", plan.best4, plan.ellipse4), 3.0, red, " class=\"legend-best4\"");
  y += 6;
  p.text(12, y,
         "Ringed and joined to the zenith: the best three by full lines, the others of the best four by broken "
         "ones.",
         2.6, ink);
  y += 5;
  p.text(12, y, "Sun: bearing " + azimuth_text(plan.sun.zn, 0) + ", altitude " + altitude_text(plan.sun.hc), 2.8, ink,
         " class=\"legend-sun\"");
  y += 5;
  const bool moon_up = plan.moon.hc > 0;
  p.text(12, y,
         "Moon: " + fixed_text(100.0 * illuminated_fraction(plan.moon_phase_angle_deg), 0) + " % lit, " +
             (moon_up ? "altitude " + altitude_text(plan.moon.hc) + ", bearing " + azimuth_text(plan.moon.zn, 0)
                      : std::string("below the horizon")),
         2.8, ink, " class=\"legend-moon\"");
  y += 7;
  p.text(12, y, "Magnitude:", 2.8, ink);
  double x = 34;
  for (int mag = -1; mag <= 3; ++mag) {
    p.circle(x, y - 1.0, dot_radius(mag), "fill=\"" + std::string(ink) + "\"", " class=\"legend-dot\"");
    p.text(x + 3.0, y, (mag > 0 ? "+" : "") + std::to_string(mag), 2.6, ink);
    x += 14;
  }
  p.text(12, y + 6,
         "Stars and planets above 10" + std::string(utf8_degree) + "; altitude rings every 15" +
             std::string(utf8_degree) + ".",
         2.6, ink);
  p.svg += "</g>\n";
}

}  // namespace

std::string disc_id(const std::string& name) {
  std::string out = name;
  for (char& c : out) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
  }
  return out;
}

std::string render_sky_disc_svg(const PlanData& plan) {
  Page p;
  p.svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\">\n"
          "<rect id=\"paper\" x=\"0\" y=\"0\" width=\"210\" height=\"297\" fill=\"#ffffff\"/>\n";
  draw_title(p, plan);
  draw_frame(p);
  // The rim's figures and the titles are kept clear of names.
  p.labels.avoid_box(LabelBox{0, 0, page_width, 34});
  draw_best(p, plan);
  if (plan.moon.hc > 0) draw_moon(p, plan);
  draw_bodies(p, plan);
  draw_sun(p, plan);
  draw_legend(p, plan);
  p.svg += "</svg>\n";
  return p.svg;
}

std::optional<std::string> sky_disc_pdf(const PlanData& plan, std::string& error) {
  return pdf_from_svg_pages({render_sky_disc_svg(plan)}, a4_portrait, error);
}

}  // namespace orbfix
