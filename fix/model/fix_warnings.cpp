#include "fix/model/fix_warnings.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/angles.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

std::string name_of(int line, const std::string& body, const UtcTime& utc) {
  return "line " + std::to_string(line) + " (" + body + " " + format_utc(utc).substr(11, 8) + ")";
}

// The most lines a group's warning lists by number.
constexpr std::size_t lines_listed = 10;

}  // namespace

std::string sight_name(const LoggedSight& s) { return name_of(s.line, s.obs.body, s.obs.utc); }
std::string sight_name(const SightResult& s) { return name_of(s.line, s.body, s.utc); }

std::string span_text(double seconds) {
  const long minutes = std::lround(std::fabs(seconds) / 60.0);
  if (minutes < 60) return std::to_string(minutes) + " min";
  return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

void altitude_warnings(const std::vector<SightResult>& sights, const std::vector<bool>& in_use,
                       std::vector<std::string>& warnings) {
  for (std::size_t i = 0; i < sights.size(); ++i) {
    const SightResult& r = sights[i];
    if (!in_use[i]) continue;
    if (r.ho_at_dr_deg < 10.0) {
      warnings.push_back("line " + std::to_string(r.line) + " (" + r.body + "): altitude " +
                         altitude_text(r.ho_at_dr_deg) + " is below 10\xC2\xB0: refraction is uncertain there");
    } else if (r.ho_at_dr_deg > 85.0) {
      warnings.push_back("line " + std::to_string(r.line) + " (" + r.body + "): altitude " +
                         altitude_text(r.ho_at_dr_deg) +
                         " is above 85\xC2\xB0: the circle is too small for a straight line of position");
    }
  }
}

void same_instant_warnings(const std::vector<LoggedSight>& sights, const std::vector<bool>& in_use,
                           std::vector<std::string>& warnings) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (in_use[i]) order.push_back(i);
  }
  if (order.size() < 2) return;
  const UtcTime origin = sights[order.front()].obs.utc;
  std::vector<double> t(sights.size(), 0.0);
  for (std::size_t i : order) t[i] = seconds_between(origin, sights[i].obs.utc);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (sights[a].obs.body != sights[b].obs.body) return sights[a].obs.body < sights[b].obs.body;
    return t[a] < t[b];
  });
  for (std::size_t g = 0; g < order.size();) {
    std::size_t end = g + 1;
    while (end < order.size() && sights[order[end]].obs.body == sights[order[g]].obs.body &&
           t[order[end]] - t[order[g]] < 1.0) {
      ++end;
    }
    if (end - g >= 2) {
      std::vector<int> lines;
      for (std::size_t k = g; k < end; ++k) lines.push_back(sights[order[k]].line);
      std::sort(lines.begin(), lines.end());
      std::string others = end - g == 2 ? " and line " : " and lines ";
      const std::size_t shown = std::min(lines.size(), lines_listed + 1);
      for (std::size_t k = 1; k < shown; ++k) others += (k > 1 ? ", " : "") + std::to_string(lines[k]);
      if (lines.size() > shown) others += " and " + std::to_string(lines.size() - shown) + " more";
      std::size_t first_index = order[g];
      for (std::size_t k = g; k < end; ++k) {
        if (sights[order[k]].line == lines.front()) first_index = order[k];
      }
      warnings.push_back(sight_name(sights[first_index]) + others +
                         ": the same body at the same instant, their lines do not cross");
    }
    g = end;
  }
}

std::optional<std::string> poor_cut_warning(std::vector<double> zn_deg) {
  if (zn_deg.size() < 2) return std::nullopt;
  for (double& z : zn_deg) z = orb::line_direction(z);
  std::sort(zn_deg.begin(), zn_deg.end());
  // The widest crossing of two lines is the one nearest 90 degrees: for
  // each line, the line nearest to it plus 90 (folded) among the sorted ones.
  double best_cut = 0;
  for (double z : zn_deg) {
    const double target = orb::line_direction(z + 90.0);
    const auto it = std::lower_bound(zn_deg.begin(), zn_deg.end(), target);
    for (auto c : {it, it == zn_deg.begin() ? zn_deg.end() - 1 : it - 1}) {
      if (c == zn_deg.end()) c = zn_deg.begin();
      best_cut = std::max(best_cut, std::fabs(orb::line_direction_difference(*c, z)));
    }
  }
  if (best_cut >= 30.0) return std::nullopt;
  return "poor cut: the lines of position cross at " + fixed_text(best_cut, 0) + "\xC2\xB0 (under 30\xC2\xB0)";
}

}  // namespace orbfix
