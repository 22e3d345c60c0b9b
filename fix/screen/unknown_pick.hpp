// The unknown bodies of the log that several bodies fit (B): the navigator
// names the body seen on a screen for each, and the session's fixes use
// the sight as that body.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fix/model/sight_log.hpp"
#include "fix/model/unknown_body.hpp"
#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

// Which of the bodies `id` lists was seen, asked on `row`: the body, ""
// when the navigator leaves it unknown, nothing on Esc.
std::optional<std::string> ask_which_body(ScreenDialogue& io, int row, const std::string& prompt,
                                          const Identification& id);

// Each of the log's undecided unknown sights on its own screen: the bodies
// picked, by log line (a notice names them).
std::map<int, std::string> pick_unknown_bodies(ScreenDialogue& io, const SessionLog& log);

// `unknown` as the body picked, put among `sights` in line order.
void add_picked(std::vector<LoggedSight>& sights, const LoggedSight& unknown, const std::string& body);

}  // namespace orbfix
