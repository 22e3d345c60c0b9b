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
#include "fix/screen/fix_dialogue.hpp"

namespace orbfix {

namespace {

constexpr std::size_t screen_room = orb::screen_columns - 2;

// A line of the page within the screen's room: its widest run of blanks
// narrowed by what it is over (the page's lines are at most 80 wide).
std::string within_room(std::string line) {
  if (line.size() <= screen_room) return line;
  std::size_t best = 0, best_length = 0;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t end = line.find_first_not_of(' ', i);
    const std::size_t length = (end == std::string::npos ? line.size() : end) - i;
    if (line[i] == ' ' && length > best_length) {
      best = i;
      best_length = length;
    }
    i = line[i] == ' ' ? i + length : i + 1;
  }
  const std::size_t over = line.size() - screen_room;
  if (best_length > over) line.erase(best, over);
  return line;
}

}  // namespace

std::string page_date_refusal(const std::string& a) {
  if (a.empty()) return std::string();
  const auto d = parse_page_date(a);
  if (!d) return refused(a, "a date (YYYY-MM-DD)");
  const auto why = precise::time_refusal(*d, 0.0);
  return why ? screen_text(*why) : std::string();
}

void FixSession::show_page() {
  draw_frame("The daily page: the almanac's figures for one UTC day", entry_help);
  const LoggedSight* latest = latest_sight();
  const UtcTime fallback = latest != nullptr ? latest->obs.utc : utc_now();
  con.locate(3, 2);
  con.print("Empty date: " + date_text(fallback) + (latest != nullptr ? " (latest sight)" : " (today)"));
  std::string typed;
  if (!ask_all({{5, [this] { return "Date, UTC (" + date_example(latest_time(sights)) + ")"; }, page_date_refusal,
                 [&typed](const std::string& a) { typed = a; }}}))
    return;
  const UtcTime date = typed.empty() ? fallback : *parse_page_date(typed);
  PageData page;
  try {
    page = almanac_page(precise::PreciseAlmanac(), date, default_twilight_latitudes(), 0.0);
  } catch (const AlmanacRefusal& e) {
    notice = screen_text(e.what());
    return;
  }
  const std::string text = page_text(page);
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t to = text.find('\n', from);
    const std::string line = screen_text(text.substr(from, to - from));
    lines.push_back(within_room(line));
    if (to == std::string::npos) break;
    from = to + 1;
  }
  const std::string title = lines.front();
  lines.erase(lines.begin());
  if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
  draw_frame(title, " \x18\x19 PgUp PgDn Scroll  Esc Back to the list");
  page_through("", lines, "");
}

}  // namespace orbfix
