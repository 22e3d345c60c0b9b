// The plan's sky as a star finder's disc on the screen (fix/command/
// sky_disc_text.hpp), from the plan's table by D, until a key is typed;
// and any drawing of rows of characters so.
#include "fix/command/sky_disc_text.hpp"
#include "fix/days_work/sight_planner.hpp"
#include "fix/screen/fix_session.hpp"

namespace orbfix {

void FixSession::show_drawing(const std::string& title, const std::string& help, const std::vector<std::string>& rows) {
  draw_frame(title, help);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    con.locate(2 + static_cast<int>(i), 1);
    con.print(rows[i]);
  }
  con.locate(help_row, 1);
  con.key_wait();
}

void FixSession::show_sky_disc(const PlanData& plan) {
  show_drawing("STAR FINDER  the sky of the plan, north up", " Any key Back to the plan",
               sky_disc_rows(plan, notice_row - 1, orb::screen_columns));
}

}  // namespace orbfix
