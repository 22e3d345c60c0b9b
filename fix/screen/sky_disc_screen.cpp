// The plan's sky as a star finder's disc on the screen (fix/command/
// sky_disc_text.hpp), from the plan's table by D, until a key is typed;
// and any drawing of rows of characters so.
#include "fix/command/sky_disc_text.hpp"
#include "fix/days_work/sight_planner.hpp"
#include "fix/screen/fix_session.hpp"

namespace orbfix {

void FixSession::show_sky_disc(const PlanData& plan) {
  io.show_drawing("STAR FINDER  the sky of the plan, north up", " Any key Back to the plan",
                  sky_disc_rows(plan, notice_row - 1, orb::screen_columns));
}

}  // namespace orbfix
