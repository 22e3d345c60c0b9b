// The time base of every body and the places of the Sun, the Moon and the
// planets, as sight/series computes them, kept in the program's values;
// the Julian date shown.
#include "sight/sight_dialogue.hpp"

namespace orbsight {

void Sight::compute_time_base() {
  time = time_base(date_month, date_day, date_year, gmt_hours);
  con.print_line();
  con.print_line();
  con.print_using_line("                          Julian date =########.###", {time.days.julian_date});
  con.print_line();
}

SkyPlace Sight::place_of(std::string_view body) const {
  // The Sun, the Moon and the planets are always found by their names.
  return body_place(body, time, limb_sign, star_table).value_or(SkyPlace{});
}

}  // namespace orbsight
