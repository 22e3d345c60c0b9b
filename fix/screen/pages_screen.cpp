// The printed almanac from the screen: the first day (empty: that of the
// latest sight, or today), the number of days (empty: 3) and the file
// asked, then the pages written as the command writes them
// (write_almanac_pages), with a notice on the list.
#include <string>

#include "common/cp437.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/command/pages_command.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/screen/page_screen.hpp"
#include "fix/screen/pages_screen.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/session_state.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

void save_pages(ScreenDialogue& io, const SessionLog& log, WrittenNames& written) {
  orb::Console& con = io.console();
  io.draw_frame("The printed almanac: daily pages, three days to a spread, as A4 PDF", entry_help);
  const SightDefaults latest = latest_defaults(log);
  const UtcTime fallback = latest.utc.value_or(utc_now());
  con.locate(3, 2);
  con.print("Empty date: " + date_text(fallback) + (latest.utc ? " (latest sight)" : " (today)"));
  UtcTime first = fallback;
  int days = 3;
  std::string file;
  const std::vector<Question> questions{
      {5, [&latest] { return "First day, UTC (" + date_example(latest.utc) + ")"; }, page_date_refusal,
       [&](const std::string& a) { first = a.empty() ? fallback : *parse_page_date(a); }},
      {7, [] { return std::string("Days [3]"); },
       [&first](const std::string& a) {
         if (a.empty()) return std::string();
         const auto n = whole_number(a);
         if (!n || *n < 1 || *n > 400) return refused(a, "a number of days from 1 to 400");
         const auto why = precise::time_refusal(add_seconds(first, (*n - 1) * 86400.0), 0.0);
         return why ? screen_text(*why) : std::string();
       },
       [&days](const std::string& a) { days = a.empty() ? 3 : *whole_number(a); }},
      {9, [&written] { return "File [" + written.pages + "]"; }, [](const std::string&) { return std::string(); },
       [&file](const std::string& a) { file = a; }},
  };
  // Esc from the first question: back to the list, nothing written.
  if (!io.ask_all(questions)) return;
  if (!file.empty()) written.pages = file;
  con.locate(11, 2);
  con.print("Drawing " + std::to_string(days) + (days == 1 ? " day" : " days") + "...");
  std::string error;
  if (write_almanac_pages(first, days, 0.0, written.pages, log.path, error)) {
    io.tell(std::to_string(days) + (days == 1 ? " day" : " days") + " from " + date_text(first) + " written to " +
            written.pages);
  } else {
    io.tell(written.pages + ": " + screen_text(error));
  }
}

}  // namespace orbfix
