#include "fix/command/judging_text.hpp"

#include "fix/text/angle_text.hpp"

namespace orbfix {

std::string fix_headline(const FixResult& fix, const std::string& minute) {
  std::string out = fix.running ? "R FIX" : "FIX";
  if (fix.plain_fix && fix.common_error)
    out += " allowing a common error of " + signed_text(fix.common_error->min, 1) + minute;
  return out;
}

std::vector<std::string> judging_lines(const FixResult& fix, const std::string& minute,
                                       std::string (*position)(double lat_n, double lon_w)) {
  std::vector<std::string> out;
  if (fix.consistency) {
    const Consistency& c = *fix.consistency;
    out.push_back("Consistency: chi-square " + fixed_text(c.chi2, 1) + " on " + std::to_string(c.dof) +
                  (c.dof == 1 ? " degree" : " degrees") + " of freedom, sigma0 " + fixed_text(c.sigma0, 1) +
                  (c.agree ? ": the sights agree" : ": the sights disagree"));
  }
  if (fix.cocked_hat_nm) {
    const auto& h = *fix.cocked_hat_nm;
    out.push_back("Cocked hat: sides " + fixed_text(h[0], 1) + ", " + fixed_text(h[1], 1) + " and " +
                  fixed_text(h[2], 1) + " nm");
  }
  if (fix.common_error) {
    const CommonError& e = *fix.common_error;
    out.push_back("Common error: " + signed_text(e.min, 1) + minute + " +- " + fixed_text(e.sigma_min, 1) + minute +
                  (e.significant ? (*e.significant ? " (significant)" : " (not significant)") : " (not tested)") +
                  (fix.plain_fix ? ", allowed for in the fix" : ", its fix " + position(e.lat_n, e.lon_w)));
  }
  if (fix.trend) {
    out.push_back("Trend in time: " + signed_text(fix.trend->nm_per_h, 1) + " nm/h" +
                  (fix.trend->significant ? " (significant)" : " (not significant)"));
  }
  return out;
}

std::string selection_text(const Selection& s) {
  std::string out = s.rule == "latest"   ? "the latest round"
                    : s.rule == "sights" ? "the lines chosen"
                    : s.rule == "last"   ? "the last lines"
                                         : "every line";
  if (s.left_out > 0) {
    out += ", " + std::to_string(s.left_out) + (s.left_out == 1 ? " usable line" : " usable lines") + " left out" +
           (s.rule == "latest" ? " as older (--all uses them)" : "");
  }
  return out;
}

}  // namespace orbfix
