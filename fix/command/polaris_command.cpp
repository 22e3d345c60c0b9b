#include "fix/command/polaris_command.hpp"

#include <nlohmann/json.hpp>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/command_input.hpp"
#include "fix/command/polaris_text.hpp"
#include "fix/command/working_json.hpp"

namespace orbfix {

int run_polaris(const Command& c, std::ostream& out, std::ostream& err) {
  return refused_or_run(err, usage_hint, [&] {
    const precise::PreciseAlmanac almanac;
    check_moment(c.event_utc, c.dut1_s);
    Observation o;
    o.utc = c.event_utc;
    o.body = "POLARIS";
    o.hs_deg = *c.hs_deg;
    take_conditions(c, o);
    const auto [lat, lon] = *c.dr;
    const PolarisLatitude p = polaris_latitude(almanac, o, lat, lon);
    if (!p.refusal.empty()) throw InputError{p.refusal};
    const SightWorking w = sight_working(o, lat, lon, almanac);
    if (c.json) {
      const nlohmann::ordered_json j = {{"schema", 1},
                                        {"utc", format_utc(o.utc)},
                                        {"ho", json_rounded(p.ho_deg, 6)},
                                        {"lat_table", json_rounded(p.table.lat_n, 6)},
                                        {"lat_exact", json_rounded(p.lat_exact, 6)},
                                        {"a0", json_rounded(p.table.a0_min, 2)},
                                        {"a1", json_rounded(p.table.a1_min, 2)},
                                        {"a2", json_rounded(p.table.a2_min, 2)},
                                        {"difference_min", json_rounded((p.table.lat_n - p.lat_exact) * 60, 2)},
                                        {"lha_aries", json_rounded(p.lha_aries_deg, 6)},
                                        {"working", working_json(w)}};
      out << j.dump() << "\n";
    } else {
      for (const std::string& l : polaris_lines(p, w, "precise almanac")) out << l << "\n";
    }
    return 0;
  });
}

}  // namespace orbfix
