#include "fix/command/almanac_spread.hpp"

#include <array>
#include <utility>

#include "fix/command/page_text_parts.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

namespace {

constexpr double page_width_mm = 210.0;
constexpr double font_mm = 2.0;  // about 5.7 pt
constexpr double row_mm = 3.05;
constexpr double left_mm = 10.0;
constexpr double top_mm = 14.0;

// One page being written: rows of monospaced text and rules.
class Page {
 public:
  void text(double x, double y, const std::string& s, const char* weight = nullptr) {
    page_.lines.push_back({x, y, s, weight != nullptr});
  }
  void rule(double y, double x0 = left_mm, double x1 = page_width_mm - left_mm) { page_.rules.push_back({x0, x1, y}); }
  TextPage done() { return std::move(page_); }

 private:
  TextPage page_;
};

std::string day_title(const std::vector<PageData>& days) {
  const UtcTime& first = days.front().date;
  std::string s = std::to_string(first.year) + " " + month_names[first.month - 1] + " ";
  std::string names;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const UtcTime& d = days[i].date;
    if (i > 0) {
      s += ", ";
      names += ", ";
      if (d.month != days[i - 1].date.month) s += std::string(month_names[d.month - 1]) + " ";
    }
    s += std::to_string(d.day);
    names += std::string(weekday_names[weekday(d)]).substr(0, 3) + ".";
  }
  return s + "  (" + names + ")";
}

// The hour's label on a day's first row: the day of the month and weekday.
std::string day_label(const PageData& day, int hour) {
  if (hour == 0)
    return std::string(weekday_names[weekday(day.date)]).substr(0, 3) + " " + (day.date.day < 10 ? " " : "") +
           std::to_string(day.date.day);
  return "      ";
}

TextPage left_page(const std::vector<PageData>& days) {
  Page page;
  page.text(left_mm, 8.0, day_title(days) + "   UT", "bold");
  double y = top_mm;
  // The magnitudes of the middle day in the headings.
  const PageData& mid = days[days.size() / 2];
  const auto named = [](const char* name, const PlanetFoot& f) {
    return left_in(std::string(name) + " " + magnitude_text(f.magnitude), 23);
  };
  page.text(left_mm, y,
            "          ARIES       " + named("VENUS", mid.venus) + named("MARS", mid.mars) +
                named("JUPITER", mid.jupiter) + named("SATURN", mid.saturn));
  y += row_mm;
  page.text(left_mm, y,
            "  UT      GHA         GHA       Dec          GHA       Dec          GHA       Dec          GHA       Dec");
  page.rule(y + 1.0, left_mm, left_mm + 137.0);
  for (const PageData& day : days) {
    y += 0.6;
    for (const PageHour& h : day.hours) {
      y += row_mm;
      page.text(left_mm, y,
                day_label(day, h.hour) + hour_text(h.hour) + gha_text(h.aries_gha) + "  " + place_text(h.venus) + "  " +
                    place_text(h.mars) + "  " + place_text(h.jupiter) + "  " + place_text(h.saturn));
    }
    // v and d at the foot of each planet's column, the meridian passages
    // of Aries and the planets under them.
    y += row_mm;
    std::string feet = "                     ";
    for (const PlanetFoot* f : {&day.venus, &day.mars, &day.jupiter, &day.saturn}) {
      feet += left_in(v_d_text(f->v_min, f->d_min), 23);
    }
    page.text(left_mm, y, feet);
    y += row_mm;
    std::string passages = "Mer. pass.  " + left_in(passage_text(day.aries_meridian_passage_h), 9);
    for (const PlanetFoot* f : {&day.venus, &day.mars, &day.jupiter, &day.saturn}) {
      passages += left_in(passage_text(f->meridian_passage_h), 23);
    }
    page.text(left_mm, y, passages);
    page.rule(y + 1.0, left_mm, left_mm + 137.0);
  }
  // The stars of the middle day, at 0h.
  const PageData& middle = days[days.size() / 2];
  const double x = left_mm + 140.0;
  double ys = top_mm;
  page.text(x, ys, "STARS (" + std::to_string(middle.date.day) + ", 0h)");
  ys += row_mm;
  page.text(x, ys, "Name            SHA        Dec");
  for (const PageStar& s : middle.stars) {
    ys += row_mm;
    page.text(x, ys, left_in(s.name, 16) + gha_text(s.sha) + " " + dec_text(s.dec));
  }
  return page.done();
}

std::string event_column(const SunEvent& e) { return left_in(event_text(e), 7); }

