// The horizon a sextant altitude is measured from, and what it changes in
// the altitude's first corrections (the reading to the apparent altitude).
// A sea horizon lies below the eye by the dip; an artificial horizon (a
// tray of mercury or oil ashore) shows the body's reflection as far below
// the true horizontal as the body is above it, so the sextant reads twice
// the altitude and there is no dip; a bubble sextant's level is the
// horizontal itself, no dip, with a larger scatter. As Bowditch, "The
// American Practical Navigator" (2002), ch. 16 (Instrumentation for
// Celestial Navigation: artificial horizons) and ch. 20 (the sextant
// altitude corrections) set them out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbfix {

enum class Horizon { sea, artificial, bubble };

// The horizon of a log field or an answer, any case, blanks around ignored:
// "sea" (or empty), "artificial", "bubble"; nothing for any other text.
std::optional<Horizon> horizon_named(std::string_view text);
// "sea", "artificial", "bubble".
std::string_view horizon_name(Horizon h);
// The words every refusal of a horizon gives: "sea, artificial or bubble".
inline constexpr std::string_view horizon_forms = "sea, artificial or bubble";

// The largest artificial-horizon reading taken (a sextant's arc reads to
// about 130 degrees; twice an altitude of 65 degrees), and the reading
// above which the sight is taken with a note: so near the arc's end the
// reflection and the body are hard to bring together.
inline constexpr double artificial_max_reading_deg = 130.0;
inline constexpr double artificial_noted_reading_deg = 120.0;
// The standard error of a bubble sextant's sight, minutes of arc, when the
// log gives none.
inline constexpr double bubble_sigma_min = 3.0;

// Why a reading `hs_deg` (degrees) cannot be taken from this horizon: below
// 0, above 90 from the sea or the bubble, above 130 from an artificial
// horizon; nothing when it can.
std::optional<std::string> horizon_reading_refusal(Horizon h, double hs_deg);

// The note a reading is taken with (an artificial-horizon reading above
// 120 degrees), nothing otherwise.
std::optional<std::string> horizon_reading_note(Horizon h, double hs_deg);

// The first corrections of a reading, minutes of arc signed as applied:
// the index error and the personal error (each subtracted from the
// reading), the halving of an artificial-horizon reading (the reading
// after those two, halved: its change in minutes, negative) and the dip
// (`sea_dip_min`, minutes >= 0, applied for the sea horizon only); and the
// apparent altitude they leave, degrees, which refraction starts from.
struct SextantCorrections {
  double ie_min = 0;
  double personal_min = 0;
  double halving_min = 0;
  double dip_min = 0;
  double apparent_deg = 0;
};
SextantCorrections sextant_corrections(Horizon h, double hs_deg, double ie_min, double personal_min,
                                       double sea_dip_min);

}  // namespace orbfix
