// The daily page as text and as JSON.
#include <erfa.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fix/command/almanac_page_text.hpp"
#include "fix/command/json_output.hpp"
#include "fix/command/page_text_parts.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

const char* const weekday_names[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
const char* const month_names[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                   "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// The day of the week, 0 Sunday, from the Modified Julian Date (MJD 0,
// 1858-11-17, was a Wednesday).
int weekday(const UtcTime& date) {
  double d1 = 0, d2 = 0;
  eraCal2jd(date.year, date.month, date.day, &d1, &d2);
  return static_cast<int>((static_cast<long>(d2) % 7 + 7 + 3) % 7);
}

std::string place_text(const BodyPlace& p) { return gha_text(p.gha_deg) + " " + dec_text(p.dec_deg); }

std::string hour_text(int hour) {
  char buf[24];
  std::snprintf(buf, sizeof buf, " %02d ", hour);
  return buf;
}

// "N 72", "S 35", "   0", "N 51.5".
std::string twilight_latitude_text(double lat) {
  char buf[48];
  const char side = lat > 0 ? 'N' : (lat < 0 ? 'S' : ' ');
  if (lat == std::round(lat)) {
    std::snprintf(buf, sizeof buf, "%c %2.0f  ", side, std::fabs(lat));
  } else {
    std::snprintf(buf, sizeof buf, "%c %4.1f", side, std::fabs(lat));
  }
  return buf;
}

// Equation of time as "+01m 34s" (apparent minus mean; + when the Sun is
// ahead of the mean sun).
std::string equation_text(double seconds) {
  const long s = std::lround(std::fabs(seconds));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%c%02ldm %02lds", seconds < 0 ? '-' : '+', s / 60, s % 60);
  return buf;
}

// The Moon's meridian passage at Greenwich, "HH:MM", or "none".
std::string moon_passage_text(const PageData& page) {
  return page.moon_meridian_passage_h ? clock_text(*page.moon_meridian_passage_h) : "none";
}

std::string rate_text(double minutes) { return fixed_text(minutes, 1); }

std::string v_d_text(double v_min, double d_min) {
  const auto rate = [](double minutes) {
    const std::string r = rate_text(minutes);
    return std::string(r.size() < 5 ? 5 - r.size() : 0, ' ') + r;
  };
  return "v" + rate(v_min) + "  d" + rate(std::fabs(d_min));
}

std::string magnitude_text(double magnitude) {
  return (magnitude < 0 ? "-" : " ") + fixed_text(std::fabs(magnitude), 1);
}

std::string passage_text(const std::optional<double>& hours) { return hours ? clock_text(*hours) : "none"; }

std::string sun_moon_row(const PageHour& h) {
  const auto rate = [](double minutes) {
    const std::string r = rate_text(minutes);
    return std::string(r.size() < 4 ? 4 - r.size() : 0, ' ') + r;
  };
  return place_text(h.sun) + "  " + gha_text(h.moon.gha_deg) + " " + rate(h.moon_v_min) + " " +
         dec_text(h.moon.dec_deg) + " " + rate(std::fabs(h.moon_d_min)) + "  " + minutes_text(h.moon.hp_deg);
}

std::string sun_moon_foot(const PageData& page) {
  return "SD " + minutes_text(page.sun_sd) + "    d " + rate_text(std::fabs(page.sun_d_min)) + "       SD " +
         minutes_text(page.moon_sd);
}

namespace {

void hourly_block(std::ostringstream& out, const PageData& page, const std::string& heading,
                  const std::string& subheading, std::string (*row)(const PageHour&),
                  const std::vector<std::string>& foot) {
  out << heading.substr(0, heading.find_last_not_of(' ') + 1) << "\n" << subheading << "\n";
  for (const PageHour& h : page.hours) out << hour_text(h.hour) << row(h) << "\n";
  for (const std::string& line : foot) out << line.substr(0, line.find_last_not_of(' ') + 1) << "\n";
  out << "\n";
}

nlohmann::ordered_json place_json(const BodyPlace& p) { return {{"gha", p.gha_deg}, {"dec", p.dec_deg}}; }

}  // namespace

std::string page_text(const PageData& page) {
  std::ostringstream out;
  out << "DAILY PAGE  " << page.date.year << " " << month_names[page.date.month - 1] << " " << page.date.day << "  ("
      << weekday_names[weekday(page.date)] << ")   UT, degrees and minutes of arc\n\n";
  // The planets' magnitudes in their headings, v and d at the foot of their
  // columns and the meridian passages under them, as the printed pages have.
  const auto named = [](const char* name, const PlanetFoot& f) {
    return left_in(std::string(name) + " " + magnitude_text(f.magnitude), 23);
  };
  const auto foot = [](const PlanetFoot& f) { return left_in(v_d_text(f.v_min, f.d_min), 21); };
  const auto passage = [](const char* name, const std::optional<double>& h) {
    return std::string("  ") + name + " " + passage_text(h);
  };
  hourly_block(
      out, page, " UT    ARIES       " + named("VENUS", page.venus) + named("MARS", page.mars),
      "        GHA         GHA       Dec          GHA       Dec",
      [](const PageHour& h) { return gha_text(h.aries_gha) + "  " + place_text(h.venus) + "  " + place_text(h.mars); },
      {"               " + foot(page.venus) + foot(page.mars),
       "Mer. pass." + passage("Aries", page.aries_meridian_passage_h) +
           passage("Venus", page.venus.meridian_passage_h) + passage("Mars", page.mars.meridian_passage_h)});
  hourly_block(out, page, " UT    " + named("JUPITER", page.jupiter) + named("SATURN", page.saturn),
               "        GHA       Dec          GHA       Dec",
               [](const PageHour& h) { return place_text(h.jupiter) + "  " + place_text(h.saturn); },
               {"    " + foot(page.jupiter) + foot(page.saturn),
                "Mer. pass." + passage("Jupiter", page.jupiter.meridian_passage_h) +
                    passage("Saturn", page.saturn.meridian_passage_h)});
  hourly_block(out, page, " UT    SUN                    MOON",
               "        GHA       Dec          GHA     v    Dec       d     HP", sun_moon_row,
               {"    " + sun_moon_foot(page)});
  out << "SD (12h)  Sun " << minutes_text(page.sun_sd) << "  Moon " << minutes_text(page.moon_sd) << "\n"
      << "Sun  Eqn of time  00h " << equation_text(page.equation_of_time_00_s) << "  12h "
      << equation_text(page.equation_of_time_12_s) << "   Mer. pass. " << clock_text(page.sun_meridian_passage_h)
      << "\n"
      << "Moon  Mer. pass. " << moon_passage_text(page) << "   Age "
      << (page.moon_age_days ? fixed_text(*page.moon_age_days, 1) + " d" : std::string("outside the almanac"))
      << "   Illuminated " << fixed_text(100.0 * page.moon_illuminated, 0) << " %\n\n";

  out << "STARS (0h)        SHA        Dec               STARS (0h)        SHA        Dec\n";
  const std::size_t half = (page.stars.size() + 1) / 2;
  for (std::size_t i = 0; i < half; ++i) {
    const auto star = [](const PageStar& s) { return left_in(s.name, 16) + gha_text(s.sha) + " " + dec_text(s.dec); };
    out << left_in(star(page.stars[i]), 37);
    if (i + half < page.stars.size()) out << "    " << star(page.stars[i + half]);
    out << "\n";
  }

  out << "\nLMT on the Greenwich meridian (= UT there)\n"
         "Lat      Naut.  Civil  Sun-   Sun-   Civil  Naut.   Moon-  Moon-\n"
         "         twi.   twi.   rise   set    twi.   twi.    rise   set\n";
  for (const TwilightRow& r : page.twilight) {
    out << twilight_latitude_text(r.lat) << "   ";
    std::string line;
    for (const SunEvent* e :
         {&r.nautical_dawn, &r.civil_dawn, &r.sunrise, &r.sunset, &r.civil_dusk, &r.nautical_dusk}) {
      line += left_in(event_text(*e), 7);
    }
    line += " " + left_in(event_text(r.moonrise), 7) + event_text(r.moonset);
    out << line.substr(0, line.find_last_not_of(' ') + 1) << "\n";
  }
  out << "above / below: the Sun's centre stays above / below that altitude all day\n"
         "(rise and set -50', civil -6°, nautical -12°); none: crossed only the other way\n"
         "Moonrise and moonset: the upper limb on the horizon (refraction 34', parallax)\n";
  return out.str();
}

std::string page_json(const PageData& page) {
  nlohmann::ordered_json j;
  j["date"] = date_text(page.date);
  j["hours"] = nlohmann::ordered_json::array();
  for (const PageHour& h : page.hours) {
    char utc[32];
    std::snprintf(utc, sizeof utc, "%sT%02d:00:00Z", date_text(page.date).c_str(), h.hour);
    j["hours"].push_back({{"utc", utc},
                          {"aries_gha", h.aries_gha},
                          {"sun", place_json(h.sun)},
                          {"moon",
                           {{"gha", h.moon.gha_deg},
                            {"dec", h.moon.dec_deg},
                            {"hp", h.moon.hp_deg},
                            {"v_min", h.moon_v_min},
                            {"d_min", h.moon_d_min}}},
                          {"venus", place_json(h.venus)},
                          {"mars", place_json(h.mars)},
                          {"jupiter", place_json(h.jupiter)},
                          {"saturn", place_json(h.saturn)}});
  }
  j["stars"] = nlohmann::ordered_json::array();
  for (const PageStar& s : page.stars) j["stars"].push_back({{"name", s.name}, {"sha", s.sha}, {"dec", s.dec}});
  j["sd"] = {{"sun", page.sun_sd}, {"moon", page.moon_sd}};
  const auto planet = [](const PlanetFoot& f) {
    return nlohmann::ordered_json{{"v_min", f.v_min},
                                  {"d_min", f.d_min},
                                  {"magnitude", f.magnitude},
                                  {"meridian_passage", passage_text(f.meridian_passage_h)}};
  };
  j["planets"] = {{"venus", planet(page.venus)},
                  {"mars", planet(page.mars)},
                  {"jupiter", planet(page.jupiter)},
                  {"saturn", planet(page.saturn)}};
  j["aries"] = {{"meridian_passage", passage_text(page.aries_meridian_passage_h)}};
  j["sun"] = {{"d_min", page.sun_d_min},
              {"equation_of_time_00_s", page.equation_of_time_00_s},
              {"equation_of_time_12_s", page.equation_of_time_12_s},
              {"meridian_passage", clock_text(page.sun_meridian_passage_h)}};
  j["moon"] = {{"meridian_passage", moon_passage_text(page)},
               {"age_days", page.moon_age_days ? nlohmann::ordered_json(*page.moon_age_days) : nullptr},
               {"illuminated", page.moon_illuminated}};
  j["twilight"] = nlohmann::ordered_json::array();
  for (const TwilightRow& r : page.twilight) {
    j["twilight"].push_back({{"lat", r.lat},
                             {"nautical_dawn", event_text(r.nautical_dawn)},
                             {"civil_dawn", event_text(r.civil_dawn)},
                             {"sunrise", event_text(r.sunrise)},
                             {"sunset", event_text(r.sunset)},
                             {"civil_dusk", event_text(r.civil_dusk)},
                             {"nautical_dusk", event_text(r.nautical_dusk)},
                             {"moonrise", event_text(r.moonrise)},
                             {"moonset", event_text(r.moonset)}});
  }
  return json_output(j);
}

}  // namespace orbfix
