#include "fix/model/sight_round.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/angles.hpp"

namespace orbfix {

namespace {

// The lines (azimuths folded onto a half-circle) of a group whose lines
// all lie within an arc narrower than the least cut: the arc's ends as
// offsets from the first line, in (-90, 90].
struct LineArc {
  double first = 0;
  double low = 0, high = 0;
  bool any = false;
  bool crossing = false;

  void add(double zn) {
    if (!any) {
      first = zn;
      any = true;
      return;
    }
    const double d = orb::line_direction_difference(zn, first);
    low = std::min(low, d);
    high = std::max(high, d);
    // Lines inside an arc of under 30 degrees of a half-circle: none cross
    // at 30 or more; wider, two of them do.
    crossing = crossing || high - low >= round_least_cut_deg;
  }
};

}  // namespace

std::vector<bool> latest_round(const std::vector<LoggedSight>& sights, bool running,
                               const std::vector<double>& zn_deg) {
  std::vector<bool> in(sights.size(), false);
  if (sights.empty()) return in;
  const LoggedSight* latest = &sights.front();
  for (const LoggedSight& s : sights) {
    if (seconds_between(latest->obs.utc, s.obs.utc) > 0) latest = &s;
  }
  std::vector<double> before(sights.size());
  LineArc arc;
  for (std::size_t i = 0; i < sights.size(); ++i) {
    before[i] = seconds_between(sights[i].obs.utc, latest->obs.utc);
    in[i] = before[i] <= round_hours * 3600.0;
    if (in[i] && i < zn_deg.size()) arc.add(zn_deg[i]);
  }
  if (!running || arc.crossing || zn_deg.size() != sights.size()) return in;
  std::vector<std::size_t> earlier;
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (!in[i] && before[i] <= round_hours_reach * 3600.0) earlier.push_back(i);
  }
  std::stable_sort(earlier.begin(), earlier.end(), [&](std::size_t a, std::size_t b) { return before[a] < before[b]; });
  for (std::size_t i : earlier) {
    if (arc.crossing) break;
    in[i] = true;
    arc.add(zn_deg[i]);
  }
  return in;
}

}  // namespace orbfix
