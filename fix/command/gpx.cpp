#include "fix/command/gpx.hpp"

#include <cmath>
#include <vector>

#include "common/angles.hpp"
#include "fix/command/report.hpp"
#include "fix/ground/utc_time.hpp"
#include "fix/model/ellipse.hpp"
#include "fix/model/fix_summary.hpp"
#include "fix/sheet/sheet_file.hpp"
#include "fix/sheet/sheet_layout.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/xml_text.hpp"

namespace orbfix {

namespace {

// lat and lon attributes: degrees, east positive, 7 decimals (about 1 cm),
// the longitude from -180 up to but not including 180 as GPX 1.1 bounds it
// (rounded first, so that 179.99999999 does not print as 180).
std::string position_attributes(double lat_n, double lon_w) {
  double lon_e = std::remainder(std::round(-lon_w * 1e7) / 1e7, 360.0);
  if (lon_e >= 180.0) lon_e -= 360.0;
  return "lat=\"" + fixed_text(lat_n, 7) + "\" lon=\"" + fixed_text(lon_e, 7) + "\"";
}

std::string point(const char* tag, double lat_n, double lon_w, const std::string& inner) {
  return std::string("<") + tag + " " + position_attributes(lat_n, lon_w) +
         (inner.empty() ? "/>" : ">" + inner + "</" + tag + ">") + "\n";
}

std::string element(const char* tag, const std::string& text) {
  return std::string("<") + tag + ">" + xml_text(text) + "</" + tag + ">";
}

}  // namespace

std::string gpx_document(const FixResult& fix) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<gpx version=\"1.1\" creator=\"ORBFIX\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
  out +=
      "<metadata>" +
      element("name", std::string(fix.has_fix ? fix_name(fix) : "Lines of position") + " " + format_utc(fix.fix_utc)) +
      element("time", format_utc(fix.fix_utc)) + "</metadata>\n";

  if (fix.has_fix) {
    std::string desc = "Almanac: " + fix.almanac;
    if (fix.ellipse95) desc = "95 % ellipse: " + ellipse_text(*fix.ellipse95) + "; " + desc;
    if (fix.running) {
      desc += "; run: course " + azimuth_text(fix.course_deg) + ", speed " + fixed_text(fix.speed_kn, 1) + " kn";
    }
    out += point("wpt", fix.lat_n, fix.lon_w,
                 element("time", format_utc(fix.fix_utc)) + element("name", fix_name(fix)) + element("desc", desc) +
                     element("sym", "Circle"));
    // The fix allowing for a common error leads; the two-unknown fix is
    // beside it.
    if (fix.plain_fix && fix.common_error) {
      const CommonError& ce = *fix.common_error;
      const std::string ce_desc = "The fix without the common altitude error " + signed_text(ce.min, 1) + "' +- " +
                                  fixed_text(ce.sigma_min, 1) + "' that " + fix_name(fix) + " allows for";
      out += point("wpt", fix.plain_fix->lat_n, fix.plain_fix->lon_w,
                   element("time", format_utc(fix.fix_utc)) + element("name", "PLAIN FIX") + element("desc", ce_desc) +
                       element("sym", "Circle"));
    }
  }

  // The lines of position across a square sheet around the fix, as the
  // plotting sheet lays them out.
  const SheetLayout layout = lay_out_sheet(fix, 1.0);
  if (layout.plottable) {
    for (const PlottedSight& ps : layout.sights) {
      if (!ps.lop) continue;
      const SightResult& s = fix.sights[ps.index];
      std::string name = "LOP " + s.body + " " + clock_seconds_text(s.utc);
      std::string desc = "Zn " + azimuth_text(ps.line_zn_deg);
      if (s.advanced) desc += ", advanced " + fixed_text(s.run_nm, 1) + " nm";
      if (!s.used) desc += ", not used";
      out += "<rte>" + element("name", name) + element("desc", desc) + "\n";
      for (const SheetPoint& end : {ps.lop->a, ps.lop->b}) {
        const SheetPosition p = layout.projection.to_position(end);
        out += point("rtept", p.lat_n, p.lon_w, "");
      }
      out += "</rte>\n";
    }
  }

  // The 95 % ellipse: a closed route (its last point is its first).
  if (fix.has_fix && fix.ellipse95 && layout.plottable) {
    const Ellipse& e = *fix.ellipse95;
    out += "<rte>" + element("name", "ELLIPSE 95") + element("desc", ellipse_text(e)) + "\n";
    for (const NorthEast& q : ellipse_outline(e, 72, true)) {
      const double direction = orb::atan2d(q.east, q.north);
      const SheetPoint sp = layout.projection.offset(fix.lat_n, fix.lon_w, direction, std::hypot(q.north, q.east));
      const SheetPosition p = layout.projection.to_position(sp);
      out += point("rtept", p.lat_n, p.lon_w, "");
    }
    out += "</rte>\n";
  }
  // The DR track in time order, and the latest DR advanced to the fix time.
  if (!fix.sights.empty()) {
    const std::vector<std::size_t> order = sights_in_time_order(fix);
    out += "<trk>" + element("name", "DR TRACK") + "<trkseg>\n";
    for (std::size_t i : order) {
      const SightResult& s = fix.sights[i];
      out += point("trkpt", s.dr_lat_n, s.dr_lon_w, element("time", format_utc(s.utc)) + element("name", s.body));
    }
    const SightResult& last = fix.sights[order.back()];
    if (seconds_between(last.utc, fix.fix_utc) != 0) {
      out += point("trkpt", last.ap_lat_n, last.ap_lon_w,
                   element("time", format_utc(fix.fix_utc)) + element("name", "DR at the fix time"));
    }
    out += "</trkseg></trk>\n";
  }

  out += "</gpx>\n";
  return out;
}

bool write_gpx(const std::string& path, const FixResult& fix, const std::string& log_path, std::string& error) {
  return write_output_file(path, gpx_document(fix), log_path, error);
}

}  // namespace orbfix
