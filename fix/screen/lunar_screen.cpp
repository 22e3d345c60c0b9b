// The time from a lunar distance on the screen: the watch's time, the
// body, the Moon's limb, the distance and the DR asked (the index error,
// height of eye, temperature and pressure the latest sight's; the
// altitudes computed at the DR), then the working as the --lunar command
// prints it, paged until Esc. Esc on an empty answer goes back a question,
// from the first to the list.
#include <optional>
#include <string>
#include <vector>

#include "common/cp437.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/lunar_command.hpp"
#include "fix/days_work/lunar_distance.hpp"
#include "fix/screen/lunar_screen.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/session_state.hpp"
#include "fix/text/angle_reader.hpp"
#include "fix/text/value_readers.hpp"

namespace orbfix {

void show_lunar(ScreenDialogue& io, const SessionLog& log) {
  io.draw_frame("The time from a lunar distance  (Esc on an empty answer: back a question)", entry_help);
  const SightDefaults latest = latest_defaults(log);
  const precise::PreciseAlmanac precise_almanac;
  LunarObservation o;
  // A time alone is the one nearest the latest sight.
  const std::optional<UtcTime>& near = latest.utc;
  DrEntry dr;
  std::vector<Question> questions{
      {3, [&near] { return "Time of the distance by the watch (" + date_example(near) + "T19:30:00)"; },
       [&precise_almanac, &near](const std::string& a) {
         const auto t = parse_utc_near(a, near);
         if (!t) return refused(a, time_rule);
         const auto why = precise_almanac.time_refusal(*t, 0.0);
         return why ? screen_text(*why) : std::string();
       },
       [&](const std::string& a) { o.watch_time = *parse_utc_near(a, near); }},
      {5, [] { return std::string("The star, planet or SUN the distance is to"); },
       [&precise_almanac](const std::string& a) {
         const auto b = precise_almanac.canonical_body(a);
         if (!b) return refused(a, "in the almanac's catalogue");
         return *b == "MOON" ? std::string("The distance is from the Moon to another body") : std::string();
       },
       [&](const std::string& a) { o.body = *precise_almanac.canonical_body(a); }},
      {7, [] { return std::string("The Moon's limb, N (near) or F (far)"); },
       [](const std::string& a) {
         return a == "N" || a == "n" || a == "F" || a == "f" ? std::string() : refused(a, "N or F");
       },
       [&](const std::string& a) { o.far_limb = a == "F" || a == "f"; }},
      {9, [] { return std::string("Distance by the sextant (61 00.3, 61:00.3 or 61.005)"); },
       [](const std::string& a) {
         const AngleReading r = read_angle(a, AngleKind::arc);
         if (!r.degrees) return screen_text(r.refusal);
         return *r.degrees > 0 && *r.degrees <= 150 ? std::string() : refused(a, "a distance from 0 to 150 degrees");
       },
       [&](const std::string& a) { o.distance_deg = *read_angle(a, AngleKind::arc).degrees; }},
  };
  dr_questions(
      questions, 11, [&latest] { return latest.dr; }, dr);
  if (!io.ask_all(questions)) return;
  o.lat_n = dr.lat_n;
  o.lon_w = dr.lon_w;
  o.ie_min = latest.obs.ie_min;
  o.eye_ft = latest.obs.eye_ft;
  o.temp_c = latest.obs.temp_c;
  o.pressure_hpa = latest.obs.pressure_hpa;
  const LunarResult r = clear_lunar(precise_almanac, o);
  if (!r.clearing) {
    io.tell("No time from this lunar: " + screen_text(r.refusal));
    return;
  }
  std::vector<std::string> lines = lunar_lines(o, *r.clearing);
  const std::string head = lines.front();
  lines.erase(lines.begin());
  io.show_day_lines(head, lines);
}

}  // namespace orbfix
