// The star sight: the star's mean place from the catalog or the named
// stars, brought to the date of the sight (sight/series/star_place), then
// reduced and shown.
#include <chrono>
#include <optional>
#include <string>

#include "common/text_value.hpp"
#include "sight/series/star_place.hpp"
#include "sight/sight_dialogue.hpp"

namespace orbsight {

namespace {

// How long the not-found message stays before the screen is cleared.
constexpr std::chrono::milliseconds not_found_pause{1500};

constexpr std::string_view not_found_message = " ******** IS NOT IN THE FILE ******** CHECK SPELLING!! ********";

}  // namespace

void Sight::compute_star() {
  compute_time_base();
  ask_star();
  compute_altitude_azimuth();
  show_gha_dec();
  if (reduction_mode == 1.0f) {
    show_intercept();
    log_sight();
  }
  con.locate(24, 5);
  con.print(" Press a key to continue");
  con.key_wait();
  con.start("orbhub");
}

void Sight::ask_star() {
  for (;;) {
    star_table = read_star_catalog();
    con.beep();
    std::string answer;
    con.input("WHAT STAR", answer);
    con.print_line("          ");
    answer = orb::to_upper(answer);
    const std::optional<StarPlace> found = star_place(answer, star_table, time);
    if (found) {
      place = SkyPlace{found->sha, found->declination};
      log_body = answer;
      return;
    }
    con.print_line(answer + std::string(not_found_message));
    con.pause(not_found_pause);
    con.cls();
  }
}

}  // namespace orbsight
