// Helpers of the star, Moon and planet tests: the Sun and time base for a
// given instant, and whole sights run on the stored position of the worked
// examples.
#pragma once

#include <string>
#include <string_view>

#include "sight/tests/sight_fixture.hpp"

namespace orbsight::testing {

// The time base and the Sun for a date and a Greenwich time.
inline void sun_at(Sight& s, float month, float day, float year, double gmt_hours) {
  s.date_month = month;
  s.date_day = day;
  s.date_year = year;
  s.gmt_hours = gmt_hours;
  s.compute_sun();
}

// Whole sights on 06/15/1991 at 19:30:00 GMT from latitude 33.3015 and
// longitude 118.2530, the stored values confirmed with Enter.
class BodySight : public InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    store_position("06/15/1991", "33.3015", "118.2530");
  }
  // The keys up to and including the body key. `observation` is empty for
  // the altitude and azimuth only, else the height of eye and sextant lines.
  static std::string keys(char mode, std::string_view observation, char body) {
    return std::string("\r\r\r19:30:00\r") + mode + std::string(observation) + body;
  }
  static orb::testing::RunResult run(std::string_view keys) { return orb::testing::run_headless(run_sight, keys); }
};

// The text of a row from `column` on, blanks at its end removed.
inline std::string row_from(const orb::Screen& screen, int r, int column) {
  const std::string text = screen.row_trimmed(r);
  const auto first = static_cast<std::size_t>(column - 1);
  return first < text.size() ? text.substr(first) : std::string();
}

// The degree sign of the console's character set, as the templates print it.
inline constexpr char deg = '\xF8';

}  // namespace orbsight::testing
