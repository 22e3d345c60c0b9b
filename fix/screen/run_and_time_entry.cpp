// The course and speed made good (and the heading and the speed through
// the water, for the current) and the fix time, typed in and checked as
// the command line checks --course, --speed and --at.
#include <optional>
#include <string>

#include "common/cp437.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/screen/run_and_time_entry.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/session_state.hpp"
#include "fix/text/angle_reader.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/value_readers.hpp"

namespace orbfix {

namespace {

// A true direction asked on `row` (empty: none) and, when one is given, a
// speed on `row` + 2, kept as typed in `direction` and `speed`.
void direction_and_speed(std::vector<EntryQuestion>& questions, int row, const char* direction_prompt,
                         const char* speed_prompt, std::string& direction, std::string& speed) {
  questions.push_back({row, [direction_prompt] { return std::string(direction_prompt); },
                       [](const std::string& a) {
                         return a.empty() || course_value(a) ? std::string() : angle_refusal(a, AngleKind::direction);
                       },
                       [&direction](const std::string& a) { direction = a; }});
  questions.push_back({row + 2, [speed_prompt] { return std::string(speed_prompt); },
                       [](const std::string& a) { return speed_value(a) ? std::string() : refused(a, speed_rule); },
                       [&speed](const std::string& a) { speed = a; }, [&direction] { return direction.empty(); }});
}

// Both or neither, from the answers.
void take_direction_and_speed(const std::string& d, const std::string& s, std::optional<double>& direction,
                              std::optional<double>& speed) {
  if (d.empty()) {
    direction.reset();
    speed.reset();
    return;
  }
  direction = course_value(d);
  speed = speed_value(s);
}

}  // namespace

bool enter_run(ScreenDialogue& io, SessionRun& run) {
  orb::Console& con = io.console();
  io.draw_frame("The course and speed made good between the sights", entry_help);
  con.locate(3, 2);
  con.print("Each sight is carried along this run to the fix time.");
  con.locate(4, 2);
  con.print("An empty course: stationary.");
  con.locate(13, 2);
  con.print("For the current: the heading and the speed through the water. Empty: none.");
  std::string course, speed, heading, water_speed;
  double course_sigma = run.course_sigma_deg, speed_sigma = run.speed_sigma_pct;
  std::vector<Question> questions;
  direction_and_speed(questions, 5, "Course made good, true degrees", "Speed made good, knots", course, speed);
  // The run's standard errors, which the fix's ellipse allows for: an
  // empty answer keeps those shown.
  const auto sigma_question = [&course](int row, std::string prompt, double most, const char* unit, double& into) {
    return Question{row, [prompt, &into] { return prompt + " [" + fixed_text(into, 1) + "]"; },
                    [most, unit](const std::string& a) {
                      return a.empty() || run_sigma_value(a, most) ? std::string()
                                                                   : refused(a, run_sigma_rule(most, unit));
                    },
                    [most, &into](const std::string& a) {
                      if (!a.empty()) into = *run_sigma_value(a, most);
                    },
                    [&course] { return course.empty(); }};
  };
  questions.push_back(
      sigma_question(9, "Its standard error in the course, degrees", most_course_sigma_deg, "degrees", course_sigma));
  questions.push_back(
      sigma_question(11, "Its standard error in the speed, per cent", most_speed_sigma_pct, "per cent", speed_sigma));
  direction_and_speed(questions, 14, "Heading, true degrees", "Speed through the water, knots", heading, water_speed);
  // Esc from the first question: back to the list, nothing changed.
  if (!io.ask_all(questions)) return false;
  take_direction_and_speed(course, speed, run.course_deg, run.speed_kn);
  if (run.course_deg) {
    run.course_sigma_deg = course_sigma;
    run.speed_sigma_pct = speed_sigma;
  }
  take_direction_and_speed(heading, water_speed, run.heading_deg, run.log_speed_kn);
  io.tell(run.course_deg ? run_text(run) : "Stationary: no run between the sights");
  return true;
}

bool enter_fix_time(ScreenDialogue& io, const SessionLog& log, SessionRun& run, const Almanac& almanac) {
  orb::Console& con = io.console();
  io.draw_frame("The time of the fix", entry_help);
  con.locate(3, 2);
  con.print("The fix is the position at this time. Empty: the time of the latest sight used.");
  // A time of day alone is the instant nearest the latest sight.
  const std::optional<UtcTime> latest = latest_defaults(log).utc;
  if (latest) {
    con.locate(4, 2);
    con.print("A time alone is the one nearest the latest sight's, " + title_time_text(*latest));
  }
  const std::string example = date_example(latest) + "T21:00:00Z";
  std::string at;
  const std::vector<Question> questions{
      {6, [&] { return "Fix time, UTC (" + example + (latest ? " or 21:00)" : ")"); },
       [&almanac, &latest](const std::string& a) {
         if (a.empty()) return std::string();
         const auto t = parse_utc_near(a, latest);
         if (!t) return refused(a, time_rule);
         const auto why = almanac.time_refusal(*t, 0.0);
         return why ? screen_text(*why) : std::string();
       },
       [&at](const std::string& a) { at = a; }},
  };
  // Esc: back to the list, the fix time as it was.
  if (!io.ask_all(questions)) return false;
  run.fix_at = at.empty() ? std::nullopt : parse_utc_near(at, latest);
  io.tell(fix_time_text(run));
  return true;
}

}  // namespace orbfix
