#include "fix/sheet/sheet_layout.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/angles.hpp"
#include "fix/model/rhumb_run.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix {
namespace {

// Share of the extent kept free around the outermost point.
constexpr double margin_share = 0.15;
// Graticule spacings offered, minutes of arc, and the most lines across.
// Near a pole a sheet of a few miles spans degrees of longitude.
constexpr double spacings[] = {1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600, 1200, 1800, 3600, 5400};
constexpr double most_lines = 12;

bool earlier(const UtcTime& a, const UtcTime& b) {
  return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) <
         std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

// The sheet's centre: the fix; with no fix the latest sight's AP, or its
// line's foot when that lies beyond the largest sheet.
SheetPosition centre_of(const FixResult& fix) {
  if (fix.has_fix || fix.sights.empty()) return {fix.lat_n, fix.lon_w};
  const SightResult& s = fix.sights.back();
  if (std::fabs(s.ap_intercept_nm) <= 0.8 * max_half_span_nm) return {s.ap_lat_n, s.ap_lon_w};
  const SheetProjection around(s.ap_lat_n, s.ap_lon_w);
  return around.to_position(around.offset(s.ap_lat_n, s.ap_lon_w, s.ap_zn_deg, s.ap_intercept_nm));
}

// The smallest spacing giving at most most_lines lines over `span`
// minutes of arc.
double graticule_spacing(double span_minutes) {
  for (double s : spacings) {
    if (span_minutes / s <= most_lines) return s;
  }
  return spacings[std::size(spacings) - 1];
}

// The multiples of `step` minutes between two values in degrees.
std::vector<double> multiples(double low_deg, double high_deg, double step) {
  std::vector<double> out;
  for (double m = std::ceil(low_deg * 60 / step); m * step <= high_deg * 60; ++m) out.push_back(m * step / 60);
  return out;
}

// The half height the sheet needs, nm, to hold the points given it: those
// within the largest sheet, `aspect` being its width over its height.
struct Extent {
  double aspect;
  double need = 0;

