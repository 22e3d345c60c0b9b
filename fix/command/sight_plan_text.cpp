// The sight plan as text and as JSON.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fix/command/json_output.hpp"
#include "fix/command/sight_plan_text.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

namespace {

std::string set_text(const std::vector<std::string>& names, const Ellipse& e) {
  if (names.empty()) return "no set of bodies gives a cut";
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  char buf[96];
  std::snprintf(buf, sizeof buf, "\n    95%% ellipse for 1' sights: %.1f x %.1f nm (semi-axes)", e.major_nm,
                e.minor_nm);
  return s + buf;
}

}  // namespace

std::string plan_text(const PlanData& plan) {
  std::ostringstream out;
  if (!plan.twilight.empty()) {
    out << "Twilight for sights (" << plan.twilight
        << ", the Sun's centre at -9\u00b0): " << format_utc(whole_second(plan.utc)) << "\n";
  }
  out << "SIGHT PLAN  " << format_utc(whole_second(plan.utc)) << "   DR " << position_text(plan.lat_n, plan.lon_w)
      << "\n";
  out << "Hc from the observer, airless; Hs the sextant's reading (Sun and Moon lower limb), eye "
      << fixed_text(plan.eye_ft, 0) << " ft\n\n";
  out << left_in("Body", 16) << " " << right_in("Hc", 10) << " " << right_in("Hs", 10) << "  " << right_in("Zn", 6)
      << "  " << right_in("Mag", 5) << "   Best\n";
  const auto named = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const PlannedBody& b : plan.bodies) {
    // The sets the body is in, "3 4", "3" or "  4".
    const std::string best = b.hc > highest_fix_altitude_deg ? "(too high for a fix)"
                                                             : std::string(named(plan.best3, b.name) ? "3" : " ") +
                                                                   (named(plan.best4, b.name) ? " 4" : "");
    std::string row = left_in(b.name, 16) + " " + right_in(altitude_text(b.hc), 10) + " " +
                      right_in(altitude_text(b.hs), 10) + "  " + azimuth_text(b.zn) + "  " +
                      right_in(fixed_text(b.mag, 1), 5) + "   " + best;
    row.erase(row.find_last_not_of(' ') + 1);
    out << row << "\n";
  }
  if (plan.bodies.empty()) out << "(no star or planet above 10\u00b0)\n";
  out << "\nBest three: " << set_text(plan.best3, plan.ellipse3) << "\n";
  out << "Best four:  " << set_text(plan.best4, plan.ellipse4) << "\n";
  return out.str();
}

std::string plan_json(const PlanData& plan) {
  nlohmann::ordered_json j;
  j["utc"] = format_utc(whole_second(plan.utc));
  if (!plan.twilight.empty()) j["twilight"] = plan.twilight;
  j["dr"] = {{"lat_n", plan.lat_n}, {"lon_w", plan.lon_w}};
  j["eye_ft"] = plan.eye_ft;
  j["bodies"] = nlohmann::ordered_json::array();
  for (const PlannedBody& b : plan.bodies) {
    j["bodies"].push_back({{"name", b.name}, {"hc", b.hc}, {"hs", b.hs}, {"zn", b.zn}, {"mag", b.mag}});
  }
  j["best3"] = plan.best3;
  j["best4"] = plan.best4;
  const auto ellipse = [](const std::vector<std::string>& names, const Ellipse& e) {
    return names.empty() ? nlohmann::ordered_json(nullptr)
                         : nlohmann::ordered_json{{"semi_major_nm", e.major_nm}, {"semi_minor_nm", e.minor_nm}};
  };
  j["ellipse95_best3"] = ellipse(plan.best3, plan.ellipse3);
  j["ellipse95_best4"] = ellipse(plan.best4, plan.ellipse4);
  return json_output(j);
}

}  // namespace orbfix
