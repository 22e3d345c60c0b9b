// The noon sight on the screen: the day asked (empty: that of the latest
// Sun sight, at its DR) and for a typed day the DR; then the command's
// lines (noon_of_day and noon_lines over the precise almanac) with the run
// of the list screen, until Esc goes back to the list.
#include <optional>
#include <string>
#include <vector>

#include "common/cp437.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/command/noon_report.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/screen/noon_screen.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/session_state.hpp"
#include "fix/text/value_readers.hpp"

namespace orbfix {

void show_noon(ScreenDialogue& io, const SessionLog& log, const SessionRun& run) {
  orb::Console& con = io.console();
  io.draw_frame("Noon: local apparent noon and the noon position from the Sun", entry_help);
  const LoggedSight* latest_sun = nullptr;
  for (const LoggedSight& s : log.sights) {
    if (s.obs.body == "SUN" && (latest_sun == nullptr || seconds_between(latest_sun->obs.utc, s.obs.utc) >= 0)) {
      latest_sun = &s;
    }
  }
  const SightDefaults latest = latest_defaults(log);
  con.locate(3, 2);
  con.print(latest_sun != nullptr ? "Empty date: the noon of the latest Sun sight, " +
                                        format_utc(whole_second(latest_sun->obs.utc)) + ", at its DR"
                                  : std::string("No Sun sight in the log: type the day and the DR"));
  con.locate(4, 2);
  con.print(run_text(run));
  std::string typed;
  DrEntry dr;
  std::vector<Question> questions{
      {6, [&latest] { return "Date, UTC (" + date_example(latest.utc) + ")"; },
       [](const std::string& a) {
         if (a.empty()) return std::string();
         const auto d = parse_page_date(a);
         if (!d) return refused(a, "a date (YYYY-MM-DD)");
         const auto why = precise::time_refusal(*d, 0.0);
         return why ? screen_text(*why) : std::string();
       },
       [&typed](const std::string& a) { typed = a; }},
  };
  // A typed day asks the DR too; the latest Sun sight's day has its own.
  dr_questions(
      questions, 8, [&latest] { return latest.dr; }, dr);
  for (std::size_t i = 1; i < questions.size(); ++i) questions[i].left_out = [&typed] { return typed.empty(); };
  if (!io.ask_all(questions)) return;
  if (typed.empty() && latest_sun == nullptr) {
    // No noon to give: say why, until a key goes back to the list.
    io.show_wrapped(8, no_sun_for_noon_text, notice_row - 1);
    con.color(fix_colour::help_text, fix_colour::help);
    con.locate(help_row, 1);
    con.print(pad(" Any key Back to the list", orb::screen_columns));
    con.key_wait();
    return;
  }
  std::optional<NoonDay> day;
  if (!typed.empty()) day = NoonDay{*parse_page_date(typed), Position{dr.lat_n, dr.lon_w}};
  const precise::PreciseAlmanac precise_almanac;
  const std::optional<NoonResult> noon =
      noon_of_day(precise_almanac, day, ShipRun{run.course_deg, run.speed_kn}, log.sights, 0.0);
  if (!noon) return;  // only without a date and a Sun sight, answered above
  std::vector<std::string> lines = noon_lines(*noon, log.sights, "\xC2\xB0");
  const std::string head = lines.front();
  lines.erase(lines.begin());
  io.show_day_lines(head, lines);
}

}  // namespace orbfix
