// The pieces of JSON the reports share: a sight's working (the fix's
// sights, the Polaris and lunar commands), a position at a time, and the
// rounding of figures. Only files that write JSON include it.
#pragma once

#include <nlohmann/json.hpp>

#include "fix/ground/utc_time.hpp"
#include "fix/model/sight_working.hpp"

namespace orbfix {

// The working's figures: degrees, the corrections in minutes signed as
// applied, null for a correction the almanac leaves out; the Moon's
// semi-diameter with its augmentation. Off the sea horizon, or with a
// personal error, also the horizon and those corrections.
nlohmann::ordered_json working_json(const SightWorking& w);

// `v` rounded to `decimals` places, never -0.
double json_rounded(double v, int decimals);

// A position at a time: {"utc", "lat_n", "lon_w" (degrees to six places,
// west positive), "text" (the navigator's notation)}.
nlohmann::ordered_json position_json(const UtcTime& utc, double lat_n, double lon_w);

}  // namespace orbfix