  void hold(SheetPoint p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (std::fabs(p.y) > max_half_span_nm || std::fabs(p.x) > max_half_span_nm * aspect) return;
    need = std::max({need, std::fabs(p.y), std::fabs(p.x) / aspect});
  }
};

// The fix's marks besides the sights: the fix, its ellipse's reach, the
// second intersection, the plain fix and the current's DR, held by
// `extent`; the latter three kept in `second`, `common` and `current_dr`
// until the sheet's extent is known.
void hold_fix_marks(const FixResult& fix, const SheetProjection& pr, SheetLayout& out, Extent& extent,
                    std::optional<SheetPoint>& second, std::optional<SheetPoint>& common,
                    std::optional<SheetPoint>& current_dr) {
  if (fix.second_intersection) second = pr.to_sheet(fix.second_intersection->first, fix.second_intersection->second);
  if (!fix.has_fix) return;
  out.fix = SheetPoint{0, 0};
  if (fix.ellipse95) {
    const double a = fix.ellipse95->major_nm;
    const double b = fix.ellipse95->minor_nm;
    const double t = fix.ellipse95->major_deg * orb::degree;
    extent.hold({std::hypot(a * std::sin(t), b * std::cos(t)), std::hypot(a * std::cos(t), b * std::sin(t))});
  }
  if (second) extent.hold(*second);
  if (fix.plain_fix) {
    common = pr.to_sheet(fix.plain_fix->lat_n, fix.plain_fix->lon_w);
    extent.hold(*common);
  }
  if (fix.current) {
    current_dr = pr.to_sheet(fix.current->dr_lat_n, fix.current->dr_lon_w);
    extent.hold(*current_dr);
  }
}

// The i-th sight as plotted on a sheet about `centre`, its points held by
// `extent`. A line is plotted from its AP as by hand, unless the AP lies
// beyond the largest sheet or the intercept is too long for a straight
// line (the circle of equal altitude bends away from it): then from the
// fix, with the azimuth and intercept worked there on the circle itself.
PlottedSight plot_sight(const FixResult& fix, std::size_t i, const SheetPosition& centre, const SheetProjection& pr,
                        Extent& extent) {
  const SightResult& s = fix.sights[i];
  PlottedSight ps;
  ps.index = i;
  ps.ap = pr.to_sheet(s.ap_lat_n, s.ap_lon_w);
  ps.ap_range_nm = rhumb_inverse_wgs84({centre.lat_n, centre.lon_w}, {s.ap_lat_n, s.ap_lon_w}).distance_nm;
  ps.ap_bearing_deg = orb::to_360(orb::atan2d(ps.ap.x, ps.ap.y));
  const bool far = std::fabs(s.ap_intercept_nm) > longest_plotted_intercept_nm ||
                   std::fabs(ps.ap.y) > max_half_span_nm || std::fabs(ps.ap.x) > max_half_span_nm * extent.aspect;
  ps.from_fix = far && fix.has_fix;
  if (ps.from_fix) {
    // The body's geographical position lies 90 deg - Hc from the AP
    // along its azimuth, Hc = Ho - intercept.
    const double hc = s.ho_deg - s.ap_intercept_nm / 60;
    const Position gp = great_circle_direct({s.ap_lat_n, s.ap_lon_w}, s.ap_zn_deg, (90 - hc) * 60.0);
    const auto [hc_centre, zn] = altitude_azimuth({centre.lat_n, centre.lon_w}, gp.lon_w, gp.lat_n);
    const double intercept = (s.ho_deg - hc_centre) * 60;
    ps.foot = pr.offset(centre.lat_n, centre.lon_w, zn, intercept);
    ps.line_zn_deg = zn;
  } else {
    ps.foot = pr.offset(s.ap_lat_n, s.ap_lon_w, s.ap_zn_deg, s.ap_intercept_nm);
    ps.line_zn_deg = s.ap_zn_deg;
    extent.hold(ps.ap);
  }
  extent.hold(ps.foot);
  extent.hold(pr.to_sheet(s.dr_lat_n, s.dr_lon_w));
  return ps;
}

// The extent known: what of a sight falls on the sheet, its line and
// azimuth drawn out to `reach` nm and clipped.
void clip_sight(const SheetLayout& out, const SightResult& s, double reach, PlottedSight& ps) {
  const double hw = out.half_width_nm;
  const double hh = out.half_height_nm;
  ps.ap_on_sheet = out.on_sheet(ps.ap);
  if (!std::isfinite(ps.foot.x) || !std::isfinite(ps.foot.y)) return;
  ps.lop =
      clip_segment({along(ps.foot, ps.line_zn_deg - 90, reach), along(ps.foot, ps.line_zn_deg + 90, reach)}, hw, hh);
  // From the AP to the line: the azimuth ends where it crosses the line.
  if (!ps.from_fix && s.ap_intercept_nm != 0) ps.azimuth = clip_segment({ps.ap, ps.foot}, hw, hh);
}

// The direction of the DR track from `from` to `to`, true; where the DR
// stood still, the course of a running fix, or none.
std::optional<double> track_direction(const FixResult& fix, SheetPoint from, SheetPoint to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  if (std::hypot(dx, dy) > 1e-6) return orb::to_360(orb::atan2d(dx, dy));
  if (fix.running && fix.speed_kn > 0) return fix.course_deg;
  return std::nullopt;
}

// The DR track: each sight's DR in time order, then the DR at the fix
// time (the latest sight's, carried), clipped, with a mark at each sight.
void lay_out_track(const FixResult& fix, SheetLayout& out) {
  const SheetProjection& pr = out.projection;
  const std::vector<std::size_t> order = sights_in_time_order(fix);
  std::vector<SheetPoint> track;
  for (std::size_t i : order) track.push_back(pr.to_sheet(fix.sights[i].dr_lat_n, fix.sights[i].dr_lon_w));
  if (!order.empty()) {
    const SightResult& last = fix.sights[order.back()];
    track.push_back(pr.to_sheet(last.ap_lat_n, last.ap_lon_w));
  }
  for (std::size_t k = 0; k + 1 < track.size(); ++k) {
    if (auto c = clip_segment({track[k], track[k + 1]}, out.half_width_nm, out.half_height_nm)) out.track.push_back(*c);
  }
  for (std::size_t k = 0; k < order.size(); ++k) {
    TrackMark m;
    m.index = order[k];
    m.at = track[k];
    m.track_deg = track_direction(fix, track[k], track[k + 1]);
    if (out.on_sheet(m.at)) out.marks.push_back(m);
  }
}

// The graticule: one spacing for both, as on a printed sheet, unless the
// meridians would crowd (high latitudes) and need a wider one.
void lay_out_graticule(SheetLayout& out) {
  const SheetProjection& pr = out.projection;
  const double hw = out.half_width_nm;
  const double hh = out.half_height_nm;
  const double south = pr.to_position({0, -hh}).lat_n;
  const double north = pr.to_position({0, hh}).lat_n;
  const double half_lon_deg = std::min(180.0, hw / pr.units_per_minute_of_longitude() / 60);
  out.grid_minutes = graticule_spacing(std::max((north - south) * 60, 2 * hw));
  out.meridian_minutes = std::max(out.grid_minutes, graticule_spacing(2 * half_lon_deg * 60));
  out.parallels = multiples(south, north, out.grid_minutes);
  for (double lon :
       multiples(pr.centre_lon_w() - half_lon_deg, pr.centre_lon_w() + half_lon_deg, out.meridian_minutes)) {
    out.meridians.push_back(orb::to_180(lon));
  }
}

}  // namespace

