// The latitude by Polaris on the screen: the time, the DR, Hs and the
// conditions asked (each defaulting to the latest sight's; Esc on an empty
// answer goes back a question, from the first to the list), then the working as the --polaris command
// prints it (polaris_lines over the precise almanac), paged until Esc.
#include <optional>
#include <string>
#include <vector>

#include "common/cp437.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/polaris_text.hpp"
#include "fix/ground/observation_limits.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/screen/polaris_screen.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/session_state.hpp"
#include "fix/text/angle_reader.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/number_reader.hpp"
#include "fix/text/value_readers.hpp"

namespace orbfix {

void show_polaris(ScreenDialogue& io, const SessionLog& log) {
  io.draw_frame("The latitude by Polaris  (Esc on an empty answer: back a question)", entry_help);
  const SightDefaults latest = latest_defaults(log);
  const precise::PreciseAlmanac precise_almanac;
  // A time alone is the one nearest the latest sight.
  const std::optional<UtcTime>& near = latest.utc;
  const Observation& before = latest.obs;
  Observation o;
  o.body = "POLARIS";
  o.temp_c = before.temp_c;
  o.pressure_hpa = before.pressure_hpa;
  DrEntry dr;
  std::vector<Question> questions{
      {3,
       [&] {
         return "Time, UTC (" + time_example(near, "19:30:00") + ")" +
                (near ? " [" + format_utc(whole_second(*near)) + "]" : std::string());
       },
       [&near, &precise_almanac](const std::string& a) {
         if (a.empty()) return near ? std::string() : std::string("The time is needed: there is no sight");
         const auto t = parse_utc_near(a, near);
         if (!t) return refused(a, time_rule);
         const auto why = precise_almanac.time_refusal(*t, 0.0);
         return why ? screen_text(*why) : std::string();
       },
       [&](const std::string& a) { o.utc = a.empty() ? *near : *parse_utc_near(a, near); }},
      {5, [&before] { return "Height of eye, feet [" + fixed_text(before.eye_ft, 1) + "]"; },
       [](const std::string& a) {
         return a.empty() || number_within(a, eye_limit.least, eye_limit.most)
                    ? std::string()
                    : refused(a, "a height from " + limit_range(eye_limit) + " feet");
       },
       [&](const std::string& a) { o.eye_ft = a.empty() ? before.eye_ft : *decimal_number(a); }},
      {7, [&before] { return "Index error, minutes, on the arc positive [" + fixed_text(before.ie_min, 1) + "]"; },
       [](const std::string& a) {
         return a.empty() || number_within(a, index_error_limit.least, index_error_limit.most)
                    ? std::string()
                    : refused(a, "an index error from " + limit_range(index_error_limit) + " minutes");
       },
       [&](const std::string& a) { o.ie_min = a.empty() ? before.ie_min : *decimal_number(a); }},
      {9, [] { return std::string("Polaris' sextant altitude Hs (41 34.8, 41:34.8 or 41.58)"); },
       [](const std::string& a) {
         const AngleReading r = read_angle(a, AngleKind::arc);
         if (!r.degrees) return screen_text(r.refusal);
         return *r.degrees >= 0 && *r.degrees <= 90 ? std::string() : refused(a, "an altitude from 0 to 90 degrees");
       },
       [&](const std::string& a) { o.hs_deg = *read_angle(a, AngleKind::arc).degrees; }},
  };
  dr_questions(
      questions, 11, [&latest] { return latest.dr; }, dr);
  if (!io.ask_all(questions)) return;
  const PolarisLatitude p = polaris_latitude(precise_almanac, o, dr.lat_n, dr.lon_w);
  if (!p.refusal.empty()) {
    io.tell(screen_text(p.refusal));
    return;
  }
  std::vector<std::string> lines =
      polaris_lines(p, sight_working(o, dr.lat_n, dr.lon_w, precise_almanac), "precise almanac");
  const std::string head = lines.front();
  lines.erase(lines.begin());
  io.show_day_lines(head, lines);
}

}  // namespace orbfix
