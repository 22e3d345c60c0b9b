#include "fix/command/noon_command.hpp"

#include <unistd.h>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/command_input.hpp"
#include "fix/command/command_line.hpp"
#include "fix/command/noon_report.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

int run_noon(const Command& c, std::ostream& out, std::ostream& err) {
  return refused_or_run(err, usage_hint, [&] {
    const std::optional<UtcTime> date = c.dr ? std::optional<UtcTime>(c.page_date) : std::nullopt;
    const std::optional<std::pair<double, double>>& dr = c.dr;
    const ShipRun run{c.course_deg, c.speed_kn};
    const double dut1_s = c.dut1_s;
    const bool json = c.json;
    const precise::PreciseAlmanac almanac;
    const std::string& path = c.log;
    std::vector<LoggedSight> logged;
    std::vector<std::string> problems;
    // The default log is read when it is there; a log named is needed.
    if (c.log_given || ::access(path.c_str(), F_OK) == 0) {
      const SightLogRead read = read_sight_log(path, almanac);
      if (!read.log) {
        err << "ORBFIX: " << read.error << "\n";
        return usage_status;
      }
      logged = read.log->sights;
      problems = read.log->problems;
      for (LoggedSight& s : logged) {
        if (!s.dut1_given) s.obs.dut1_s = dut1_s;
      }
    }
    std::optional<NoonDay> day;
    if (date) {
      check_moment(*date, dut1_s);
      day = NoonDay{*date, Position{dr->first, dr->second}};
    }
    std::optional<NoonResult> found = noon_of_day(almanac, day, run, logged, dut1_s);
    if (!found) throw InputError{path + ": no Sun sight to take the noon from: give a DATE and --dr LAT,LON"};
    NoonResult& noon = *found;
    noon.warnings.insert(noon.warnings.begin(), problems.begin(), problems.end());
    if (json) {
      out << noon_json(noon);
    } else {
      for (const std::string& l : noon_lines(noon, logged, "\xC2\xB0")) out << l << "\n";
    }
    return 0;
  });
}

}  // namespace orbfix
