#include "fix/command/lunar_command.hpp"

#include <nlohmann/json.hpp>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/command_input.hpp"
#include "fix/command/working_json.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

namespace {

std::string row(const std::string& label, const std::string& figure) {
  return "  " + left_in(label, 40) + right_in(figure, 12);
}

std::string arc(double deg) { return altitude_text(deg); }

}  // namespace

std::vector<std::string> lunar_lines(const LunarObservation& o, const LunarClearing& c) {
  std::vector<std::string> out;
  const std::string body = o.body == "SUN" ? std::string("the Sun's near limb") : o.body;
  out.push_back("Lunar distance, the Moon's " + std::string(o.far_limb ? "far" : "near") + " limb to " + body);
  out.push_back("  " + format_utc(o.watch_time) + " by the watch  DR " + position_text(o.lat_n, o.lon_w));
  out.push_back("  " + lunar_verdict(c));
  out.push_back(row("Distance, sextant", arc(o.distance_deg)));
  out.push_back(row("Index error", signed_minutes_text(c.ie_min)));
  out.push_back(row("Moon's semi-diameter", signed_minutes_text(c.moon_sd_min)));
  out.push_back(row("  its augmentation", signed_minutes_text(c.moon_augmentation_min)));
  out.push_back(row("  refraction's flattening along the arc", signed_minutes_text(c.moon_flattening_min)));
  if (o.body == "SUN") {
    out.push_back(row("Sun's semi-diameter", signed_minutes_text(c.body_sd_min)));
    out.push_back(row("  refraction's flattening along the arc", signed_minutes_text(c.body_flattening_min)));
  }
  out.push_back(row("Apparent distance of the centres", arc(c.apparent_distance_deg)));
  const std::string how = c.altitudes_observed ? "observed" : "computed";
  out.push_back(row("Moon's apparent altitude (" + how + ")", arc(c.moon_apparent_deg)));
  out.push_back(row("  refraction", signed_minutes_text(-c.moon_refraction_min)));
  out.push_back(row("  parallax (WGS84)", signed_minutes_text(c.moon_parallax_min)));
  out.push_back(row((o.body == "SUN" ? std::string("Sun") : o.body) + "'s apparent altitude (" + how + ")",
                    arc(c.body_apparent_deg)));
  out.push_back(row("  refraction", signed_minutes_text(-c.body_refraction_min)));
  out.push_back(row("  parallax", signed_minutes_text(c.body_parallax_min)));
  out.push_back(row("Cleared (geocentric) distance", arc(c.cleared_distance_deg)));
  out.push_back(row("Almanac's distance at the watch's time", arc(c.almanac_distance_at_watch_deg)));
  out.push_back(row("  changing by", fixed_text(c.rate_min_per_hour, 1) + "'/h"));
  out.push_back(row("Equal at (Newton's method)", format_utc(c.utc_found)));
  return out;
}

int run_lunar(const Command& c, std::ostream& out, std::ostream& err) {
  return refused_or_run(err, usage_hint, [&] {
    const precise::PreciseAlmanac almanac;
    check_moment(c.event_utc, c.dut1_s);
    LunarObservation o;
    o.watch_time = c.event_utc;
    std::tie(o.lat_n, o.lon_w) = *c.dr;
    const auto body = almanac.canonical_body(c.body);
    if (!body) throw InputError{"body \"" + c.body + "\" is not in the catalogue"};
    o.body = *body;
    o.distance_deg = *c.distance_deg;
    o.far_limb = c.moon_limb == 'F';
    o.moon_hs_deg = c.moon_hs_deg;
    o.body_hs_deg = c.body_hs_deg;
    o.moon_hs_upper = c.moon_hs_limb == 'U';
    o.body_hs_upper = c.body_hs_limb == 'U';
    if (c.body_hs_limb != 0 && o.body != "SUN") {
      throw InputError{"--body-hs of " + o.body + " is of its centre: a limb (L or U) is only the Sun's"};
    }
    take_conditions(c, o);
    const LunarResult r = clear_lunar(almanac, o);
    if (!r.clearing) throw InputError{r.refusal};
    const LunarClearing& k = *r.clearing;
    if (c.json) {
      const auto m = [](double v) { return json_rounded(v, 3); };
      const nlohmann::ordered_json working = {
          {"distance", json_rounded(o.distance_deg, 6)},
          {"ie_min", m(k.ie_min)},
          {"moon_sd_min", m(k.moon_sd_min)},
          {"moon_augmentation_min", m(k.moon_augmentation_min)},
          {"moon_flattening_min", m(k.moon_flattening_min)},
          {"body_sd_min", m(k.body_sd_min)},
          {"body_flattening_min", m(k.body_flattening_min)},
          {"apparent_distance", json_rounded(k.apparent_distance_deg, 6)},
          {"altitudes", k.altitudes_observed ? "observed" : "computed"},
          {"moon_altitude", json_rounded(k.moon_apparent_deg, 6)},
          {"moon_refraction_min", m(-k.moon_refraction_min)},
          {"moon_parallax_min", m(k.moon_parallax_min)},
          {"body_altitude", json_rounded(k.body_apparent_deg, 6)},
          {"body_refraction_min", m(-k.body_refraction_min)},
          {"body_parallax_min", m(k.body_parallax_min)},
          {"almanac_distance_at_watch", json_rounded(k.almanac_distance_at_watch_deg, 6)},
          {"rate_min_per_hour", json_rounded(k.rate_min_per_hour, 2)}};
      const nlohmann::ordered_json j = {{"schema", 1},
                                        {"utc_found", format_utc(k.utc_found)},
                                        {"watch_error_s", json_rounded(k.watch_error_s, 1)},
                                        {"cleared_distance", json_rounded(k.cleared_distance_deg, 6)},
                                        {"text", lunar_verdict(k)},
                                        {"working", working}};
      out << j.dump() << "\n";
    } else {
      for (const std::string& l : lunar_lines(o, k)) out << l << "\n";
    }
    return 0;
  });
}

}  // namespace orbfix
