#include "fix/command/sky_disc_text.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/cp437.hpp"
#include "fix/command/sky_disc.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

constexpr char middle_dot = '\xFA';
constexpr char sun_mark = '\x0F';
constexpr const char* screen_degree = "\xF8";

struct Grid {
  std::vector<std::string> cells;
  double centre_row, centre_col, radius_rows;

  // The cell of a disc point; false when off the grid.
  bool cell(const DiscPoint& p, int& row, int& col) const {
    row = static_cast<int>(std::lround(centre_row - p.y * radius_rows));
    col = static_cast<int>(std::lround(centre_col + p.x * radius_rows * 2.0));
    return row >= 0 && row < static_cast<int>(cells.size()) && col >= 0 && col < static_cast<int>(cells.front().size());
  }
  void put(const DiscPoint& p, char c) {
    int row = 0, col = 0;
    if (cell(p, row, col)) cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = c;
  }
  void write(int row, int col, const std::string& text) {
    if (row < 0 || row >= static_cast<int>(cells.size())) return;
    std::string& line = cells[static_cast<std::size_t>(row)];
    for (std::size_t i = 0; i < text.size() && col + static_cast<int>(i) < static_cast<int>(line.size()); ++i) {
      if (col + static_cast<int>(i) >= 0) line[static_cast<std::size_t>(col) + i] = text[i];
    }
  }
};

char star_mark(double mag) { return mag < 1.0 ? '*' : mag < 2.0 ? '+' : middle_dot; }

// The Moon's mark: full-ish, or its lit limb east or west on the disc.
char moon_mark(const PlanData& plan) {
  if (illuminated_fraction(plan.moon_phase_angle_deg) > 0.5) return 'O';
  return std::sin(bright_limb_direction(plan.moon, plan.sun)) >= 0 ? ')' : '(';
}

}  // namespace

std::vector<std::string> sky_disc_rows(const PlanData& plan, int rows, int columns) {
  rows = std::max(rows, 16);
  columns = std::max(columns, 60);
  // The disc: the rows less one above and one below for the figures.
  const double radius = (rows - 3) / 2.0;
  Grid g{std::vector<std::string>(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), ' ')),
         (rows - 1) / 2.0, radius * 2.0 + 4.0, radius};
  for (int z = 0; z < 360; z += 2) {
    g.put(disc_point(0, z), middle_dot);
    if (z % 4 == 0) {
      g.put(disc_point(30, z), '.');
      if (z % 8 == 0) g.put(disc_point(60, z), '.');
    }
  }
  g.put(disc_point(0, 0), 'N');
  g.put(disc_point(0, 90), 'E');
  g.put(disc_point(0, 180), 'S');
  g.put(disc_point(0, 270), 'W');
  for (int z = 30; z < 360; z += 30) {
    if (z % 90 == 0) continue;
    // The figures outside the rim, wherever they do not run into it.
    const DiscPoint out = disc_point(-18, z);
    int row = 0, col = 0;
    if (!g.cell(out, row, col)) continue;
    const std::string figures = azimuth_text(z, 0, "");
    g.write(row, col - (z > 180 ? 2 : 0), figures.substr(0, 3));
  }
  g.put(DiscPoint{0, 0}, '+');
  if (plan.sun.hc < 0) g.put(disc_point(-12, plan.sun.zn), sun_mark);

  // The bodies, then the best ones lettered over their marks.
  for (const PlannedBody& b : plan.bodies) {
    if (b.name == "MOON") continue;
    g.put(disc_point(b.hc, b.zn), is_navigational_planet(b.name) ? b.name[0] : star_mark(b.mag));
  }
  if (plan.moon.hc > 0) g.put(disc_point(plan.moon.hc, plan.moon.zn), moon_mark(plan));

  // The key, right of the disc.
  const int key_col = static_cast<int>(g.centre_col + radius * 2.0 + 6.0);
  int row = 0;
  std::string when = format_utc(whole_second(plan.utc)).substr(0, 16) + " UTC";
  when[10] = ' ';
  g.write(row++, key_col, when);
  if (!plan.twilight.empty()) g.write(row++, key_col, plan.twilight + " twilight");
  g.write(row++, key_col, "DR " + position_text(plan.lat_n, plan.lon_w, screen_degree));
  ++row;
  g.write(row++, key_col, "   Body            Hc   Zn  Set");
  char letter = 'A';
  for (const PlannedBody& b : plan.bodies) {
    const bool in3 = named_in(plan.best3, b.name), in4 = named_in(plan.best4, b.name);
    if (!in3 && !in4) continue;
    g.put(disc_point(b.hc, b.zn), letter);
    std::string name = orb::cp437::text_from_utf8(b.name);
    name.resize(12, ' ');
    // The altitude in degrees and whole minutes, as every altitude ORBFIX shows.
    const std::string hc = (b.hc < 0 ? "-" : "") + arc_size_text(b.hc, screen_degree);
    g.write(row++, key_col,
            std::string(1, letter) + "  " + name + std::string(6 - std::min<std::size_t>(6, hc.size()), ' ') + hc +
                " " + azimuth_text(b.zn, 0, "") + "  " + (in3 ? "3" : " ") + (in4 ? " 4" : ""));
    ++letter;
  }
  if (letter == 'A') g.write(row++, key_col, "No set of bodies gives a cut");
  ++row;
  g.write(row++, key_col, "* + \xFA  stars, brightest first");
  g.write(row++, key_col, "V M J S  the planets");
  if (plan.moon.hc > 0) {
    g.write(row++, key_col,
            std::string(1, moon_mark(plan)) + "  the Moon, " +
                fixed_text(100.0 * illuminated_fraction(plan.moon_phase_angle_deg), 0) + " % lit");
  }
  g.write(row++, key_col, std::string(1, sun_mark) + "  the Sun, " + azimuth_text(plan.sun.zn, 0, screen_degree));
  g.write(row++, key_col, ".  altitudes 30\xF8 and 60\xF8");
  return g.cells;
}

}  // namespace orbfix
