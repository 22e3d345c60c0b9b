/*
 * Holds the keys and help rows of the screens as one constant table and looks a help row up by
 * screen name. The table is built on the first call and shared by reference from then on. Each
 * help row is written out by hand beside its keys, not assembled from them, so a changed key has
 * to be changed in both.
 */
#include "fix/screen/key_table.hpp"

namespace orbfix {

const std::vector<ScreenKeys>& screen_keys() {
  // Texts are views of string literals, which last as long as the program, so a view handed out
  // stays valid. A letter has its meaning only within its screen: P opens the plot from the fix
  // but saves a PDF from the plot. The blank after \x19 also ends the escape, which would
  // otherwise take in a following hex digit.
  static const std::vector<ScreenKeys> table{
      {"sight list",
       " \x18\x19 Move Space Use C Run T Time N New W Work F Fix P Plot S SVG L Plan Q End",
       {{"Space", "take the sight out of the fix, or back in", written_file::kept_session},
        {"C", "course and speed made good", written_file::kept_session},
        {"T", "fix time", written_file::kept_session},
        {"N", "a new sight, appended to the log", written_file::log},
        {"W", "the working of the sight under the bar"},
        {"F", "the fix"},
        {"P", "the plot"},
        {"S", "the sheet as SVG", written_file::sheet_svg},
        {"L", "the sight planner"},
        {"Q", "end"}}},
      {"day's work",
       "Day: M Noon K Compass A Amplitude G Page Y PDF R Run O Polaris X Lunar H Log",
       {{"M", "the noon sight"},
        {"K", "the compass check against a body"},
        {"A", "the compass check by the Sun's amplitude"},
        {"G", "the daily page with the Moon"},
        {"Y", "the printed pages as PDF", written_file::pages_pdf},
        {"R", "the run of shots the sight under the bar is one of", written_file::log},
        {"O", "the latitude by Polaris"},
        {"X", "the lunar distance"},
        {"H", "the voyage's history: the rounds of the log, each fixed"}}},
      {"fix",
       " \x18\x19 PgUp PgDn Scroll  P Plot  S Save SVG  X Save GPX  Esc Back to the list",
       {{"P", "the plot"},
        {"S", "the sheet as SVG", written_file::sheet_svg},
        {"X", "the fix as GPX", written_file::chart_gpx},
        {"Esc", "back to the list"}}},
      {"plot",
       " F Fix  S Save SVG  P Save PDF  Esc Back",
       {{"F", "the fix"},
        {"S", "the sheet as SVG", written_file::sheet_svg},
        {"P", "the sheet as PDF", written_file::sheet_pdf},
        {"Esc", "back"}}},
      {"planner",
       " \x18\x19 PgUp PgDn Scroll  D The sky as a star finder's disc  Esc Back to the list",
       {{"D", "the sky as a star finder's disc"}, {"Esc", "back to the list"}}},
      {"history",
       " \x18\x19 PgUp PgDn Scroll  P Plot  Esc Back to the list",
       {{"P", "the plot of the common error and sigma0"}, {"Esc", "back to the list"}}},
      {"run of shots",
       " \x18\x19 PgUp PgDn Scroll  Enter Log the run's sight  Esc Back to the list",
       {{"Enter", "log the run's one sight as a new line", written_file::log}, {"Esc", "back to the list"}}},
  };
  return table;
}

std::string_view screen_help(std::string_view screen) {
  for (const ScreenKeys& s : screen_keys()) {
    // The match is exact, case included: "history" passes five entries and stops at the sixth,
    // while "History" finds none.
    if (s.screen == screen) return s.help;
  }
  return {};
}

}  // namespace orbfix
