// The compass check and the amplitude on the screen: the time, the DR and
// the compass bearing asked (the body for the compass check, the height of
// eye for the amplitude), then the command's lines (compass_lines and
// amplitude_lines over the precise almanac) until a key goes back to the
// list. The time and the DR default to the latest sight's.
#include <optional>
#include <string>
#include <vector>

#include "common/cp437.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/command/compass_report.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/ground/observation_limits.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/screen/compass_screen.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/session_state.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/number_reader.hpp"
#include "fix/text/value_readers.hpp"

namespace orbfix {

namespace {

// The time, body (not for the amplitude), DR, height of eye (for the
// amplitude), compass bearing and variation asked under `title`.
// Nothing when Esc leaves the first question.
std::optional<CompassInput> ask_compass(ScreenDialogue& io, const SessionLog& log, const std::string& title,
                                        bool amplitude) {
  orb::Console& con = io.console();
  io.draw_frame(title, entry_help);
  const SightDefaults latest = latest_defaults(log);
  // A time alone is the one nearest the latest sight.
  const std::optional<UtcTime>& near = latest.utc;
  CompassInput in;
  in.body = "SUN";
  con.locate(3, 2);
  con.print(near ? "Empty time: the latest sight's, " + format_utc(whole_second(*near))
                 : std::string("A time is needed: there is no sight in the log"));
  const precise::PreciseAlmanac precise_almanac;
  const double kept_eye = latest.obs.eye_ft;
  DrEntry dr;
  std::vector<Question> questions{
      {5, [&near] { return "Time, UTC (" + time_example(near, "19:30:00") + ")"; },
       [&near](const std::string& a) {
         if (a.empty()) return near ? std::string() : std::string("The time is needed: there is no sight");
         const auto t = parse_utc_near(a, near);
         if (!t) return refused(a, time_rule);
         const auto why = precise::time_refusal(*t, 0.0);
         return why ? screen_text(*why) : std::string();
       },
       [&](const std::string& a) { in.utc = a.empty() ? *near : *parse_utc_near(a, near); }},
      {7, [] { return std::string("Body [SUN]"); },
       [&precise_almanac](const std::string& a) {
         return a.empty() || precise_almanac.canonical_body(a) ? std::string()
                                                               : "\"" + a + "\" is not a body of the almanac";
       },
       [&](const std::string& a) { in.body = a.empty() ? std::string("SUN") : *precise_almanac.canonical_body(a); },
       [amplitude] { return amplitude; }},
  };
  dr_questions(
      questions, 9, [&latest] { return latest.dr; }, dr);
  questions.push_back({13, [kept_eye] { return "Height of eye, feet [" + fixed_text(kept_eye, 0) + "]"; },
                       [](const std::string& a) {
                         return a.empty() || number_within(a, eye_limit.least, eye_limit.most)
                                    ? std::string()
                                    : refused(a, "a height of " + limit_range(eye_limit) + " feet");
                       },
                       [&](const std::string& a) {
                         in.eye_ft = a.empty() ? kept_eye : *number_within(a, eye_limit.least, eye_limit.most);
                       },
                       [amplitude] { return !amplitude; }});
  questions.push_back({15, [] { return std::string("Compass bearing, degrees"); },
                       [](const std::string& a) { return angle_refusal(a, AngleKind::direction); },
                       [&](const std::string& a) {
                         in.bearing_deg = *read_angle(a, AngleKind::direction).degrees;
                         if (in.bearing_deg == 360) in.bearing_deg = 0;
                       }});
  questions.push_back(
      {17, [] { return std::string("Variation, degrees, E or W (east positive; empty: not known)"); },
       [](const std::string& a) { return a.empty() ? std::string() : angle_refusal(a, AngleKind::variation); },
       [&](const std::string& a) {
         in.variation_deg =
             a.empty() ? std::nullopt : std::optional<double>(read_angle(a, AngleKind::variation).degrees);
       }});
  if (!io.ask_all(questions)) return std::nullopt;
  in.dr = Position{dr.lat_n, dr.lon_w};
  return in;
}

}  // namespace

void show_compass(ScreenDialogue& io, const SessionLog& log) {
  const std::optional<CompassInput> asked = ask_compass(io, log, "The compass checked against a body", false);
  if (!asked) return;
  const CompassInput& in = *asked;
  const precise::PreciseAlmanac precise_almanac;
  const BodyBearing b = body_bearing(precise_almanac, in.body, in.utc, in.dr, 0.0);
  const CompassError e = compass_error(b.zn_deg, in.bearing_deg, in.variation_deg);
  std::vector<std::string> lines = compass_lines(in, b, e, "\xC2\xB0");
  const std::string head = lines.front();
  lines.erase(lines.begin());
  io.show_day_lines(head, lines);
}

void show_amplitude(ScreenDialogue& io, const SessionLog& log) {
  const std::optional<CompassInput> asked =
      ask_compass(io, log, "The compass checked by the Sun's amplitude at its rising or setting", true);
  if (!asked) return;
  const CompassInput& in = *asked;
  const precise::PreciseAlmanac precise_almanac;
  const auto s = sun_on_horizon(precise_almanac, in.utc, in.dr, in.eye_ft, 0.0);
  if (!s) {
    io.tell("The Sun neither rises nor sets there within a day of " + format_utc(whole_second(in.utc)));
    return;
  }
  const CompassError e = compass_error(s->bearing_zn_deg(), in.bearing_deg, in.variation_deg);
  std::vector<std::string> lines = amplitude_lines(in, *s, e, "\xC2\xB0");
  const std::string head = lines.front();
  lines.erase(lines.begin());
  io.show_day_lines(head, lines);
}

}  // namespace orbfix
