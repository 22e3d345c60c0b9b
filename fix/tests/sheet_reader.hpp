// The drawn sheet read back for the tests: the SVG written to a file,
// parsed by sheet_probe.py (python3's XML parser), optionally rendered by
// rsvg-convert and its pixels probed; and the test's own Mercator
// reading of the sheet's graticule, which places a position on the page
// from two labelled parallels and two labelled meridians.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.hpp"

namespace orbfix::testing {

struct Mm {
  double x = 0;
  double y = 0;
};

struct SvgLine {
  std::string id, cls;
  Mm a, b;
};

struct SvgText {
  std::string cls, content;
  Mm at;  // the baseline's start
  double size = 0;
};

// The box a text's glyphs fill as drawn (rotated with the text), corner by
// corner round it.
struct SvgTextBox {
  std::string id, cls, content;  // id: the text's or its group's
  std::vector<Mm> corners;
};

struct SvgPath {
  std::string id, cls;
  std::vector<Mm> points;
};

struct SheetRead {
  bool well_formed = false;
  std::string root;                                                // "svg 297mm 210mm 0 0 297 210"
  std::vector<std::pair<double, double>> parallels;                // latitude, y
  std::vector<std::pair<double, double>> meridians;                // longitude west, x
  std::multimap<std::string, std::pair<std::string, Mm>> circles;  // id -> class, centre
  std::vector<SvgLine> lines;
  std::map<std::string, std::vector<double>> ellipses;  // id -> cx cy rx ry rotation
  std::vector<std::string> texts;
  std::vector<std::string> text_classes;
  std::vector<SvgText> placed;    // every text with its place
  std::vector<SvgTextBox> boxes;  // every text's box, when asked for
  std::vector<SvgPath> paths;
  std::vector<std::vector<int>> pixels;  // r g b per probe

  [[nodiscard]] const SvgLine* line(const std::string& id) const {
    for (const SvgLine& l : lines) {
      if (l.id == id && l.cls.rfind("lop", 0) == 0) return &l;
    }
    return nullptr;
  }
  [[nodiscard]] bool has_text(const std::string& s) const {
    for (const std::string& t : texts) {
      if (t.find(s) != std::string::npos) return true;
    }
    return false;
  }

