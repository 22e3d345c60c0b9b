#include "fix/model/verdict_words.hpp"

#include <cmath>

#include "fix/model/fix_warnings.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

const std::string minute = "\xE2\x80\xB2";
const std::string degree = "\xC2\xB0";
const std::string sigma = "\xCF\x83";

std::string short_name(const SightResult& s) { return "line " + std::to_string(s.line) + " (" + s.body + ")"; }

}  // namespace

std::string stands_out_words(const SightResult& s, double w) {
  return sight_name(s) + " stands out at " + fixed_text(std::fabs(w), 1) + sigma + ": check it";
}

std::string ambiguous_words(const std::vector<const SightResult*>& sights) {
  std::string names;
  for (std::size_t k = 0; k < sights.size(); ++k) {
    if (k > 0) names += k + 1 == sights.size() ? " or " : ", ";
    names += short_name(*sights[k]);
  }
  return names + " is off: they cannot be told apart; take a sight of a body in another direction";
}

std::string uncheckable_words(const SightResult& s) {
  return sight_name(s) + " cannot be checked by the other sights: its error would hardly show in its residual";
}

std::string below_horizon_words(const SightResult& s, double hc_deg, bool at_fix) {
  return sight_name(s) + ": " + s.body + " is " + arc_size_text(hc_deg) + " below the horizon " +
         (at_fix ? "at the fix" : "at the DR") + ": wrong body or time?";
}

std::string fits_words(const SightResult& s) {
  std::string out = "line " + std::to_string(s.line) + " fits ";
  std::string asked;
  for (std::size_t k = 0; k < s.fits.size(); ++k) {
    const BodyFit& f = s.fits[k];
    const std::string join = k == 0 ? "" : " or ";
    out += join + f.body + " (Zn " + azimuth_text(f.zn_deg, 0) + ") within " +
           fixed_text(std::fabs(f.residual_min), 1) + minute;
    asked += join + f.body;
  }
  return out + ": was it " + asked + "?";
}

std::string half_sky_words(const CommonErrorSensitivity& e) {
  return "the bodies lie within 180" + degree + " of azimuth: a common error cannot be told from the position; each 1" +
         minute + " of it moves the fix " + fixed_text(e.nm_per_min, 1) + " nm toward " + azimuth_text(e.toward_deg, 0);
}

std::string common_error_words(double min, bool surround) {
  const std::string size = fixed_text(std::fabs(min), 1) + minute + (min > 0 ? " too high" : " too low");
  if (surround) return "every altitude seems " + size + ": check the index error and the height of eye";
  return "the sights agree if every altitude is " + size +
         ": the fix allows for it; check the index error and the height of eye";
}

std::string trend_words(const Trend& t, double span_s) {
  return "the residuals trend by " + fixed_text(std::fabs(t.nm_per_h), 1) + " nm/h in " + span_text(span_s) +
         ": is the run missing?";
}

}  // namespace orbfix
