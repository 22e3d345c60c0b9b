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
#include "fix/screen/screen_text.hpp"
#include "fix/screen/session_state.hpp"
#include "fix/screen/sight_entry.hpp"
#include "fix/screen/sight_form.hpp"
#include "fix/screen/unknown_pick.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

// What a sight of an unknown body logged: the notice, and the line it was
// appended on (nothing when it could not be written).
struct UnknownLogged {
  std::string notice;
  std::optional<int> line;
};

// A typed sight's doubts (fix/model/sight_doubts.hpp) shown, and "Log it
// anyway?" asked when there are any: true to log it (at once when there
// are none), false to abandon it, nothing for Esc (back to Hs).
std::optional<bool> log_it_anyway(ScreenDialogue& io, const Almanac& almanac, const LoggedSight& s,
                                  const SightAtDr& r) {
  const std::vector<std::string> doubts = sight_doubts(s, r, almanac, catalogue_bodies());
  if (doubts.empty()) return true;
  int below = 16;
  for (const std::string& d : doubts) below = io.show_wrapped(below, screen_text(d), notice_row - 2);
  const std::optional<bool> log_it = io.ask_yes_no(below, "Log it anyway?");
  for (int row = 16; row <= below; ++row) io.clear_row(row);
  return log_it;
}

// A typed sight, reduced at its DR as `r`, appended to the log with Hs
// as typed; the notice says on which line (and on which date when it is
// not `near`'s). The line, or nothing when it could not be written.
std::optional<int> log_new_sight(ScreenDialogue& io, const std::string& log_path, const LoggedSight& s,
                                 const SightAtDr& r, const std::string& hs_text, const std::optional<UtcTime>& near) {
  const std::string result = screen_text(s.obs.body) + ": intercept " + fixed_text(std::fabs(r.intercept_nm), 1) +
                             " nm " + (r.intercept_nm >= 0 ? "toward" : "away") + ", Zn " +
                             azimuth_text(r.zn_deg, 1, screen_degree);
  orb::SightLogEntry entry = log_entry(s, r);
  entry.hs_text = hs_text;
  const orb::SightLogAppend appended = orb::append_sight(log_path, entry, orb::fix_log_header);
  if (!appended.logged) {
    io.tell("Could not write " + log_path + ": this sight is not logged, " + screen_text(appended.reason) + " (" +
            result + ")");
    return std::nullopt;
  }
  const std::string on_date = near && !same_date(*near, s.obs.utc) ? " on " + date_text(s.obs.utc) : std::string();
  std::string told = "Line " + std::to_string(appended.line) + " logged" + on_date + ", " + result;
  if (const auto note = horizon_reading_note(s.obs.horizon, s.obs.hs_deg)) told += "; " + screen_text(*note);
  io.tell(told);
  return appended.line;
}

// A sight of an unknown body typed in N: identified at its DR, the
// bodies it fits shown, one of several picked or none; logged (as the
// body picked, or "?"). The notice and the line logged on, or nothing when
// the navigator went back (Esc at the pick).
std::optional<UnknownLogged> log_unknown_body(ScreenDialogue& io, const std::string& log_path, const Almanac& almanac,
                                              LoggedSight s, const std::string& hs_text) {
  // Identified at its DR: one body fitting is the report's to use; of
  // several, the navigator picks one, which is logged as the body seen.
  const Identification id = identify_body(almanac, s, Position{s.lat_n, s.lon_w}, false);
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
  if (s.obs.body != unknown_body_name) r = reduce_at_dr(s, almanac);
  orb::SightLogEntry entry = log_entry(s, r);
  entry.hs_text = hs_text;
  const orb::SightLogAppend appended = orb::append_sight(log_path, entry, orb::fix_log_header);
  if (!appended.logged) {
    return UnknownLogged{"Could not write " + log_path + ": this sight is not logged, " + screen_text(appended.reason),
                         std::nullopt};
  }
  if (s.obs.body != unknown_body_name)
    return UnknownLogged{"Line " + std::to_string(appended.line) + " logged, " + screen_text(s.obs.body) + ", picked",
                         appended.line};
  s.line = appended.line;
  return UnknownLogged{"Line " + std::to_string(appended.line) + " logged, the unknown body: " +
                           screen_text(identify_body(almanac, s, Position{s.lat_n, s.lon_w}, false).text),
                       appended.line};
}

}  // namespace

std::optional<SightAppended> enter_sight(ScreenDialogue& io, const SessionLog& log, const SessionRun& run,
                                         const Almanac& almanac) {
  orb::Console& con = io.console();
  io.draw_frame("A new sight  (Esc on an empty answer: the question before)", entry_help);
  // The previous sight in the log's order, not the latest by time.
  const SightDefaults previous = sight_defaults(log.sights.empty() ? nullptr : &log.sights.back());
  const std::optional<UtcTime>& near = previous.utc;
  if (near) {
    con.locate(2, 2);
    con.print("A time alone is the one nearest the previous sight's, " + title_time_text(*near));
  }
  SightForm form(almanac, previous.sight, run.course_deg, run.speed_kn);
  // A round across 00:00 UTC: the date the time was taken on.
  form.on_other_date = [&io, &con](const std::string& note) {
    io.clear_row(2);
    con.locate(2, 2);
    con.print(note);
  };

  std::size_t first = 0;
  for (;;) {
    if (!io.ask_all(form.questions, first)) {
      io.tell("The sight is abandoned: nothing logged");
      return std::nullopt;
    }
    const LoggedSight s = form.sight();
    const std::string hs_text = form.hs_as_typed();
    if (s.obs.body == unknown_body_name) {
      const std::optional<UnknownLogged> logged = log_unknown_body(io, log.path, almanac, s, hs_text);
      if (!logged) {
        first = SightForm::hs_question;
        continue;
      }
      io.tell(logged->notice);
      if (!logged->line) return std::nullopt;
      return SightAppended{*logged->line, false};
    }
    // Reduced from its own DR as the fix reduces it: Ho, Zn and the intercept.
    SightAtDr r;
    try {
      r = reduce_at_dr(s, almanac);
    } catch (const AlmanacRefusal& e) {
      io.tell("This sight is not logged: " + screen_text(e.what()));
      return std::nullopt;
    }
    // A sight no navigator can have taken as typed is logged only when asked.
    const std::optional<bool> log_it = log_it_anyway(io, almanac, s, r);
    if (!log_it) {
      first = SightForm::hs_question;
      continue;
    }
    if (!*log_it) {
      io.tell("The sight is abandoned: nothing logged");
      return std::nullopt;
    }
    const std::optional<int> line = log_new_sight(io, log.path, s, r, hs_text, near);
    if (!line) return std::nullopt;
    return SightAppended{*line, true};
  }
}

}  // namespace orbfix
