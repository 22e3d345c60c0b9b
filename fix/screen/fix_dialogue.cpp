// The session and its first screen: the sight list with its highlight bar,
// the keys, the line input with its checks, and the end.
#include "fix/screen/fix_dialogue.hpp"
#include "fix/screen/key_table.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/cp437.hpp"
#include "common/signals.hpp"
#include "fix/almanac/almanac_factory.hpp"
#include "fix/almanac/catalogue_bodies.hpp"
#include "fix/model/current_from_log.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/model/shot_run.hpp"
#include "fix/model/sight_doubts.hpp"
#include "fix/model/unknown_body.hpp"
#include "fix/sheet/sheet_screen.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/number_reader.hpp"
#include "fix/text/wrapped_lines.hpp"

namespace orbfix {

namespace {

constexpr int run_row = 22;

const std::string list_help(screen_help("sight list"));
// The day's work, on the row under the list.
constexpr int day_keys_row = list_bottom + 1;
const std::string day_keys(screen_help("day's work"));
constexpr const char* list_header = " No  Line  Body             Limb  Time (UTC)              Hs         Use";

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::string pad(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

std::string fitted(const std::string& text, std::size_t width) {
  if (text.size() <= width) return text;
  const std::size_t space = text.rfind(' ', width);
  if (space == std::string::npos || text.find_first_not_of(' ') >= space) return text.substr(0, width);
  std::string out = text.substr(0, space);
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

std::string screen_text(std::string_view utf8) {
  static constexpr std::pair<std::string_view, std::string_view> drawn_as[] = {
      {"\u2032", "'"}, {"\u2033", "\""}, {"\u2019", "'"}};
  std::string text(utf8);
  for (const auto& [from, to] : drawn_as) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  }
  return orb::cp437::text_from_utf8(text);
}

std::string title_time_text(const UtcTime& t) {
  const std::string text = format_utc(t);
  return text.substr(0, 10) + " " + text.substr(11, text.size() - 12) + " UTC";
}

std::optional<double> number_within(const std::string& answer, double lo, double hi) {
  const auto v = decimal_number(answer);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return v;
}

std::string angle_refusal(const std::string& answer, AngleKind kind) {
  return screen_text(read_angle(answer, kind).refusal);
}

std::string refused(const std::string& answer, const std::string& rule) { return "\"" + answer + "\" is not " + rule; }

int scan_code(const orb::KeyText& key) {
  return key.size() == 2 && key[0] == 0 ? static_cast<unsigned char>(key[1]) : 0;
}

FixSession::FixSession(orb::Console& console) : con(console), almanac(make_almanac(default_almanac_name())) {}

void FixSession::read_log() {
  sights.clear();
  problems.clear();
  log_error.clear();
  const SightLogRead read = read_sight_log(log_path, *almanac);
  log_missing = !read.log && ::access(log_path.c_str(), F_OK) != 0;
  if (read.log) {
    sights = read.log->sights;
    problems = read.log->problems;
    // The unknown bodies identified against the log's other sights: one
    // body fitting joins the list as that body; the others are named.
    // Of several, the one the navigator picked (B) joins it as that body.
    undecided.clear();
    try {
      const std::vector<Identification> ids = identify_unknown(*almanac, read.log->unknown, sights, FixOptions{});
      for (std::size_t k = 0; k < ids.size(); ++k) {
        const Identification& i = ids[k];
        if (i.body) continue;
        const LoggedSight& u = read.log->unknown[k];
        const auto pick = picked_bodies.find(u.line);
        const bool fits =
            pick != picked_bodies.end() && std::any_of(i.candidates.begin(), i.candidates.end(),
                                                       [&pick](const BodyFit& f) { return f.body == pick->second; });
        if (fits) {
          add_picked(u, pick->second);
          continue;
        }
        problems.push_back(screen_text(std::filesystem::path(log_path).filename().string() + " " + i.text));
        if (i.candidates.size() > 1) undecided.emplace_back(u, i);
      }
    } catch (const AlmanacRefusal& e) {
      problems.push_back(screen_text(e.what()));
    }
  } else {
    log_error = screen_text(read.error);
  }
  if (selected >= sights.size()) selected = sights.empty() ? 0 : sights.size() - 1;
}

std::vector<LoggedSight> FixSession::chosen_sights() const {
  std::vector<LoggedSight> out;
  for (const LoggedSight& s : sights) {
    if (unused_lines.count(s.line) == 0) out.push_back(s);
  }
  return out;
}

bool FixSession::compute() {
  // A run of shots logged as one sight stands for its shots.
  std::vector<std::string> runs_taken;
  const std::vector<LoggedSight> chosen = with_logged_runs(chosen_sights(), false, runs_taken);
  if (chosen.empty()) {
    notice = sights.empty() ? "There is no sight to fix from: N types one in"
                            : "No sight is chosen: Space on a sight uses it";
    return false;
  }
  if (fix_at) {
    if (const auto why = fix_time_refusal(*fix_at, chosen, *almanac)) {
      notice = screen_text(*why);
      return false;
    }
  }
  // Until the navigator takes a sight out, the latest round of sights; then
  // the sights chosen.
  const bool chosen_by_hand = !unused_lines.empty();
  try {
    fix = compute_fix(chosen, *almanac,
                      FixOptions{course_deg, speed_kn, fix_at, chosen_by_hand ? "sights" : "latest",
                                 static_cast<int>(sights.size() - chosen.size()), orb::signals::end_requested,
                                 course_sigma_deg, speed_sigma_pct});
  } catch (const AlmanacRefusal& e) {
    notice = screen_text(e.what());
    return false;
  }
  // Ctrl-C during a long fix: nothing to show, the next frame ends the program.
  if (orb::signals::end_requested()) return false;
  // The log's lines left out come first among the warnings, as in the
  // command's report, so the sheet's legend names them too.
  const std::vector<std::string> doubts = logged_sight_doubts(chosen, *almanac, catalogue_bodies(), log_path);
  fix.warnings.insert(fix.warnings.begin(), doubts.begin(), doubts.end());
  fix.warnings.insert(fix.warnings.begin(), runs_taken.begin(), runs_taken.end());
  fix.warnings.insert(fix.warnings.begin(), problems.begin(), problems.end());
  // The current since the log's previous fix.
  add_current(fix, sights, *almanac, FixOptions{course_deg, speed_kn, {}, "latest", 0, orb::signals::end_requested},
              heading_deg ? std::optional(WaterRun{*heading_deg, *log_speed_kn}) : std::nullopt);
  return true;
}

void FixSession::clear_row(int row) {
  con.color(fix_colour::text, fix_colour::background);
  con.locate(row, 1);
  con.print(std::string(orb::screen_columns, ' '));
  con.locate(row, 1);
}

void FixSession::draw_frame(const std::string& title, const std::string& help) {
  con.color(fix_colour::text, fix_colour::background);
  con.cls();
  con.color(fix_colour::title, fix_colour::background);
  con.locate(1, 2);
  con.print(fitted(title, orb::screen_columns - 2));
  con.color(fix_colour::help_text, fix_colour::help);
  con.locate(help_row, 1);
  con.print(padded(help, orb::screen_columns));
  con.color(fix_colour::text, fix_colour::background);
}

void FixSession::show_notice() {
  clear_row(notice_row);
  if (notice.empty()) return;
  con.color(fix_colour::notice, fix_colour::background);
  con.locate(notice_row, 2);
  con.print(fitted(notice, orb::screen_columns - 2));
  con.color(fix_colour::text, fix_colour::background);
  notice.clear();
}

std::string FixSession::ask(int row, const std::string& prompt,
                            const std::function<std::string(const std::string&)>& check) {
  return *ask_line(row, prompt, check, false);
}

std::optional<std::string> FixSession::ask_or_leave(int row, const std::string& prompt,
                                                    const std::function<std::string(const std::string&)>& check) {
  return ask_line(row, prompt, check, true);
}

std::optional<std::string> FixSession::ask_line(int row, const std::string& prompt,
                                                const std::function<std::string(const std::string&)>& check,
                                                bool may_leave) {
  for (;;) {
    clear_row(row);
    con.locate(row, 2);
    const std::optional<std::string> typed =
        may_leave ? con.input_line_or_leave(prompt + "? ") : std::optional(con.input_line(prompt + "? "));
    if (!typed) {
      clear_row(notice_row);
      return std::nullopt;
    }
    const std::string answer = trimmed(*typed);
    // A long answer runs on into the rows below the prompt.
    const int answer_end = std::max(row, con.screen().row() - 1);
    const std::string wrong = check(answer);
    if (wrong.empty()) {
      clear_row(notice_row);
      return answer;
    }
    for (int r = row + 1; r <= std::min(answer_end, notice_row - 1); ++r) clear_row(r);
    con.beep();
    notice = wrong;
    show_notice();
  }
}

int FixSession::show_wrapped(int row, const std::string& text, int last_row, std::size_t indent) {
  for (const std::string& line : wrapped_lines(text, orb::screen_columns - 2, std::min<std::size_t>(indent, 20))) {
    if (row > last_row) break;
    clear_row(row);
    con.locate(row, 2);
    con.print(line);
    ++row;
  }
  return row;
}

bool FixSession::ask_all(const std::vector<Question>& questions, std::size_t first) {
  const auto asked = [&questions](std::size_t i) { return !questions[i].left_out || !questions[i].left_out(); };
  std::size_t i = first;
  while (i < questions.size()) {
    if (!asked(i)) {
      ++i;
      continue;
    }
    const Question& q = questions[i];
    const auto answer = ask_or_leave(q.row, q.prompt(), q.check);
    if (answer) {
      q.take(*answer);
      ++i;
      continue;
    }
    // Back to the question before that was asked.
    std::size_t back = i;
    while (back > 0 && !asked(back - 1)) --back;
    if (back == 0) return false;
    for (std::size_t r = back - 1; r < questions.size(); ++r) clear_row(questions[r].row);
    i = back - 1;
  }
  return true;
}

std::string FixSession::run_text() const {
  if (!course_deg || !speed_kn) return "Run: stationary";
  return "Run: course " + azimuth_text(*course_deg, 1, screen_degree) + " at " + fixed_text(*speed_kn, 1) + " kn";
}

std::string FixSession::fix_time_text() const {
  return fix_at ? "Fix time: " + format_utc(*fix_at) : "Fix time: the latest sight's";
}

void FixSession::draw_run_line() {
  clear_row(run_row);
  con.locate(run_row, 2);
  con.print(run_text() + "    " + fix_time_text());
}

void FixSession::draw_list_rows() {
  // The mark each chosen sight has on the sheet: its place among them.
  std::vector<char> marks(sights.size(), '-');
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (unused_lines.count(sights[i].line) == 0) marks[i] = sight_mark(chosen++);
  }
  for (int r = 0; r < list_rows; ++r) {
    const std::size_t i = first_shown + static_cast<std::size_t>(r);
    con.locate(list_top + r, 1);
    if (i >= sights.size()) {
      con.color(fix_colour::text, fix_colour::background);
      con.print(std::string(orb::screen_columns, ' '));
      continue;
    }
    const LoggedSight& s = sights[i];
    std::string row = "  " + std::string(1, marks[i]) + "  ";
    row += padded(std::to_string(s.line), 6) + padded(screen_text(s.obs.body), 17);
    row += padded(s.obs.limb != 0 ? std::string(1, s.obs.limb) : std::string(), 6);
    row += padded(format_utc(s.obs.utc), 24) + padded(altitude_text(s.obs.hs_deg, screen_degree), 11);
    row += unused_lines.count(s.line) == 0 ? "yes" : "no";
    if (i == selected) {
      con.color(fix_colour::bar_text, fix_colour::bar);
    } else {
      con.color(fix_colour::text, fix_colour::background);
    }
    con.print(padded(row, orb::screen_columns));
  }
  con.color(fix_colour::text, fix_colour::background);
}

void FixSession::draw_list() {
  draw_frame("ORBFIX  The fix from several sights", list_help);
  con.locate(2, 2);
  if (log_missing) {
    con.print(no_log_text);
  } else if (!log_error.empty()) {
    con.print(fitted(log_error, orb::screen_columns - 2));
    con.locate(3, 2);
    con.print("N types in a new sight");
  } else {
    std::string status =
        log_path + ": " + std::to_string(sights.size()) + (sights.size() == 1 ? " usable sight" : " usable sights");
    if (!problems.empty()) {
      status += ", " + std::to_string(problems.size()) + (problems.size() == 1 ? " line" : " lines") +
                " left out (B shows them)";
    }
    if (sights.empty()) status += ": N types in a new sight";
    con.print(fitted(status, orb::screen_columns - 2));
  }
  if (!sights.empty()) {
    con.locate(list_top - 1, 1);
    con.print(list_header);
    draw_list_rows();
  }
  con.locate(day_keys_row, 2);
  con.print(day_keys);
  draw_run_line();
  show_notice();
  con.locate(help_row, 1);
}

void FixSession::read_log_at(int line) {
  read_log();
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (sights[i].line == line) {
      selected = i;
      move_bar(0);
    }
  }
}

void FixSession::move_bar(int step) {
  if (sights.empty()) return;
  const auto last = static_cast<long>(sights.size()) - 1;
  selected = static_cast<std::size_t>(std::clamp(static_cast<long>(selected) + step, 0L, last));
  if (selected < first_shown) first_shown = selected;
  if (selected >= first_shown + list_rows) first_shown = selected - list_rows + 1;
}

void FixSession::toggle_use() {
  if (sights.empty()) return;
  const int line = sights[selected].line;
  if (unused_lines.erase(line) == 0) unused_lines.insert(line);
  remember();
}

void FixSession::finish() {
  // The shell's prompt then lands on the cleared screen's first line.
  con.color(7, 0);
  con.cls();
  con.locate(1, 1);
  con.end();
}

void FixSession::show_views(View first) {
  View view = first;
  while (view != View::list) {
    switch (view) {
      case View::fix: view = show_fix(); break;
      case View::plot: view = show_plot(); break;
      case View::plan: view = show_plan(); break;
      case View::list: break;
    }
  }
}

void FixSession::run() {
  read_log();
  offer_remembered();
  for (;;) {
    draw_list();
    const orb::KeyText key = con.key_wait();
    switch (scan_code(key)) {
      case orb::scan::up: move_bar(-1); continue;
      case orb::scan::down: move_bar(1); continue;
      case orb::scan::page_up: move_bar(-list_rows); continue;
      case orb::scan::page_down: move_bar(list_rows); continue;
      case orb::scan::home: move_bar(-static_cast<int>(sights.size())); continue;
      case orb::scan::end: move_bar(static_cast<int>(sights.size())); continue;
      default: break;
    }
    if (key.size() != 1) continue;
    switch (std::toupper(static_cast<unsigned char>(key[0]))) {
      case ' ': toggle_use(); break;
      case 'C': enter_run(); break;
      case 'T': enter_fix_time(); break;
      case 'N': enter_sight(); break;
      case 'W':
        if (sights.empty()) {
          notice = nothing_to_work_text;
        } else {
          show_working(sights[selected]);
        }
        break;
      case 'F':
        if (compute()) show_views(View::fix);
        break;
      case 'P':
        if (compute()) show_views(View::plot);
        break;
      case 'S':
        if (compute()) save_svg();
        break;
      case 'L': show_views(View::plan); break;
      case 'B':
        if (problems.empty() && undecided.empty()) notice = "No line of the log is left out";
        if (!problems.empty()) show_problems();
        if (!undecided.empty()) pick_unknown_bodies();
        break;
      case 'M': show_noon(); break;
      case 'K': show_compass(); break;
      case 'A': show_amplitude(); break;
      case 'G': show_page(); break;
      case 'Y': save_pages(); break;
      case 'R': show_shot_run(); break;
      case 'H': show_history(); break;
      case 'O': show_polaris(); break;
      case 'X': show_lunar(); break;
      case 27:
        // Esc asks, so that Esc after Esc from a screen does not lose the run and the choice.
        if (ask_yes_no(notice_row, "End ORBFIX?").value_or(false)) finish();
        break;
      case 'Q': finish();
      default: break;
    }
  }
}

void run_fix_dialogue(orb::Console& con) {
  FixSession session(con);
  session.run();
}

}  // namespace orbfix
