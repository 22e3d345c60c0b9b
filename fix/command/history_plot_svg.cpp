#include "fix/command/history_plot_svg.hpp"

#include <algorithm>
#include <cmath>

#include "fix/command/history_report.hpp"
#include "fix/sheet/pdf_document.hpp"
#include "fix/sheet/svg_elements.hpp"

namespace orbfix {

namespace {

using namespace svg_palette;

constexpr double left = 28, right = 285, width = right - left;
constexpr double ce_top = 34, ce_bottom = 122;
constexpr double s0_top = 140, s0_bottom = 192;

struct Axis {
  double top_value, bottom_value, top_mm, bottom_mm;
  [[nodiscard]] double y(double v) const {
    const double clamped = std::clamp(v, std::min(top_value, bottom_value), std::max(top_value, bottom_value));
    return top_mm + (top_value - clamped) / (top_value - bottom_value) * (bottom_mm - top_mm);
  }
};

void text(std::string& svg, double x, double y, std::string_view content, double size, std::string_view fill,
          const std::string& attrs = {}) {
  svg += svg_text(x, y, content, size, fill, attrs);
}

void line(std::string& svg, double x1, double y1, double x2, double y2, std::string_view stroke, double w,
          const std::string& attrs = {}) {
  svg += svg_line(x1, y1, x2, y2, stroke, w, attrs);
}

void frame(std::string& svg, const char* id, const Axis& a, double step, const std::string& unit) {
  svg += "<rect id=\"" + std::string(id) + "\" x=\"" + n(left) + "\" y=\"" + n(a.top_mm) + "\" width=\"" + n(width) +
         "\" height=\"" + n(a.bottom_mm - a.top_mm) + "\" data-top=\"" + n(a.top_value) + "\" data-bottom=\"" +
         n(a.bottom_value) + "\" fill=\"none\" stroke=\"" + std::string(ink) + "\" stroke-width=\"0.3\"/>\n";
  for (double v = a.bottom_value; v <= a.top_value + 1e-9; v += step) {
    line(svg, left, a.y(v), right, a.y(v), grid_blue, 0.15);
    text(svg, left - 1.5, a.y(v) + 0.9, (v > 0 && !unit.empty() ? "+" : "") + fixed_text(v, 0) + unit, 2.4, blue,
         " class=\"y-label\" text-anchor=\"end\"");
  }
}

// The largest magnitude the common errors reach with their bars, in whole
// minutes from 2 to 10.
double common_reach(const VoyageHistory& h) {
  double m = 2;
  for (const HistoryRound& r : h.rounds) {
    if (r.common_error) m = std::max(m, std::fabs(r.common_error->min) + r.common_error->sigma_min);
  }
  return std::min(10.0, std::ceil(m));
}

double sigma0_reach(const VoyageHistory& h) {
  double m = 2;
  for (const HistoryRound& r : h.rounds) {
    if (r.sigma0) m = std::max(m, *r.sigma0);
  }
  return std::min(10.0, std::ceil(m));
}

}  // namespace

std::string render_history_plot_svg(const VoyageHistory& h) {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"297mm\" height=\"210mm\" viewBox=\"0 0 297 210\">\n"
      "<rect id=\"paper\" x=\"0\" y=\"0\" width=\"297\" height=\"210\" fill=\"#ffffff\"/>\n<g id=\"title\">\n";
  std::string heading = "VOYAGE HISTORY  " + rounds_text(h.rounds.size());
  if (!h.rounds.empty()) {
    heading += ", " + format_utc(h.rounds.front().from_utc).substr(0, 10) + " to " +
               format_utc(h.rounds.back().to_utc).substr(0, 10);
  }
  text(svg, left, 12, heading, 5.0, ink, " font-weight=\"bold\"");
  double y = 19;
  for (const std::string& l : personal_error_lines(h)) {
    text(svg, left, y, l, 3.0, ink, " class=\"personal-error-text\"");
    y += 4.5;
  }
  svg += "</g>\n";

  const double reach = common_reach(h);
  const Axis ce{reach, -reach, ce_top, ce_bottom};
  const Axis s0{sigma0_reach(h), 0, s0_top, s0_bottom};
  const double count = static_cast<double>(std::max<std::size_t>(1, h.rounds.size()));
  const auto x_of = [&](std::size_t k) { return left + (static_cast<double>(k) + 0.5) / count * width; };

  svg += "<g id=\"common-error-panel\">\n";
  frame(svg, "common-error-frame", ce, reach > 5 ? 2.0 : 1.0, "\xE2\x80\xB2");
  text(svg, left, ce_top - 2,
       "Common error of each round, minutes of arc (+ the altitudes high), with its standard error", 2.8, ink);
  line(svg, left, ce.y(0), right, ce.y(0), ink, 0.3, " id=\"zero\"");
  if (h.personal) {
    const PersonalError& p = *h.personal;
    const double y1 = ce.y(p.min + p.sigma_min), y2 = ce.y(p.min - p.sigma_min);
    svg += "<rect id=\"personal-error-band\" x=\"" + n(left) + "\" y=\"" + n(y1) + "\" width=\"" + n(width) +
           "\" height=\"" + n(y2 - y1) + "\" fill=\"" + std::string(red) + "\" fill-opacity=\"0.12\"/>\n";
    line(svg, left, ce.y(p.min), right, ce.y(p.min), red, 0.4, " id=\"personal-error\" class=\"personal-error\"");
  }
  // Many rounds: thinner marks.
  const double mark = std::clamp(width / count * 0.35, 0.25, 1.0);
  for (std::size_t k = 0; k < h.rounds.size(); ++k) {
    const HistoryRound& r = h.rounds[k];
    if (!r.common_error) continue;
    const double x = x_of(k);
    const std::string id = std::to_string(k + 1);
    line(svg, x, ce.y(r.common_error->min + r.common_error->sigma_min), x,
         ce.y(r.common_error->min - r.common_error->sigma_min), blue, mark * 0.4, " class=\"error-bar\"");
    svg += "<circle id=\"ce-" + id + "\" class=\"common-error-point\" cx=\"" + n(x) + "\" cy=\"" +
           fixed_text(ce.y(r.common_error->min), 3) + "\" r=\"" + n(mark) + "\" fill=\"" + std::string(blue) + "\"/>\n";
  }
  svg += "</g>\n<g id=\"sigma0-panel\">\n";
  frame(svg, "sigma0-frame", s0, s0.top_value > 5 ? 2.0 : 1.0, "");
  text(svg, left, s0_top - 2, "sigma0 of each round: the sights' scatter over the assumed (1: as assumed)", 2.8, ink);
  line(svg, left, s0.y(1), right, s0.y(1), ink, 0.3, " id=\"sigma0-one\" stroke-dasharray=\"1.5 1\"");
  for (std::size_t k = 0; k < h.rounds.size(); ++k) {
    const HistoryRound& r = h.rounds[k];
    if (!r.sigma0) continue;
    svg += "<circle id=\"s0-" + std::to_string(k + 1) + "\" class=\"sigma0-point\" cx=\"" + n(x_of(k)) + "\" cy=\"" +
           fixed_text(s0.y(*r.sigma0), 3) + "\" r=\"" + n(mark) + "\" fill=\"" + std::string(ink) + "\"/>\n";
  }
  svg += "</g>\n<g id=\"rounds-axis\">\n";
  // About ten of the rounds named under the plot: number and date.
  const std::size_t every = std::max<std::size_t>(1, (h.rounds.size() + 9) / 10);
  for (std::size_t k = 0; k < h.rounds.size(); k += every) {
    const double x = x_of(k);
    line(svg, x, s0_bottom, x, s0_bottom + 1.5, ink, 0.25);
    text(svg, x, s0_bottom + 5, std::to_string(k + 1) + "  " + format_utc(h.rounds[k].from_utc).substr(5, 5), 2.4, ink,
         " class=\"x-label\" text-anchor=\"middle\"");
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

std::optional<std::string> history_plot_pdf(const VoyageHistory& h, std::string& error) {
  return pdf_from_svg_pages({render_history_plot_svg(h)}, a4_landscape, error);
}

}  // namespace orbfix