std::optional<SheetSegment> clip_segment(SheetSegment s, double half_width, double half_height) {
  const double dx = s.b.x - s.a.x;
  const double dy = s.b.y - s.a.y;
  double t0 = 0;
  double t1 = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.a.x + half_width, half_width - s.a.x, s.a.y + half_height, half_height - s.a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (!(t0 <= t1)) return std::nullopt;
  return SheetSegment{{s.a.x + t0 * dx, s.a.y + t0 * dy}, {s.a.x + t1 * dx, s.a.y + t1 * dy}};
}

bool SheetLayout::on_sheet(SheetPoint p) const {
  return std::fabs(p.x) <= half_width_nm && std::fabs(p.y) <= half_height_nm;
}

std::vector<std::size_t> sights_in_time_order(const FixResult& fix) {
  std::vector<std::size_t> order(fix.sights.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return earlier(fix.sights[a].utc, fix.sights[b].utc); });
  return order;
}

SheetLayout lay_out_sheet(const FixResult& fix, double aspect) {
  SheetLayout out;
  const SheetPosition centre = centre_of(fix);
  out.projection = SheetProjection(centre.lat_n, centre.lon_w);
  const SheetProjection& pr = out.projection;
  if (!(std::fabs(centre.lat_n) <= highest_sheet_latitude)) {
    out.plottable = false;
    out.half_height_nm = min_half_span_nm;
    out.half_width_nm = min_half_span_nm * aspect;
    return out;
  }

  // The points the sheet should hold: those within the largest sheet.
  Extent extent{aspect};
  std::optional<SheetPoint> second;
  std::optional<SheetPoint> common;
  std::optional<SheetPoint> current_dr;
  hold_fix_marks(fix, pr, out, extent, second, common, current_dr);
  for (std::size_t i = 0; i < fix.sights.size(); ++i) out.sights.push_back(plot_sight(fix, i, centre, pr, extent));
  out.half_height_nm = std::clamp(extent.need * (1 + margin_share), min_half_span_nm, max_half_span_nm);
  out.half_width_nm = out.half_height_nm * aspect;
  const double reach = 4 * (out.half_width_nm + out.half_height_nm);

  if (second && out.on_sheet(*second)) out.second_intersection = second;
  if (common && out.on_sheet(*common)) out.common_error_fix = common;
  // The current's arrow: from the DR run through the water to the fix.
  if (current_dr && std::isfinite(current_dr->x) && std::isfinite(current_dr->y)) {
    out.current = clip_segment({*current_dr, SheetPoint{0, 0}}, out.half_width_nm, out.half_height_nm);
  }
  for (PlottedSight& ps : out.sights) clip_sight(out, fix.sights[ps.index], reach, ps);
  lay_out_track(fix, out);
  lay_out_graticule(out);
  return out;
}

}  // namespace orbfix
