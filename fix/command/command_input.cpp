#include "fix/command/command_input.hpp"

#include <cmath>

#include "fix/almanac/precise/time_scales.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/text/angle_reader.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

double angle_value(std::string_view text, AngleKind kind, const std::string& what) {
  const AngleReading r = read_angle(text, kind);
  if (!r.degrees) throw InputError{what.empty() ? r.refusal : what + ": " + r.refusal};
  return *r.degrees;
}

double latitude(std::string_view text) { return angle_value(text, AngleKind::latitude, ""); }
double longitude(std::string_view text) { return angle_value(text, AngleKind::longitude, ""); }

std::pair<double, double> dr_value(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) throw InputError{"--dr wants LAT,LON (degrees, longitude west positive)"};
  return {latitude(text.substr(0, comma)), longitude(text.substr(comma + 1))};
}

double bearing_value(std::string_view text, const std::string& what) {
  const double v = angle_value(text, AngleKind::direction, what);
  return v == 360 ? 0.0 : v;
}

UtcTime moment(std::string_view text) {
  const auto t = parse_plan_moment(text);
  if (!t) throw InputError{"\"" + std::string(text) + "\" is not a UTC time (YYYY-MM-DDTHH:MM[:SS]Z)"};
  return *t;
}

void check_moment(const UtcTime& t, double dut1_s) {
  if (const auto why = precise::time_refusal(t, dut1_s)) throw AlmanacRefusal(*why);
}

int refuse(std::ostream& err, const std::string& message, const char* usage) {
  err << "ORBFIX: " << message << "\n";
  if (usage) err << usage << "\n";
  return usage_status;
}

}  // namespace orbfix
