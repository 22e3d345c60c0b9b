// The sight planner on the screen: a time and a DR asked (by default the
// next twilight for sights, the Sun's centre at -9 degrees, after the
// latest sight, or after now when there is none, and that sight's DR), then every star and planet above 10 degrees
// with its Hc, Hs (for the latest sight's height of eye), Zn and magnitude
// in the order of azimuth, the way the
// navigator sweeps the horizon, the best three and four for a fix named
// above the table and marked in it, paged as the fix's table is. The
// figures are the command's (plan_sights over the precise almanac). D
// shows the same sky as a star finder's disc.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/cp437.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/command/sky_disc_text.hpp"
#include "fix/days_work/sight_planner.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/screen/key_table.hpp"
#include "fix/screen/plan_screen.hpp"
#include "fix/screen/plan_view.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/session_state.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/value_readers.hpp"

namespace orbfix {

namespace {

// The plan's sky as a star finder's disc (fix/command/sky_disc_text.hpp),
// until a key is typed.
void show_sky_disc(ScreenDialogue& io, const PlanData& plan) {
  io.show_drawing("STAR FINDER  the sky of the plan, north up", " Any key Back to the plan",
                  sky_disc_rows(plan, notice_row - 1, orb::screen_columns));
}

}  // namespace

void show_plan(ScreenDialogue& io, const SessionLog& log) {
  orb::Console& con = io.console();
  io.draw_frame("The sight planner: the stars and planets above 10\xF8 at a time and place", entry_help);
  // The latest sight by time gives the default moment and DR, and its UT1.
  const SightDefaults latest = latest_defaults(log);
  const UtcTime after = latest.utc.value_or(utc_now());
  const double dut1_s = latest.obs.dut1_s;
  // Hs is preset for the height of eye the latest sight was taken from.
  const double eye_ft = latest.obs.eye_ft;
  con.locate(3, 2);
  con.print("Empty: next twilight (Sun at -9\xF8) after " + format_utc(whole_second(after)) +
            (latest.utc ? " (latest sight)" : " (now)"));
  std::string typed;
  DrEntry dr;
  // A time alone is the one nearest the latest sight.
  const std::optional<UtcTime>& near = latest.utc;
  std::vector<Question> questions{
      {5, [&near] { return "Time, UTC (" + time_example(near, "19:30:00") + ")"; },
       [dut1_s, &near](const std::string& a) {
         if (a.empty()) return std::string();
         const auto t = parse_utc_near(a, near);
         if (!t) return refused(a, time_rule);
         const auto why = precise::time_refusal(*t, dut1_s);
         return why ? screen_text(*why) : std::string();
       },
       [&typed](const std::string& a) { typed = a; }},
  };
  dr_questions(
      questions, 7, [&latest] { return latest.dr; }, dr);
  if (!io.ask_all(questions)) return;

  const precise::PreciseAlmanac precise_almanac;
  PlanData plan;
  try {
    std::string occasion;
    std::optional<UtcTime> when = parse_utc_near(typed, near);
    if (!when) {
      const auto twilight = next_sight_twilight(precise_almanac, after, dr.lat_n, dr.lon_w, dut1_s);
      if (!twilight) {
        io.tell("No twilight with the Sun at -9\xF8 here within two days of " + format_utc(whole_second(after)) +
                ": type a time");
        return;
      }
      when = twilight->utc;
      occasion = twilight->morning ? "morning" : "evening";
    }
    plan = plan_sights(precise_almanac, *when, dr.lat_n, dr.lon_w, dut1_s, eye_ft);
    plan.twilight = occasion;
  } catch (const AlmanacRefusal& e) {
    io.tell(screen_text(e.what()));
    return;
  }

  PagedView view = plan_view(plan);
  while (io.page_through(view, std::string(screen_help("planner")), "D") == 'D') show_sky_disc(io, plan);
}

}  // namespace orbfix
