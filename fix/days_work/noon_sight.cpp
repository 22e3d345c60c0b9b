/*
 * Works the ship's noon position from Sun sights taken near local apparent noon (LAN). A starting
 * moment and a DR come either from a given date or from the latest Sun sight in the log, and LAN
 * is found from them by iteration. The highest shot is always worked as a plain meridian altitude,
 * which serves as the fallback latitude. When enough shots bracket noon, a fit of them all gives
 * latitude and longitude instead, is tested for an outlier and, if one is left out, is made again.
 */
#include "fix/days_work/noon_sight.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/angles.hpp"
#include "fix/almanac/precise/corrections.hpp"
#include "fix/model/data_snooping.hpp"
#include "fix/model/sight_doubts.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

constexpr double near_noon_s = 3600.0;
// The fit solves for two unknowns, latitude and longitude, so a third shot is the first that can
// check the others.
constexpr int min_fit_shots = 3;

double lha_deg(const Almanac& almanac, const UtcTime& t, const Position& dr, const UtcTime& dr_time, const ShipRun& run,
               double dut1_s) {
  // The longitude is the moving ship's at `t`, not the DR's, so the rate taken from two calls
  // includes the run. The result is signed: negative before the Sun's transit, positive after.
  const Position p = carried(dr, dr_time, t, run);
  return orb::angle_difference(almanac.place("SUN", t, dut1_s).gha_deg, p.lon_w);
}

std::string line_text(int line) { return "line " + std::to_string(line); }

std::string minutes_figure(double m) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f'", m);
  return buf;
}

}  // namespace

// The clock time in `date` is ignored. West longitude makes noon later in UTC: 75 W gives 12 + 5 =
// 17:00, and 150 E (-150) gives 02:00.
UtcTime mean_noon(const UtcTime& date, double lon_w) {
  UtcTime midnight = date;
  midnight.hour = midnight.minute = 0;
  midnight.second = 0;
  return add_seconds(midnight, (12.0 + lon_w / 15.0) * 3600.0);
}

UtcTime local_apparent_noon(const Almanac& almanac, const UtcTime& near, const Position& dr, const UtcTime& dr_time,
                            const ShipRun& run, double dut1_s) {
  UtcTime t = near;
  // Newton's method on the hour angle. An LHA of -7.5 degrees at 15 degrees an hour steps 1800 s
  // forward; a positive LHA steps back. As the LHA is signed, the search heads for the transit
  // closest to `near`.
  for (int i = 0; i < 20; ++i) {
    const double lha = lha_deg(almanac, t, dr, dr_time, run, dut1_s);
    const double later = lha_deg(almanac, add_seconds(t, 60.0), dr, dr_time, run, dut1_s);
    const double rate = orb::angle_difference(later, lha) * 60.0;  // degrees an hour
    const double step_s = -lha / rate * 3600.0;
    t = add_seconds(t, step_s);
    if (std::fabs(step_s) < 0.1) break;
  }
  return t;
}

MeridianWorking meridian_working(const Almanac& almanac, const Observation& obs, double dr_lat_n) {
  MeridianWorking w;
  const BodyPlace p = almanac.place("SUN", obs.utc, obs.dut1_s);
  w.hs = obs.hs_deg;
  // The index and personal errors, an artificial horizon's halving and the
  // dip, as every sight takes them.
  const SextantCorrections first =
      sextant_corrections(obs.horizon, obs.hs_deg, obs.ie_min, obs.personal_error_min, precise::dip_min(obs.eye_ft));
  w.ie_min = first.ie_min;
  w.personal_min = first.personal_min;
  w.halving_min = first.halving_min;
  w.dip_min = first.dip_min;
  const double ha = first.apparent_deg;
  w.refraction_min = -precise::refraction_min(ha, obs.temp_c, obs.pressure_hpa);
  w.sd_min = (obs.limb == 'U' ? -1.0 : 1.0) * p.sd_deg * 60.0;
  // Refraction is already negative, so both terms are added. The parallax below is taken at this
  // altitude of the centre, hence the order.
  const double centre = ha + (w.refraction_min + w.sd_min) / 60.0;
  w.parallax_min = precise::parallax_in_altitude(p.hp_deg, centre) * 60.0;
  w.ho = centre + w.parallax_min / 60.0;
  w.dec = p.dec_deg;
  w.zenith_distance = 90.0 - w.ho;
  // The DR latitude only decides which side of the Sun the ship is on. With declination 20 and
  // zenith distance 20, a DR of 41 N gives 40 N, while a DR of 5 N gives latitude 0.
  w.sun_south = dr_lat_n >= w.dec;
  w.lat_n = w.sun_south ? w.dec + w.zenith_distance : w.dec - w.zenith_distance;
  return w;
}

