/*
 * Reads and writes the name of a horizon, judges a sextant reading by the horizon it was taken
 * from, and works out the corrections that lead from the reading to the apparent altitude. The
 * functions share no state. The refusal and the note look at the raw reading, before any error is
 * taken off, and sextant_corrections makes no range check of its own, so a caller that wants the
 * limits kept asks horizon_reading_refusal first.
 */
#include "fix/ground/horizon.hpp"

#include <cctype>

#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

constexpr double minutes_per_degree = 60.0;

// Only `a` is lowered, so `b` must be given in lower case.
bool same_word(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Horizon> horizon_named(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty() || same_word(text, "sea")) return Horizon::sea;
  if (same_word(text, "artificial")) return Horizon::artificial;
  if (same_word(text, "bubble")) return Horizon::bubble;
  return std::nullopt;
}

std::string_view horizon_name(Horizon h) {
  switch (h) {
    case Horizon::artificial: return "artificial";
    case Horizon::bubble: return "bubble";
    case Horizon::sea: break;
  }
  return "sea";
}

std::optional<std::string> horizon_reading_refusal(Horizon h, double hs_deg) {
  if (h == Horizon::artificial) {
    if (hs_deg < 0 || hs_deg > artificial_max_reading_deg) {
      return altitude_text(hs_deg) + " is past a sextant's arc: artificial-horizon readings 0\xC2\xB0 to 130\xC2\xB0";
    }
    return std::nullopt;
  }
  if (hs_deg < 0 || hs_deg > 90)
    return "an altitude is taken from 0 to 90 degrees; " + altitude_text(hs_deg) + " is outside them";
  return std::nullopt;
}

std::optional<std::string> horizon_reading_note(Horizon h, double hs_deg) {
  if (h == Horizon::artificial && hs_deg > artificial_noted_reading_deg) {
    return "artificial-horizon reading " + altitude_text(hs_deg) +
           ", near the end of the arc: the body and its reflection are hard to bring together there";
  }
  return std::nullopt;
}

SextantCorrections sextant_corrections(Horizon h, double hs_deg, double ie_min, double personal_min,
                                       double sea_dip_min) {
  SextantCorrections k;
  k.ie_min = -ie_min;
  k.personal_min = -personal_min;
  // The errors belong to the angle read on the arc, so they come off before the halving. An
  // artificial reading of 80 degrees with 2' of index error becomes 79.9667, the halving is
  // -2399', and 39.9833 degrees is left.
  double reading = hs_deg + (k.ie_min + k.personal_min) / minutes_per_degree;
  if (h == Horizon::artificial) {
    k.halving_min = -reading / 2 * minutes_per_degree;
    reading /= 2;
  }
  if (h == Horizon::sea) k.dip_min = -sea_dip_min;
  k.apparent_deg = reading + k.dip_min / minutes_per_degree;
  return k;
}

}  // namespace orbfix
