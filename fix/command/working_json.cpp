#include "fix/command/working_json.hpp"

#include <cmath>

#include "fix/text/angle_text.hpp"

namespace orbfix {

using json = nlohmann::ordered_json;

double json_rounded(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double r = std::round(v * scale) / scale;
  return r == 0.0 ? 0.0 : r;  // no -0
}

json position_json(const UtcTime& utc, double lat_n, double lon_w) {
  return {{"utc", format_utc(utc)},
          {"lat_n", json_rounded(lat_n, 6)},
          {"lon_w", json_rounded(lon_w, 6)},
          {"text", position_text(lat_n, lon_w)}};
}

nlohmann::ordered_json working_json(const SightWorking& w) {
  const AltitudeCorrections& k = w.corrections;
  const auto minutes = [](const std::optional<double>& v) { return v ? json(json_rounded(*v, 2)) : json(nullptr); };
  std::optional<double> sd = k.sd_min;
  if (sd && k.augmentation_min) *sd += *k.augmentation_min;
  json out = {{"hs", json_rounded(w.obs.hs_deg, 6)},
              {"ie_min", json_rounded(k.ie_min, 2)},
              {"dip_min", json_rounded(k.dip_min, 2)},
              {"refraction_min", json_rounded(k.refraction_min, 2)},
              {"sd_min", minutes(sd)},
              {"parallax_min", minutes(k.parallax_min)},
              {"ho", json_rounded(k.ho_deg, 6)},
              {"gha", json_rounded(w.gha_deg, 6)},
              {"dec", json_rounded(w.dec_deg, 6)},
              {"lha", json_rounded(w.lha_deg, 6)},
              {"hc", json_rounded(w.hc_deg, 6)},
              {"zn", json_rounded(w.zn_deg, 2)},
              {"intercept_nm", json_rounded(w.intercept_nm, 2)}};
  // Off the sea horizon, or with a personal error: the horizon and the
  // corrections that then take Hs to Ho besides those above.
  if (w.obs.horizon != Horizon::sea || k.personal_min != 0) {
    out["horizon"] = horizon_name(w.obs.horizon);
    out["personal_error_min"] = json_rounded(k.personal_min, 2);
    out["halving_min"] = json_rounded(k.halving_min, 2);
  }
  return out;
}

}  // namespace orbfix