std::vector<LoggedSight> sights_near_noon(const std::vector<LoggedSight>& log, const UtcTime& lan) {
  std::vector<LoggedSight> out;
  for (const LoggedSight& s : log) {
    if (s.obs.body == "SUN" && std::fabs(seconds_between(lan, s.obs.utc)) <= near_noon_s) out.push_back(s);
  }
  return out;
}

NoonResult noon_sight(const Almanac& almanac, const UtcTime& near, const Position& dr, const UtcTime& dr_time,
                      const ShipRun& run, const std::vector<LoggedSight>& logged, double dut1_s) {
  NoonResult out;
  out.lan_utc = local_apparent_noon(almanac, near, dr, dr_time, run, dut1_s);
  out.dr_at_lan = carried(dr, dr_time, out.lan_utc, run);
  const BodyPlace sun = almanac.place("SUN", out.lan_utc, dut1_s);
  out.hc_lan = altitude_azimuth(out.dr_at_lan, sun.gha_deg, sun.dec_deg).hc_deg;
  // The polar night: no Sun to take at noon, so no noon latitude.
  if (out.hc_lan < lowest_seen_altitude_deg) {
    out.warnings.push_back("the Sun is " + arc_size_text(out.hc_lan) +
                           " below the horizon at noon at the DR: there is no noon sight");
    return out;
  }
  const std::vector<LoggedSight> shots = sights_near_noon(logged, out.lan_utc);
  if (shots.empty()) return out;

  // The highest shot, as a meridian altitude.
  const auto highest = std::max_element(shots.begin(), shots.end(), [](const LoggedSight& a, const LoggedSight& b) {
    return a.obs.hs_deg < b.obs.hs_deg;
  });
  out.hs_max = highest->obs.hs_deg;
  out.meridian_line = highest->line;
  out.meridian = meridian_working(almanac, highest->obs, carried(dr, dr_time, highest->obs.utc, run).lat_n);
  // One entry for each shot, in the same order as `shots`; the fit fills in residuals and use by
  // index at the end. On the meridian-only paths these starting values stand.
  for (const LoggedSight& s : shots) out.shots.push_back(NoonShot{s.line, 0.0, true});

  bool before = false, after = false;
  for (const LoggedSight& s : shots) {
    const double dt = seconds_between(out.lan_utc, s.obs.utc);
    // A shot exactly at LAN counts on both sides.
    before = before || dt <= 0;
    after = after || dt >= 0;
  }
  const auto meridian_only = [&](const std::string& why) {
    out.lat_n = out.meridian->lat_n;
    // A minute of altitude is a nautical mile of latitude, so the shot's sigma carries over
    // unchanged. No longitude is set here.
    out.sigma_lat_nm = highest->sigma_min;
    out.warnings.push_back(why + ": latitude from " + line_text(highest->line) + " as a meridian altitude");
  };
  if (!before || !after) {
    meridian_only("the shots do not bracket noon");
    return out;
  }
  if (shots.size() < static_cast<std::size_t>(min_fit_shots)) {
    meridian_only("fewer than three shots");
    return out;
  }

  std::vector<FitShot> fit_shots;
  for (const LoggedSight& s : shots) fit_shots.push_back(FitShot{s.obs, s.sigma_min});
  std::vector<bool> use(shots.size(), true);
  const auto fit_at_noon = [&](const std::vector<bool>& which) {
    UtcTime lan = out.lan_utc;
    std::optional<PositionFit> fit;
    Position start = out.dr_at_lan;
    // LAN depends on the longitude and the fit is made for the moment of LAN, so the two are found
    // in turn until LAN moves by under half a second. `out.lan_utc` changes only when a fit
    // succeeds.
    for (int round = 0; round < 3; ++round) {
      fit = fit_position(fit_shots, which, almanac, lan, start, run);
      if (!fit) return fit;
      // LAN at the fitted longitude, and the fit again there.
      const UtcTime again = local_apparent_noon(almanac, lan, fit->p, lan, run, dut1_s);
      const bool settled = std::fabs(seconds_between(lan, again)) < 0.5;
      start = carried(fit->p, lan, again, run);
      lan = again;
      if (settled) break;
    }
    out.lan_utc = lan;
    return fit;
  };
  auto fit = fit_at_noon(use);
  if (!fit) {
    meridian_only("the azimuths give no longitude");
    return out;
  }

  // Each shot against the fit of the others, by the series' outlier rule
  // (fix/model/data_snooping.hpp); the worst named shot left out.
  std::vector<least_squares::SeriesShot> judged;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    judged.push_back(least_squares::SeriesShot{fit->row(i), fit->residual_min[i], shots[i].sigma_min, use[i]});
  }
  const least_squares::SeriesVerdict verdict = least_squares::judge_series(fit->normal, fit->solved, judged);
  for (const least_squares::SeriesOutlier& o : verdict.named) {
    out.warnings.push_back(line_text(shots[o.index].line) + ": " + minutes_figure(o.others_residual) +
                           " off the fit of the other shots, beyond 3 sigma (" +
                           minutes_figure(least_squares::series_outlier_value * o.others_sigma) + ")");
  }
  // At most one shot is dropped, and the second fit is not judged again.
  if (verdict.left_out) {
    use[*verdict.left_out] = false;
    out.warnings.push_back(line_text(shots[*verdict.left_out].line) + " is left out of the noon position");
    fit = fit_at_noon(use);
    if (!fit) {
      meridian_only("the azimuths give no longitude");
      return out;
    }
  }
  // Scatter beyond the stated sigmas widens the errors, but a good fit never narrows them: a
  // sigma0 of 1.8 multiplies by 1.8, one of 0.6 by 1.
  const double scale = std::max(1.0, fit->sigma0.value_or(1.0));
  out.lat_n = fit->p.lat_n;
  out.lon_w = fit->p.lon_w;
  out.sigma_lat_nm = std::sqrt(fit->cov_nn) * scale;
  out.sigma_lon_nm = std::sqrt(fit->cov_ee) * scale;
  // The fit may have moved LAN, so the DR is carried again to match it.
  out.dr_at_lan = carried(dr, dr_time, out.lan_utc, run);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    out.shots[i].residual_min = fit->residual_min[i];
    out.shots[i].used = use[i];
  }
  if (!fit->settled) out.warnings.emplace_back("the noon fit did not settle: the position is uncertain");
  return out;
}

std::optional<NoonResult> noon_of_day(const Almanac& almanac, const std::optional<NoonDay>& date_and_dr,
                                      const ShipRun& run, const std::vector<LoggedSight>& logged, double dut1_s) {
  if (date_and_dr) {
    const UtcTime near = mean_noon(date_and_dr->date, date_and_dr->dr.lon_w);
    return noon_sight(almanac, near, date_and_dr->dr, near, run, logged, dut1_s);
  }
  const LoggedSight* latest = nullptr;
  for (const LoggedSight& s : logged) {
    // Of sights at the same moment, the one later in the log wins.
    if (s.obs.body == "SUN" && (latest == nullptr || seconds_between(latest->obs.utc, s.obs.utc) >= 0)) latest = &s;
  }
  if (latest == nullptr) return std::nullopt;
  return noon_sight(almanac, latest->obs.utc, Position{latest->lat_n, latest->lon_w}, latest->obs.utc, run, logged,
                    dut1_s);
}

}  // namespace orbfix
