// The unknown bodies of the log that several bodies fit: the navigator
// names the body seen, and the session's fixes use the sight as that body.
#include <algorithm>
#include <string>

#include "common/text_value.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/unknown_pick.hpp"
#include "fix/text/value_readers.hpp"

namespace orbfix {

namespace {

constexpr const char* pick_help = " Enter the body seen (empty: leave it unknown)  Esc Back to the list";

}  // namespace

std::optional<std::string> ask_which_body(ScreenDialogue& io, int row, const std::string& prompt,
                                          const Identification& id) {
  const auto pick = io.ask_or_leave(row, prompt, [&id](const std::string& a) {
    if (a.empty()) return std::string();
    for (const BodyFit& f : id.candidates) {
      // Only the typed side is raised to capitals, so "vega" matches a candidate held as "VEGA";
      // the return below raises it again to give that same spelling.
      if (orb::to_upper(a) == f.body) return std::string();
    }
    return refused(a, "one of the bodies named");
  });
  // Esc (no value) and an empty answer stay distinct, since pick_unknown_bodies stops at the first
  // and passes to the next sight on the second.
  if (!pick || pick->empty()) return pick;
  return orb::to_upper(*pick);
}

void add_picked(std::vector<LoggedSight>& sights, const LoggedSight& unknown, const std::string& body) {
  LoggedSight s = unknown;
  s.obs.body = body;
  // A note already there is kept in front: "hazy" becomes "hazy; picked from ?".
  s.note = s.note.empty() ? "picked from ?" : s.note + "; picked from ?";
  const auto at = std::find_if(sights.begin(), sights.end(), [&s](const LoggedSight& o) { return o.line > s.line; });
  sights.insert(at, std::move(s));
}

std::map<int, std::string> pick_unknown_bodies(ScreenDialogue& io, const SessionLog& log) {
  const std::vector<std::pair<LoggedSight, Identification>> open = log.undecided;
  std::map<int, std::string> picked;
  std::string named;
  for (const auto& [sight, id] : open) {
    io.draw_frame("The unknown body of line " + std::to_string(sight.line), pick_help);
    const int row = io.show_wrapped(3, screen_text(id.text), notice_row - 2);
    const auto pick = ask_which_body(io, row + 1, "Which body was it?", id);
    // Esc ends the round but keeps the picks already made; the sights not reached, like those left
    // unknown, have no entry in the map.
    if (!pick) break;
    if (pick->empty()) continue;
    picked[sight.line] = *pick;
    named += (named.empty() ? "" : ", ") + ("line " + std::to_string(sight.line) + " as " + screen_text(*pick));
  }
  if (!named.empty()) io.tell("Used for this session: " + named);
  return picked;
}

}  // namespace orbfix
