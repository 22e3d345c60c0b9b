#include "fix/command/page_and_plan_command.hpp"

#include <optional>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/command/almanac_page_text.hpp"
#include "fix/command/output_files.hpp"
#include "fix/command/sight_plan_text.hpp"
#include "fix/command/sky_disc_svg.hpp"
#include "fix/ground/almanac.hpp"
#include "fix/model/date_and_moment.hpp"

namespace orbfix {

namespace {

constexpr int refusal_status = 2;

// The almanac's own reason to refuse a moment (1900..2100 only).
void check_moment(const UtcTime& t, double dut1_s) {
  if (const auto why = precise::time_refusal(t, dut1_s)) throw AlmanacRefusal(*why);
}

// The status of `command`, or the almanac's refusal written to `err`.
template <typename Run>
int refused_or_run(std::ostream& err, Run run) {
  try {
    return run();
  } catch (const AlmanacRefusal& e) {
    err << "ORBFIX: " << e.what() << "\n";
    return refusal_status;
  }
}

}  // namespace

int run_page(const Command& c, std::ostream& out, std::ostream& err) {
  return refused_or_run(err, [&] {
    check_moment(c.page_date, c.dut1_s);
    const precise::PreciseAlmanac almanac;
    const PageData page = almanac_page(almanac, c.page_date,
                                       c.lat ? std::vector<double>{*c.lat} : default_twilight_latitudes(), c.dut1_s);
    out << (c.json ? page_json(page) : page_text(page));
    return 0;
  });
}

int run_plan(const Command& c, std::ostream& out, std::ostream& err) {
  return refused_or_run(err, [&] {
    const precise::PreciseAlmanac almanac;
    std::string occasion;
    std::optional<UtcTime> utc = c.plan_utc;
    if (!utc) {
      const UtcTime from = c.after ? *c.after : utc_now();
      check_moment(from, c.dut1_s);
      const auto twilight = next_sight_twilight(almanac, from, c.dr->first, c.dr->second, c.dut1_s);
      if (!twilight) {
        err << "ORBFIX: the Sun's centre does not pass 9 degrees below the horizon at this latitude within two days of "
            << format_utc(whole_second(from)) << ": there is no twilight for sights to plan for\n";
        return refusal_status;
      }
      utc = twilight->utc;
      occasion = twilight->morning ? "morning" : "evening";
    }
    check_moment(*utc, c.dut1_s);
    PlanData plan = plan_sights(almanac, *utc, c.dr->first, c.dr->second, c.dut1_s, c.eye_ft);
    plan.twilight = occasion;
    out << (c.json ? plan_json(plan) : plan_text(plan));
    return write_svg_and_pdf(
        c, "star finder's disc",
        [&](bool pdf, std::string& why) {
          return pdf ? sky_disc_pdf(plan, why) : std::optional(render_sky_disc_svg(plan));
        },
        err);
  });
}

}  // namespace orbfix
