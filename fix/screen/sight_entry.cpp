// A new sight typed in as a navigator writes it, the form's questions
// (fix/screen/sight_form.hpp) asked in turn: each answer is asked again with
// a beep until its check passes, Esc on an empty answer goes back a
// question and from the first abandons the sight. The sight is then reduced
// from its DR, checked for what no navigator can have seen (logged only
// when asked), appended to the log through the suite's one writer and its
// working shown.
#include <cmath>
#include <string>

#include "common/sight_log_writer.hpp"
#include "fix/almanac/catalogue_bodies.hpp"
#include "fix/model/log_entry.hpp"
#include "fix/model/sight_doubts.hpp"
#include "fix/model/sight_reduction.hpp"
#include "fix/model/unknown_body.hpp"
#include "fix/screen/fix_session.hpp"
#include "fix/screen/sight_form.hpp"
#include "fix/screen/unknown_pick.hpp"
#include "fix/screen/working_screen.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

void FixSession::enter_sight() {
  io.draw_frame("A new sight  (Esc on an empty answer: the question before)", entry_help);
  const LoggedSight* previous = sight_log.sights.empty() ? nullptr : &sight_log.sights.back();
  const std::optional<UtcTime> near = previous ? std::optional(previous->obs.utc) : std::nullopt;
  if (near) {
    con.locate(2, 2);
    con.print("A time alone is the one nearest the previous sight's, " + title_time_text(*near));
  }
  SightForm form(*almanac, previous, ship_run.course_deg, ship_run.speed_kn);
  // A round across 00:00 UTC: the date the time was taken on.
  form.on_other_date = [this](const std::string& note) {
    io.clear_row(2);
    con.locate(2, 2);
    con.print(note);
  };

  std::size_t first = 0;
  for (;;) {
    if (!io.ask_all(form.questions, first)) {
      io.tell("The sight is abandoned: nothing logged");
      return;
    }
    const LoggedSight s = form.sight();
    const std::string hs_text = form.hs_as_typed();
    if (s.obs.body == unknown_body_name) {
      const std::optional<std::string> logged = log_unknown_body(s, hs_text);
      if (!logged) {
        first = SightForm::hs_question;
        continue;
      }
      io.tell(*logged);
      return;
    }
    // Reduced from its own DR as the fix reduces it: Ho, Zn and the intercept.
    SightAtDr r;
    try {
      r = reduce_at_dr(s, *almanac);
    } catch (const AlmanacRefusal& e) {
      io.tell("This sight is not logged: " + screen_text(e.what()));
      return;
    }
    // A sight no navigator can have taken as typed is logged only when asked.
    const std::optional<bool> log_it = log_it_anyway(s, r);
    if (!log_it) {
      first = SightForm::hs_question;
      continue;
    }
    if (!*log_it) {
      io.tell("The sight is abandoned: nothing logged");
      return;
    }
    log_new_sight(s, r, hs_text, near);
    return;
  }
}

std::optional<bool> FixSession::log_it_anyway(const LoggedSight& s, const SightAtDr& r) {
  const std::vector<std::string> doubts = sight_doubts(s, r, *almanac, catalogue_bodies());
  if (doubts.empty()) return true;
  int below = 16;
  for (const std::string& d : doubts) below = io.show_wrapped(below, screen_text(d), notice_row - 2);
  const std::optional<bool> log_it = io.ask_yes_no(below, "Log it anyway?");
  for (int row = 16; row <= below; ++row) io.clear_row(row);
  return log_it;
}

void FixSession::log_new_sight(const LoggedSight& s, const SightAtDr& r, const std::string& hs_text,
                               const std::optional<UtcTime>& near) {
  const std::string result = screen_text(s.obs.body) + ": intercept " + fixed_text(std::fabs(r.intercept_nm), 1) +
                             " nm " + (r.intercept_nm >= 0 ? "toward" : "away") + ", Zn " +
                             azimuth_text(r.zn_deg, 1, screen_degree);
  orb::SightLogEntry entry = log_entry(s, r);
  entry.hs_text = hs_text;
  const orb::SightLogAppend appended = orb::append_sight(sight_log.path, entry, orb::fix_log_header);
  if (!appended.logged) {
    io.tell("Could not write " + sight_log.path + ": this sight is not logged, " + screen_text(appended.reason) + " (" +
            result + ")");
    return;
  }
  read_log_at(appended.line);
  const std::string on_date = near && !same_date(*near, s.obs.utc) ? " on " + date_text(s.obs.utc) : std::string();
  std::string told = "Line " + std::to_string(appended.line) + " logged" + on_date + ", " + result;
  if (const auto note = horizon_reading_note(s.obs.horizon, s.obs.hs_deg)) told += "; " + screen_text(*note);
  io.tell(told);
  for (const LoggedSight& logged : sight_log.sights) {
    if (logged.line == appended.line) show_working(io, logged, *almanac);
  }
}

std::optional<std::string> FixSession::log_unknown_body(LoggedSight s, const std::string& hs_text) {
  // Identified at its DR: one body fitting is the report's to use; of
  // several, the navigator picks one, which is logged as the body seen.
  const Identification id = identify_body(*almanac, s, Position{s.lat_n, s.lon_w}, false);
  int row = 16;
  row = io.show_wrapped(row, screen_text(id.text), notice_row - 2);
  if (id.candidates.size() > 1) {
    const auto pick = ask_which_body(io, row, "Which body was it? (empty: log it unknown)", id);
    for (int r = 16; r <= row; ++r) io.clear_row(r);
    if (!pick) return std::nullopt;
    if (!pick->empty()) {
      s.obs.body = *pick;
      s.note = s.note.empty() ? "identified from ?" : s.note + "; identified from ?";
    }
  }
  SightAtDr r;
  if (s.obs.body != unknown_body_name) r = reduce_at_dr(s, *almanac);
  orb::SightLogEntry entry = log_entry(s, r);
  entry.hs_text = hs_text;
  const orb::SightLogAppend appended = orb::append_sight(sight_log.path, entry, orb::fix_log_header);
  if (!appended.logged) {
    return "Could not write " + sight_log.path + ": this sight is not logged, " + screen_text(appended.reason);
  }
  read_log_at(appended.line);
  if (s.obs.body != unknown_body_name)
    return "Line " + std::to_string(appended.line) + " logged, " + screen_text(s.obs.body) + ", picked";
  s.line = appended.line;
  return "Line " + std::to_string(appended.line) + " logged, the unknown body: " +
         screen_text(identify_body(*almanac, s, Position{s.lat_n, s.lon_w}, false).text);
}

}  // namespace orbfix
