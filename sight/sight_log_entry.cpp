// The sight log line of a full reduction, written as the step after its
// intercept is shown: the stored date and the typed Greenwich time, the body, the
// observation, the assumed position and the results as shown.
#include <string>

#include "common/sight_log_writer.hpp"
#include "sight/sight_dialogue.hpp"

namespace orbsight {

namespace {

// "mm/dd/yyyy" and "hh:mm:ss" as ISO 8601, "yyyy-mm-ddThh:mm:ssZ", taken
// character by character as the program reads its fixed-position entries.
std::string iso_time(const std::string& date, const std::string& gmt) {
  const auto part = [](const std::string& text, std::size_t first, std::size_t count) {
    return first < text.size() ? text.substr(first, count) : std::string();
  };
  return part(date, 6, 4) + '-' + part(date, 0, 2) + '-' + part(date, 3, 2) + 'T' + gmt + 'Z';
}

// "dd:mm:ss" with digits in every place but the colons.
bool is_dms_text(const std::string& text) {
  if (text.size() != 8) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool colon = i == 2 || i == 5;
    if (colon ? text[i] != ':' : (text[i] < '0' || text[i] > '9')) return false;
  }
  return true;
}

}  // namespace

void Sight::log_sight() {
  if (log_body.empty()) return;
  orb::SightLogEntry entry;
  entry.utc = iso_time(date_text, gmt_text);
  entry.body = log_body;
  if (limb_sign > 0) entry.limb = 'L';
  if (limb_sign < 0) entry.limb = 'U';
  entry.eye_ft = height_of_eye;
  entry.hs_deg = sextant_altitude;
  // The reading as typed, "41:34:48": the log's reader sums it as this
  // program does, where the shortest decimal of the sum would carry its
  // single-precision digits.
  if (is_dms_text(sextant_text)) entry.hs_text = sextant_text;
  entry.lat_n = latitude;
  entry.lon_w = longitude;
  entry.ho_deg = observed_altitude() + place.limb_correction;
  entry.hc_deg = reduced.computed_altitude;
  entry.zn_deg = reduced.azimuth;
  // The program's intercept is negative toward the body; the log's positive.
  entry.intercept_nm = -intercept_minutes;
  // Whatever the reason (the header lacks a column, the disk is full), a
  // sight the writer did not append is not logged.
  if (!orb::append_sight(sight_log_path, entry).logged) {
    con.locate(18, 13);
    con.print("Could not write " + sight_log_path + ": this sight is not logged");
  }
}

}  // namespace orbsight
