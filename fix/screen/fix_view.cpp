/*
 * Turns a computed fix into a paged view of text, without touching the screen. fix_view() first
 * writes title and head, either a fix's position and ellipse or, without a fix, one sight's line
 * of position; then the table of sights, whose column header comes back through a reference; then
 * the judging, current and summary lines when there is a fix. The selection and any warnings close
 * both forms. The helpers share no state beyond the view or line list handed to them.
 */
#include "fix/screen/fix_view.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "fix/command/judging_text.hpp"
#include "fix/command/report.hpp"
#include "fix/model/fix_summary.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/sheet/sheet_screen.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

namespace {

std::string position(double lat_n, double lon_w) { return position_text(lat_n, lon_w); }

// True when the sights the fix uses were taken on more than one date.
bool spans_dates(const FixResult& fix) {
  // Sights not used are passed over here although the table still lists them, so an unused sight
  // from another day does not bring the date in.
  std::string first;
  for (const SightResult& s : fix.sights) {
    if (!s.used) continue;
    const std::string date = format_utc(s.utc).substr(0, 10);
    if (first.empty()) first = date;
    if (date != first) return true;
  }
  return false;
}

std::string intercept_text(const SightResult& s) {
  return fixed_text(std::fabs(s.intercept_nm), 1) + (s.intercept_nm >= 0 ? " toward" : " away");
}

// The first match wins: a sight marked both blunder and older reads "blunder", and used is asked
// last.
const char* use_text(const SightResult& s) { return s.blunder ? "blunder" : s.older ? "older" : s.used ? "yes" : "no"; }

// The sights' table: the sheet's mark, the log's line, the body, the time
// (with the date when the sights span two), Zn, intercept, residual.
std::vector<std::string> sights_table(const FixResult& fix, std::string& header) {
  // The date takes from the body's column what it gives to the time's: 14 + 12 and 17 + 9 are both
  // 26, so the table keeps its width.
  const bool dated = spans_dates(fix);
  using Align = Column::Align;
  TextTable table({{"No", 4, Align::right},
                   {"Line", 6},
                   {"Body", dated ? 14u : 17u},
                   {"Time", dated ? 12u : 9u},
                   {"Zn", 9},
                   {"Intercept nm", 13},
                   {"Residual nm", 12},
                   {"Used"}},
                  " ");
  for (std::size_t i = 0; i < fix.sights.size(); ++i) {
    const SightResult& s = fix.sights[i];
    table.add({std::string(1, sight_mark(i)), std::to_string(s.line), s.body,
               dated ? format_utc(s.utc).substr(5, 5) + " " + clock_text(s.utc) : clock_text(s.utc),
               azimuth_text(s.zn_deg, 1), intercept_text(s), fix.has_fix ? fixed_text(s.residual_nm, 1) : "",
               use_text(s)});
  }
  header = table.header();
  return table.rows();
}

void fix_head(const FixResult& fix, const FixSummary& summary, PagedView& view) {
  view.title = std::string(fix.running ? "R FIX  " : "FIX  ") + title_time_text(fix.fix_utc) + "   " +
               position(fix.lat_n, fix.lon_w);
  view.head.push_back(summary.ellipse.value_or("95 % ellipse: none"));
}

// The summary's other facts, below the judging.
void fix_facts(const FixSummary& summary, std::vector<std::string>& lines) {
  lines.push_back(summary.scatter.value_or("Residuals' scatter: from four sights on"));
  // from_dr is read without a check, so the summary must have it; fix_view() comes here only when
  // there is a fix.
  lines.push_back(*summary.from_dr);
  if (summary.run) lines.push_back(*summary.run);
  lines.push_back(summary.almanac);
}

void line_of_position_head(const FixResult& fix, const FixSummary& summary, PagedView& view) {
  view.title = "ONE SIGHT: NO FIX, its line of position from the DR";
  // Needs at least one sight in the fix, as front() on an empty list is undefined;
  // FixSession::compute() turns back before solving when none is chosen.
  const SightResult& s = fix.sights.front();
  view.head.push_back("Intercept " + fixed_text(std::fabs(s.intercept_nm), 1) + " nm " +
                      (s.intercept_nm >= 0 ? "toward" : "away") + ", Zn " + azimuth_text(s.zn_deg, 1) + ", from " +
                      position(s.dr_lat_n, s.dr_lon_w));
  view.head.push_back(summary.almanac);
}

}  // namespace

PagedView fix_view(const FixResult& fix) {
  PagedView view;
  // Directions in three figures, as the sheet writes them.
  const FixSummary summary = fix_summary(fix, 0);
  if (fix.has_fix) {
    fix_head(fix, summary, view);
  } else {
    line_of_position_head(fix, summary, view);
  }
  view.lines = sights_table(fix, view.header);
  if (fix.has_fix) {
    view.lines.emplace_back();
    for (const std::string& l : judging_lines(fix, "'", position)) view.lines.push_back(l);
    for (const std::string& l : current_lines(fix)) view.lines.push_back(l);
    fix_facts(summary, view.lines);
  }
  view.lines.push_back("Sights: " + selection_text(fix.selection));
  if (!fix.warnings.empty()) {
    view.lines.emplace_back();
    view.lines.emplace_back("Warnings:");
    for (const std::string& w : fix.warnings) view.lines.push_back(" " + w);
  }
  return view;
}

}  // namespace orbfix
