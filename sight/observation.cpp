// The observation of a full sight reduction: height of eye and sextant
// reading, and the observed altitude after dip and refraction.
#include <string>

#include "common/notation.hpp"
#include "sight/sight_dialogue.hpp"

namespace orbsight {

namespace {

// Blanks the rest of a prompt's row before the prompt is shown again, so
// that nothing of the refused answer stays beside the new one.
void clear_from(orb::Console& con, int row, int column) {
  con.locate(row, column);
  con.print(std::string(static_cast<std::size_t>(orb::screen_columns - column + 1), ' '));
  con.locate(row, column);
}

}  // namespace

void Sight::enter_observation() {
  con.locate(9, 21);
  for (;;) {
    con.input("Height of Eye in feet", height_of_eye);
    // The dip is the square root of the height: a negative one is refused.
    if (height_of_eye >= 0) break;
    con.beep();
    clear_from(con, 9, 21);
  }

  con.locate(11, 20);
  for (;;) {
    con.input("Sextant Reading as dd:mm:ss", sextant_text);
    if (sextant_text.size() == 8) break;
    con.beep();
    clear_from(con, 11, 20);
  }
  sextant_altitude = orb::dms_to_degrees(orb::text_field(sextant_text, 1, 2), orb::text_field(sextant_text, 4, 2),
                                         orb::text_field_last(sextant_text, 2));
  correct_altitude();
}

void Sight::correct_altitude() { correction = corrected_altitude(sextant_altitude, height_of_eye); }

}  // namespace orbsight
