#include "tests/reliability/dialogue_functions.hpp"

#include <array>
#include <utility>

#include "calc/drift/drift_dialogue.hpp"
#include "calc/orbabeam/abeam_dialogue.hpp"
#include "calc/orbarc/arc_dialogue.hpp"
#include "calc/orbcross/cross_dialogue.hpp"
#include "calc/orbfind/find_dialogue.hpp"
#include "calc/orbloxo/loxo_dialogue.hpp"
#include "calc/orbmeet/meet_dialogue.hpp"
#include "calc/orbpace/pace_dialogue.hpp"
#include "calc/orbtrack/track_dialogue.hpp"
#include "menu/menu.hpp"
#include "sight/sight_program.hpp"

namespace orb::reliability {

ProgramFn dialogue_of(std::string_view program) {
  static constexpr std::array<std::pair<std::string_view, ProgramFn>, 11> dialogues{{
      {"ORBHUB", orbhub::run_menu},
      {"ORBSIGHT", orbsight::run_sight},
      {"ORBPACE", orbpace::run_pace},
      {"ORBABEAM", orbabeam::run_abeam},
      {"ORBCROSS", orbcross::run_cross},
      {"ORBARC", orbarc::run_arc},
      {"ORBLOXO", orbloxo::run_loxo},
      {"DRIFT", drift::run_drift},
      {"ORBMEET", orbmeet::run_meet},
      {"ORBTRACK", orbtrack::run_track},
      {"ORBFIND", orbfind::run_star_finder},
  }};
  for (const auto& [name, dialogue] : dialogues) {
    if (name == program) return dialogue;
  }
  return nullptr;
}

}  // namespace orb::reliability
