#include "fix/screen/plan_view.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/screen.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"
#include "fix/text/wrapped_lines.hpp"

namespace orbfix {

namespace {

constexpr std::size_t room = orb::screen_columns - 2;

std::string names_text(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// "Best three: A, B, C   95 % ellipse 2.0 x 1.7 nm".
std::string best_line(const char* label, const std::vector<std::string>& names, const Ellipse& e) {
  if (names.empty()) return std::string(label) + "none, no set of bodies gives a cut";
  return label + names_text(names) + "   95 % ellipse " + fixed_text(e.major_nm, 1) + " x " +
         fixed_text(e.minor_nm, 1) + " nm";
}

// The best set's line wrapped under its label, as the table's last lines
// show it whole.
std::vector<std::string> best_lines(const std::string& line) {
  std::vector<std::string> lines = wrapped_lines(line, room - 1, std::string_view("Best three: ").size());
  for (std::string& l : lines) l.insert(0, " ");
  return lines;
}

bool named(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

PagedView plan_view(const PlanData& plan) {
  PagedView view;
  view.title = "SIGHT PLAN  " + title_time_text(whole_second(plan.utc)) + "  ";
  if (!plan.twilight.empty()) view.title += plan.twilight + " twilight  ";
  view.title += "DR " + latitude_text(plan.lat_n) + " " + longitude_text(plan.lon_w);
  const std::string best3 = best_line("Best three: ", plan.best3, plan.ellipse3);
  const std::string best4 = best_line("Best four:  ", plan.best4, plan.ellipse4);
  using Align = Column::Align;
  TextTable table({{"Body", 17}, {"Hc", 10}, {"Hs", 10}, {"Zn", 9}, {"Mag", 8, Align::right}, {"Best"}}, " ");
  for (const PlannedBody& b : plan.bodies) {
    std::string mark;
    if (b.hc > highest_fix_altitude_deg) {
      mark = "too high for a fix";
    } else {
      mark = std::string(named(plan.best3, b.name) ? "3" : " ") + (named(plan.best4, b.name) ? " 4" : "");
    }
    table.add({b.name, altitude_text(b.hc), altitude_text(b.hs), azimuth_text(b.zn, 1), fixed_text(b.mag, 1), mark});
  }
  view.header = table.header();
  view.lines = table.rows();
  if (view.lines.empty()) view.lines.emplace_back(" No star or planet is above 10\u00b0 here then.");
  // A best set too long for its row above is shown whole below the table.
  for (const std::string* best : {&best3, &best4}) {
    const std::vector<std::string> wrapped = best_lines(*best);
    view.head.push_back(wrapped.front().substr(1));
    if (wrapped.size() == 1) continue;
    view.lines.emplace_back();
    view.lines.insert(view.lines.end(), wrapped.begin(), wrapped.end());
  }
  return view;
}

}  // namespace orbfix
