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
#include "fix/days_work/sight_planner.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/screen/fix_dialogue.hpp"
#include "fix/screen/key_table.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/value_readers.hpp"
#include "fix/text/wrapped_lines.hpp"

namespace orbfix {

namespace {

constexpr std::size_t room = orb::screen_columns - 2;

std::string right(const std::string& text, std::size_t width) {
  return std::string(width - std::min(width, text.size()), ' ') + text;
}

std::string names_text(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + screen_text(n);
  return s;
}

// "Best three: A, B, C   95 % ellipse 2.0 x 1.7 nm".
std::string best_line(const char* label, const std::vector<std::string>& names, const Ellipse& e) {
  if (names.empty()) return std::string(label) + "none, no set of bodies gives a cut";
  return label + names_text(names) + "   95 % ellipse " + fixed_text(e.major_nm, 1) + " x " +
         fixed_text(e.minor_nm, 1) + " nm";
}

// The best set's line wrapped under its label, as the table's last lines
// show it whole.
std::vector<std::string> best_lines(const std::string& line) {
  std::vector<std::string> lines = wrapped_lines(line, room - 1, std::string_view("Best three: ").size());
  for (std::string& l : lines) l.insert(0, " ");
  return lines;
}

bool named(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

FixSession::View FixSession::show_plan() {
  draw_frame("The sight planner: the stars and planets above 10\xF8 at a time and place", entry_help);
  // The latest sight by time gives the default moment and DR, and its UT1.
  const LoggedSight* latest = nullptr;
  for (const LoggedSight& s : sights) {
    if (latest == nullptr || seconds_between(latest->obs.utc, s.obs.utc) >= 0) latest = &s;
  }
  const UtcTime after = latest != nullptr ? latest->obs.utc : utc_now();
  const double dut1_s = latest != nullptr ? latest->obs.dut1_s : 0.0;
  // Hs is preset for the height of eye the latest sight was taken from.
  const double eye_ft = latest != nullptr ? latest->obs.eye_ft : 0.0;
  con.locate(3, 2);
  con.print("Empty: next twilight (Sun at -9\xF8) after " + format_utc(whole_second(after)) +
            (latest != nullptr ? " (latest sight)" : " (now)"));
  std::string typed;
  DrEntry dr;
  const std::optional<DrEntry> latest_dr =
      latest != nullptr ? std::optional(DrEntry{latest->lat_n, latest->lon_w}) : std::nullopt;
  // A time alone is the one nearest the latest sight.
  const std::optional<UtcTime> near = latest_time(sights);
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
      questions, 7, [latest_dr] { return latest_dr; }, dr);
  if (!ask_all(questions)) return View::list;

  const precise::PreciseAlmanac precise_almanac;
  PlanData plan;
  try {
    std::string occasion;
    std::optional<UtcTime> when = parse_utc(typed);
    if (!when) {
      const auto twilight = next_sight_twilight(precise_almanac, after, dr.lat_n, dr.lon_w, dut1_s);
      if (!twilight) {
        notice = "No twilight with the Sun at -9\xF8 here within two days of " + format_utc(whole_second(after)) +
                 ": type a time";
        return View::list;
      }
      when = twilight->utc;
      occasion = twilight->morning ? "morning" : "evening";
    }
    plan = plan_sights(precise_almanac, *when, dr.lat_n, dr.lon_w, dut1_s, eye_ft);
    plan.twilight = occasion;
  } catch (const AlmanacRefusal& e) {
    notice = screen_text(e.what());
    return View::list;
  }

  std::string title = "SIGHT PLAN  " + title_time_text(whole_second(plan.utc)) + "  ";
  if (!plan.twilight.empty()) title += plan.twilight + " twilight  ";
  title += "DR " + latitude_text(plan.lat_n, screen_degree) + " " + longitude_text(plan.lon_w, screen_degree);
  const std::string best3 = best_line("Best three: ", plan.best3, plan.ellipse3);
  const std::string best4 = best_line("Best four:  ", plan.best4, plan.ellipse4);
  const auto draw_head = [&] {
    draw_frame(title, std::string(screen_help("planner")));
    con.locate(2, 2);
    con.print(best_lines(best3).front().substr(1));
    con.locate(3, 2);
    con.print(best_lines(best4).front().substr(1));
  };
  draw_head();

  std::vector<std::string> lines;
  for (const PlannedBody& b : plan.bodies) {
    const std::string mag = fixed_text(b.mag, 1);  // no "-0.0"
    std::string mark;
    if (b.hc > highest_fix_altitude_deg) {
      mark = "too high for a fix";
    } else {
      mark = std::string(named(plan.best3, b.name) ? "3" : " ") + (named(plan.best4, b.name) ? " 4" : "");
    }
    lines.push_back(" " + pad(screen_text(b.name), 17) + pad(altitude_text(b.hc, screen_degree), 10) +
                    pad(altitude_text(b.hs, screen_degree), 10) + pad(azimuth_text(b.zn, 1, screen_degree), 9) +
                    pad(right(mag, 5), 8) + mark);
  }
  if (lines.empty()) lines.emplace_back(" No star or planet is above 10\xF8 here then.");
  // A best set too long for its row above is shown whole below the table.
  for (const std::string* best : {&best3, &best4}) {
    const std::vector<std::string> wrapped = best_lines(*best);
    if (wrapped.size() == 1) continue;
    lines.emplace_back();
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
  }
  while (page_through("  Body             Hc        Hs        Zn         Mag   Best", lines, "D") == 'D') {
    show_sky_disc(plan);
    draw_head();
  }
  return View::list;
}

}  // namespace orbfix
