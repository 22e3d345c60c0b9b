#include "fix/days_work/almanac_page.hpp"

#include <cmath>

#include "common/angles.hpp"
#include "fix/almanac/precise/star_table.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/days_work/moon_day.hpp"
#include "fix/days_work/planet_magnitude.hpp"
#include "fix/model/date_and_moment.hpp"

namespace orbfix {

namespace {

constexpr double seconds_of_time_per_degree = 240.0;
// The Moon's adopted hourly change of GHA in the interpolation tables,
// 14 deg 19', that its v is reckoned from.
constexpr double moon_adopted_rate_deg = 14.0 + 19.0 / 60.0;
// The bodies of the hourly columns, in the almanac's order.
const std::vector<std::string> hourly_bodies(solar_system_bodies.begin(), solar_system_bodies.end());

// The events of the day that starts an hour into the tracks. The Sun's
// altitudes are those of its centre seen from the Earth's surface: the
// geocentric altitude that marks them is higher by its parallax (0.15').
TwilightRow twilight_row(const SunTrack& track, const SunTrack& moon, double lat) {
  const double parallax = track.hourly[13].hp_deg;
  const auto events = [&](double altitude) { return sun_events_of_day(track, 1.0, lat, 0.0, altitude + parallax); };
  const SunEvents nautical = events(nautical_altitude_deg);
  const SunEvents civil = events(civil_altitude_deg);
  const SunEvents sun = events(sunrise_altitude_deg);
  const SunEvents moon_day = moon_events(moon, lat, 1.0);
  return {lat,           nautical.rising,  civil.rising,    sun.rising,      sun.setting,
          civil.setting, nautical.setting, moon_day.rising, moon_day.setting};
}

// The GHA's change from `a` to `b` an hour later, 0..360.
double gha_step(const BodyPlace& a, const BodyPlace& b) { return orb::to_360(b.gha_deg - a.gha_deg); }

// The place at `t`, an hour beyond `b` (`a` an hour the other side of
// it); beyond the almanac's years, the motion from `a` to `b` carried on.
BodyPlace place_or_carried(const precise::PreciseAlmanac& almanac, std::string_view body, const UtcTime& t,
                           const BodyPlace& a, const BodyPlace& b, double dut1_s) {
  if (!precise::time_refusal(t, dut1_s)) return almanac.place(body, t, dut1_s);
  BodyPlace c = b;
  c.gha_deg = orb::to_360(b.gha_deg + gha_step(a, b));
  c.dec_deg = 2 * b.dec_deg - a.dec_deg;
  return c;
}

// A planet's foot from its places at 0h..24h (25 of them).
PlanetFoot planet_foot(const std::vector<BodyPlace>& day, const char* name, const UtcTime& noon, double dut1_s) {
  PlanetFoot foot;
  double gha_run = 0;
  for (std::size_t i = 0; i + 1 < day.size(); ++i) gha_run += gha_step(day[i], day[i + 1]);
  const double hours = static_cast<double>(day.size() - 1);
  foot.v_min = (gha_run / hours - 15.0) * 60.0;
  foot.d_min = (day.back().dec_deg - day.front().dec_deg) / hours * 60.0;
  const precise::TimeScales t = precise::time_scales(noon, dut1_s);
  foot.magnitude = planet_magnitude(*precise::solar_system_body(name), t.tt1 + t.tt2);
  foot.meridian_passage_h = meridian_passage(SunTrack{noon, day});
  return foot;
}

}  // namespace

std::vector<double> default_twilight_latitudes() {
  return {72, 70, 68, 66,  64,  62,  60,  58,  56,  54,  52,  50,  45,  40,  35, 30,
          20, 10, 0,  -10, -20, -30, -35, -40, -45, -50, -52, -54, -56, -58, -60};
}

PageData almanac_page(const precise::PreciseAlmanac& almanac, const UtcTime& date, const std::vector<double>& latitudes,
                      double dut1_s) {
  PageData page;
  page.date = UtcTime{date.year, date.month, date.day, 0, 0, 0.0};
  SunTrack track{page.date, {}};
  SunTrack moon{page.date, {}};
  for (int h = 0; h < 24; ++h) {
    const UtcTime t = add_seconds(page.date, h * 3600.0);
    const auto at = almanac.places_at(hourly_bodies, t, dut1_s);
    PageHour row;
    row.hour = h;
    row.aries_gha = at.aries_gha_deg;
    row.sun = at.places[0];
    row.moon = at.places[1];
    row.venus = at.places[2];
    row.mars = at.places[3];
    row.jupiter = at.places[4];
    row.saturn = at.places[5];
    track.hourly.push_back(row.sun);
    moon.hourly.push_back(row.moon);
    page.hours.push_back(row);
  }
  const UtcTime next_midnight = add_seconds(page.date, 24 * 3600.0);
  track.hourly.push_back(
      place_or_carried(almanac, "SUN", next_midnight, page.hours[22].sun, page.hours[23].sun, dut1_s));
  moon.hourly.push_back(
      place_or_carried(almanac, "MOON", next_midnight, page.hours[22].moon, page.hours[23].moon, dut1_s));
  // The day's events from an hour before it to an hour after, so that one
  // in the half-minute either side of midnight goes to the day it rounds to.
  const auto around_day = [&](const SunTrack& day, const char* body) {
    SunTrack out{add_seconds(page.date, -3600.0), {}};
    const UtcTime before = out.start, after = add_seconds(page.date, 25 * 3600.0);
    out.hourly.push_back(place_or_carried(almanac, body, before, day.hourly[1], day.hourly[0], dut1_s));
    out.hourly.insert(out.hourly.end(), day.hourly.begin(), day.hourly.end());
    out.hourly.push_back(place_or_carried(almanac, body, after, day.hourly[23], day.hourly[24], dut1_s));
    if (precise::time_refusal(before, dut1_s)) out.first_hours = 1.0;
    if (precise::time_refusal(next_midnight, dut1_s)) out.last_hours = 25.0;
    return out;
  };
  const SunTrack sun_around = around_day(track, "SUN");
  const SunTrack moon_around = around_day(moon, "MOON");

  std::vector<std::string> star_names;
  for (const precise::CatalogueStar& star : precise::star_catalogue) star_names.emplace_back(star.name);
  const auto stars = almanac.places_at(star_names, page.date, dut1_s);
  for (std::size_t i = 0; i < star_names.size(); ++i) {
    const BodyPlace& p = stars.places[i];
    page.stars.push_back({star_names[i], orb::to_360(p.gha_deg - stars.aries_gha_deg), p.dec_deg});
  }

  // The figures to interpolate with, over the day and into the next
  // midnight (carried on beyond the almanac's years).
  std::vector<std::vector<BodyPlace>> days(4);
  for (const PageHour& h : page.hours) {
    days[0].push_back(h.venus);
    days[1].push_back(h.mars);
    days[2].push_back(h.jupiter);
    days[3].push_back(h.saturn);
  }
  for (std::size_t k = 0; k < days.size(); ++k) {
    days[k].push_back(
        place_or_carried(almanac, navigational_planets[k], next_midnight, days[k][22], days[k][23], dut1_s));
  }
  const UtcTime noon = add_seconds(page.date, 12 * 3600.0);
  page.venus = planet_foot(days[0], "VENUS", noon, dut1_s);
  page.mars = planet_foot(days[1], "MARS", noon, dut1_s);
  page.jupiter = planet_foot(days[2], "JUPITER", noon, dut1_s);
  page.saturn = planet_foot(days[3], "SATURN", noon, dut1_s);
  page.sun_d_min = (track.hourly[24].dec_deg - track.hourly[0].dec_deg) / 24.0 * 60.0;
  for (std::size_t i = 0; i < page.hours.size(); ++i) {
    PageHour& h = page.hours[i];
    h.moon_v_min = (gha_step(moon.hourly[i], moon.hourly[i + 1]) - moon_adopted_rate_deg) * 60.0;
    h.moon_d_min = (moon.hourly[i + 1].dec_deg - moon.hourly[i].dec_deg) * 60.0;
  }
  // Aries runs 15.04 deg an hour: its GHA passes 360 once a day, or on
  // the rare day whose first and last minutes hold two passages, at the
  // first.
  SunTrack aries{page.date, {}};
  for (const PageHour& h : page.hours) aries.hourly.push_back(BodyPlace{h.aries_gha, 0, 0, 0});
  aries.hourly.push_back(BodyPlace{2 * aries.hourly[23].gha_deg - aries.hourly[22].gha_deg, 0, 0, 0});
  page.aries_meridian_passage_h = meridian_passage(aries);

  page.sun_sd = page.hours[12].sun.sd_deg;
  page.moon_sd = page.hours[12].moon.sd_deg;
  // Apparent solar time is GHA(Sun) + 180 deg; mean solar time at
  // Greenwich is UT itself.
  const auto equation_of_time_s = [&](int hour) {
    return orb::to_180(page.hours[static_cast<std::size_t>(hour)].sun.gha_deg - 180.0 - 15.0 * hour) *
           seconds_of_time_per_degree;
  };
  page.equation_of_time_00_s = equation_of_time_s(0);
  page.equation_of_time_12_s = equation_of_time_s(12);
  page.sun_meridian_passage_h = 12.0 - page.equation_of_time_12_s / 3600.0;

  page.moon_meridian_passage_h = moon_meridian_passage(moon_around, 1.0);
  const MoonPhase phase = moon_phase(almanac, add_seconds(page.date, 12 * 3600.0), dut1_s);
  page.moon_age_days = phase.age_days;
  page.moon_illuminated = phase.illuminated;

  for (const double lat : latitudes) page.twilight.push_back(twilight_row(sun_around, moon_around, lat));
  return page;
}

std::string event_text(const SunEvent& e) {
  switch (e.kind) {
    case SunEvent::Kind::time: return clock_text(e.hours);
    case SunEvent::Kind::above: return "above";
    case SunEvent::Kind::below: return "below";
    case SunEvent::Kind::none: return "none";
    case SunEvent::Kind::outside: return "outside the almanac";
  }
  return "none";
}

}  // namespace orbfix