TextPage right_page(const std::vector<PageData>& days) {
  Page page;
  page.text(left_mm, 8.0, day_title(days) + "   UT", "bold");
  double y = top_mm;
  page.text(left_mm, y, "          SUN                    MOON");
  y += row_mm;
  page.text(left_mm, y, "  UT      GHA       Dec          GHA     v    Dec       d     HP");
  page.rule(y + 1.0, left_mm, left_mm + 82.0);
  for (const PageData& day : days) {
    y += 0.6;
    for (const PageHour& h : day.hours) {
      y += row_mm;
      page.text(left_mm, y, day_label(day, h.hour) + hour_text(h.hour) + sun_moon_row(h));
    }
    // The semi-diameters and the Sun's d at the foot of their columns.
    y += row_mm;
    page.text(left_mm, y, "          " + sun_moon_foot(day));
    page.rule(y + 1.0, left_mm, left_mm + 82.0);
  }

  // Twilight and the Sun's rising and setting of the middle day; the Moon's
  // of each day.
  const PageData& middle = days[days.size() / 2];
  const double x = left_mm + 86.0;
  double yt = top_mm;
  std::string moon_days;
  for (const PageData& d : days) moon_days += (d.date.day < 10 ? "  " : " ") + std::to_string(d.date.day) + "    ";
  // A half of the table: its two heads, then a row a latitude of the
  // middle day's three events and each day's Moon event.
  using Event = SunEvent TwilightRow::*;
  const auto half = [&](const std::string& head, const std::string& columns, const std::array<Event, 3>& sun,
                        Event moon) {
    page.text(x, yt, head);
    yt += row_mm;
    page.text(x, yt, columns + moon_days);
    for (std::size_t i = 0; i < middle.twilight.size(); ++i) {
      yt += row_mm;
      const TwilightRow& r = middle.twilight[i];
      std::string line = twilight_latitude_text(r.lat) + "   ";
      for (const Event e : sun) line += event_column(r.*e);
      line += "  ";
      for (const PageData& d : days) line += event_column(d.twilight[i].*moon);
      page.text(x, yt, line);
    }
  };
  half("         Twilight      Sun-      Moonrise", "Lat      Naut.  Civil  rise     ",
       {&TwilightRow::nautical_dawn, &TwilightRow::civil_dawn, &TwilightRow::sunrise}, &TwilightRow::moonrise);
  yt += row_mm * 1.5;
  half("         Sun-   Twilight      Moonset", "Lat      set    Civil  Naut.    ",
       {&TwilightRow::sunset, &TwilightRow::civil_dusk, &TwilightRow::nautical_dusk}, &TwilightRow::moonset);

  // Each day's Sun and Moon.
  yt += row_mm * 1.5;
  page.text(x, yt, "Day   SUN Eqn. of time    Mer.   MOON Mer.  Age   Illum.");
  yt += row_mm;
  page.text(x, yt, "      00h      12h        pass.       pass.  d");
  for (const PageData& d : days) {
    yt += row_mm;
    char age[32];
    if (d.moon_age_days) {
      std::snprintf(age, sizeof age, "%4.1f  %3.0f %%", *d.moon_age_days, 100.0 * d.moon_illuminated);
    } else {
      std::snprintf(age, sizeof age, "  --  %3.0f %%", 100.0 * d.moon_illuminated);
    }
    page.text(x, yt,
              (d.date.day < 10 ? " " : "") + std::to_string(d.date.day) + "    " +
                  equation_text(d.equation_of_time_00_s) + " " + equation_text(d.equation_of_time_12_s) + "  " +
                  clock_text(d.sun_meridian_passage_h) + "       " + moon_passage_text(d) + "  " + age);
  }
  yt += row_mm * 1.5;
  page.text(x, yt, "Times UT on the Greenwich meridian. above/below: up or down all day;");
  yt += row_mm;
  page.text(x, yt, "none: no such event that day. Sunrise: centre at -50'; moonrise:");
  yt += row_mm;
  page.text(x, yt, "upper limb on the horizon (refraction 34', parallax).");
  return page.done();
}

}  // namespace

std::vector<TextPage> almanac_spread(const std::vector<PageData>& days) {
  std::vector<TextPage> spread;
  spread.push_back(left_page(days));
  spread.push_back(right_page(days));
  return spread;
}

TextStyle almanac_page_style() { return {"DejaVu Sans Mono", font_mm, 0.15}; }

}  // namespace orbfix
