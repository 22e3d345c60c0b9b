// The daily page on the screen: the day asked (empty: that of the latest
// sight, or today), then the command's page (almanac_page and page_text
// over the precise almanac, the twilight and Moon table at the printed
// almanac's latitudes) paged until Esc goes back to the list.
#include <string>
#include <vector>

#include "common/cp437.hpp"
#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/command/almanac_page_text.hpp"
#include "fix/days_work/almanac_page.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/screen/page_screen.hpp"
#include "fix/screen/page_view.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

std::string page_date_refusal(const std::string& a) {
  if (a.empty()) return std::string();
  const auto d = parse_page_date(a);
  if (!d) return refused(a, "a date (YYYY-MM-DD)");
  const auto why = precise::time_refusal(*d, 0.0);
  return why ? screen_text(*why) : std::string();
}

void show_page(ScreenDialogue& io, const SessionLog& log) {
  orb::Console& con = io.console();
  io.draw_frame("The daily page: the almanac's figures for one UTC day", entry_help);
  const SightDefaults latest = latest_defaults(log);
  const UtcTime fallback = latest.utc.value_or(utc_now());
  con.locate(3, 2);
  con.print("Empty date: " + date_text(fallback) + (latest.utc ? " (latest sight)" : " (today)"));
  std::string typed;
  if (!io.ask_all({{5, [&latest] { return "Date, UTC (" + date_example(latest.utc) + ")"; }, page_date_refusal,
                    [&typed](const std::string& a) { typed = a; }}}))
    return;
  const UtcTime date = typed.empty() ? fallback : *parse_page_date(typed);
  PageData page;
  try {
    page = almanac_page(precise::PreciseAlmanac(), date, default_twilight_latitudes(), 0.0);
  } catch (const AlmanacRefusal& e) {
    io.tell(screen_text(e.what()));
    return;
  }
  io.page_through(page_view(page_text(page)), scroll_help, "");
}

}  // namespace orbfix
