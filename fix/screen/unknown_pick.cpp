// The unknown bodies of the log that several bodies fit: the navigator
// names the body seen, and the session's fixes use the sight as that body.
#include <algorithm>
#include <string>

#include "common/text_value.hpp"
#include "fix/screen/fix_session.hpp"

namespace orbfix {

namespace {

constexpr const char* pick_help = " Enter the body seen (empty: leave it unknown)  Esc Back to the list";

}  // namespace

std::optional<std::string> FixSession::ask_which_body(int row, const std::string& prompt, const Identification& id) {
  const auto pick = io.ask_line(
      row, prompt,
      [&id](const std::string& a) {
        if (a.empty()) return std::string();
        for (const BodyFit& f : id.candidates) {
          if (orb::to_upper(a) == f.body) return std::string();
        }
        return refused(a, "one of the bodies named");
      },
      true);
  if (!pick || pick->empty()) return pick;
  return orb::to_upper(*pick);
}

void FixSession::add_picked(const LoggedSight& unknown, const std::string& body) {
  LoggedSight s = unknown;
  s.obs.body = body;
  s.note = s.note.empty() ? "picked from ?" : s.note + "; picked from ?";
  const auto at = std::find_if(sight_log.sights.begin(), sight_log.sights.end(),
                               [&s](const LoggedSight& o) { return o.line > s.line; });
  sight_log.sights.insert(at, std::move(s));
}

void FixSession::pick_unknown_bodies() {
  const std::vector<std::pair<LoggedSight, Identification>> open = sight_log.undecided;
  std::string named;
  for (const auto& [sight, id] : open) {
    io.draw_frame("The unknown body of line " + std::to_string(sight.line), pick_help);
    const int row = io.show_wrapped(3, screen_text(id.text), notice_row - 2);
    const auto pick = ask_which_body(row + 1, "Which body was it?", id);
    if (!pick) break;
    if (pick->empty()) continue;
    sight_log.picked_bodies[sight.line] = *pick;
    named += (named.empty() ? "" : ", ") + ("line " + std::to_string(sight.line) + " as " + screen_text(*pick));
  }
  if (named.empty()) return;
  read_log();
  io.tell("Used for this session: " + named);
}

}  // namespace orbfix