  // Meridional parts (minutes) of a latitude on the sphere.
  static double parts(double lat) {
    return 10800 / std::numbers::pi * std::log(std::tan(std::numbers::pi / 4 + lat * std::numbers::pi / 360));
  }
  // The page point of a position, from the outermost labelled parallels
  // and meridians (longitudes taken the short way from the first).
  [[nodiscard]] Mm place(double lat_n, double lon_w) const {
    const auto& [f1, y1] = parallels.front();
    const auto& [f2, y2] = parallels.back();
    const auto& [l1, x1] = meridians.front();
    auto unwrap = [&](double lon) { return l1 + std::remainder(lon - l1, 360.0); };
    const double l2 = unwrap(meridians.back().first);
    const double x2 = meridians.back().second;
    return {x1 + (unwrap(lon_w) - l1) * (x2 - x1) / (l2 - l1),
            y1 + (parts(lat_n) - parts(f1)) * (y2 - y1) / (parts(f2) - parts(f1))};
  }
  // Millimetres per nautical mile at a latitude: a minute of longitude's
  // length on the page times sec(latitude).
  [[nodiscard]] double mm_per_nm(double lat_n) const {
    const auto& [l1, x1] = meridians.front();
    const double l2 = l1 + std::remainder(meridians.back().first - l1, 360.0);
    return std::fabs((meridians.back().second - x1) / ((l2 - l1) * 60)) / std::cos(lat_n * std::numbers::pi / 180);
  }
  // The page point `nm` from a position in a true direction.
  [[nodiscard]] Mm offset(double lat_n, double lon_w, double direction, double nm) const {
    const Mm p = place(lat_n, lon_w);
    const double k = mm_per_nm(lat_n) * nm;
    const double a = direction * std::numbers::pi / 180;
    return {p.x + k * std::sin(a), p.y - k * std::cos(a)};
  }
};

// Distance of a point from the infinite line through a segment, mm.
inline double distance_to_line(const SvgLine& l, Mm p) {
  const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y;
  return std::fabs((p.x - l.a.x) * dy - (p.y - l.a.y) * dx) / std::hypot(dx, dy);
}

// Cosine of the angle between a segment and a true direction on the page.
inline double cosine_with(const SvgLine& l, double direction) {
  const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y;
  const double a = direction * std::numbers::pi / 180;
  return (dx * std::sin(a) - dy * std::cos(a)) / std::hypot(dx, dy);
}

inline std::string run_command(const std::string& command) {
  std::string out;
  if (FILE* f = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
  }
  return out;
}

// Writes the SVG to a file of the test's temporary directory and reads it
// back; with probes (page millimetres), renders it to PNG at 3 px/mm and
// reads those pixels; with `text_boxes`, the box of every text as drawn.
inline SheetRead read_sheet(const std::string& svg, const std::string& name, const std::vector<Mm>& probes = {},
                            bool text_boxes = false) {
  const orb::support::TempDir temporary;
  const std::filesystem::path& dir = temporary.path();
  const std::string svg_path = (dir / (name + ".svg")).string();
  const std::string png_path = (dir / (name + ".png")).string();
  { std::ofstream(svg_path) << svg; }
  std::string command =
      std::string("python3 ") + ORBFIX_SHEET_PROBE + (text_boxes ? " --boxes" : "") + " '" + svg_path + "'";
  if (!probes.empty()) {
    const std::string render = "rsvg-convert -w 891 -h 630 -b white -o '" + png_path + "' '" + svg_path + "'";
    EXPECT_EQ(std::system(render.c_str()), 0) << render;
    command += " '" + png_path + "'";
    for (const Mm& p : probes) command += " " + std::to_string(p.x) + "," + std::to_string(p.y);
  }
  SheetRead r;
  std::istringstream in(run_command(command + " 2>&1"));
  std::string row;
  while (std::getline(in, row)) {
    std::istringstream f(row);
    std::string kind;
    f >> kind;
    if (kind == "root") {
      r.well_formed = true;
      std::getline(f, r.root);
      r.root.erase(0, 1);
    } else if (kind == "grid") {
      std::string which, value;
      double at = 0;
      f >> which >> value >> at;
      if (value == "None") continue;
      (which == "lat" ? r.parallels : r.meridians).emplace_back(std::stod(value), at);
    } else if (kind == "circle") {
      std::string id, cls;
      Mm c;
      f >> id >> cls >> c.x >> c.y;
      r.circles.emplace(id, std::make_pair(cls, c));
    } else if (kind == "line") {
      SvgLine l;
      f >> l.id >> l.cls >> l.a.x >> l.a.y >> l.b.x >> l.b.y;
      r.lines.push_back(l);
    } else if (kind == "ellipse") {
      std::string id;
      std::vector<double> v(5);
      f >> id >> v[0] >> v[1] >> v[2] >> v[3] >> v[4];
      r.ellipses[id] = v;
    } else if (kind == "text") {
      std::string id, cls, content;
      f >> id >> cls;
      std::getline(f, content);
      r.texts.push_back(content.empty() ? content : content.substr(1));
      r.text_classes.push_back(cls);
    } else if (kind == "at") {
      SvgText t;
      f >> t.cls >> t.at.x >> t.at.y >> t.size;
      std::getline(f, t.content);
      if (!t.content.empty()) t.content.erase(0, 1);
      r.placed.push_back(t);
    } else if (kind == "box") {
      SvgTextBox b;
      f >> b.id >> b.cls;
      b.corners.resize(4);
      for (Mm& m : b.corners) f >> m.x >> m.y;
      std::getline(f, b.content);
      if (!b.content.empty()) b.content.erase(0, 1);
      r.boxes.push_back(b);
    } else if (kind == "path") {
      SvgPath pa;
      f >> pa.id >> pa.cls;
      Mm m;
      while (f >> m.x >> m.y) pa.points.push_back(m);
      r.paths.push_back(pa);
    } else if (kind == "pixel") {
      double x, y;
      int red, green, blue;
      f >> x >> y >> red >> green >> blue;
      r.pixels.push_back({red, green, blue});
    } else {
      ADD_FAILURE() << "probe: " << row;
    }
  }
  return r;
}

}  // namespace orbfix::testing
