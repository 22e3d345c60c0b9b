#include "fix/model/session_memory.hpp"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "fix/text/value_readers.hpp"

namespace orbfix {

namespace {

constexpr std::string_view first_line = "ORBFIX session";

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

std::optional<double> finite_number(const std::string& text) {
  std::istringstream in(text);
  double v = 0;
  if (!(in >> v) || !std::isfinite(v)) return std::nullopt;
  in >> std::ws;
  return in.eof() ? std::optional(v) : std::nullopt;
}

}  // namespace

std::string session_memory_path(const std::string& log_path) { return log_path + ".orbfix"; }

std::string session_memory_text(const SessionMemory& m) {
  std::string out = std::string(first_line) + "\n";
  if (m.course_deg && m.speed_kn) out += "run " + number(*m.course_deg) + " " + number(*m.speed_kn) + "\n";
  out += "sigma " + number(m.course_sigma_deg) + " " + number(m.speed_sigma_pct) + "\n";
  if (!m.unused_lines.empty()) {
    out += "unused";
    for (const int line : m.unused_lines) out += " " + std::to_string(line);
    out += "\n";
  }
  if (m.fix_at) out += "fix_at " + format_utc(*m.fix_at) + "\n";
  return out;
}

std::optional<SessionMemory> read_session_memory(std::string_view text, std::string& why) {
  std::istringstream in{std::string(text)};
  std::string line;
  if (!std::getline(in, line) || line != first_line) {
    why = "not a file of ORBFIX's";
    return std::nullopt;
  }
  SessionMemory m;
  bool sigma = false;
  int number_of_line = 1;
  while (std::getline(in, line)) {
    ++number_of_line;
    std::istringstream words(line);
    std::string key, a, b;
    words >> key >> a;
    std::getline(words >> std::ws, b);
    bool good = false;
    if (key == "run" || key == "sigma") {
      const std::optional<double> x = finite_number(a), y = finite_number(b);
      // The bounds of the screen's own checks: a file written by hand
      // or damaged gives no run the screen could not have taken.
      good = x && y &&
             (key == "sigma" ? *x > 0 && *x <= most_course_sigma_deg && *y > 0 && *y <= most_speed_sigma_pct
                             : *x >= 0 && *x < 360 && *y >= 0 && *y <= most_speed_kn);
      if (good && key == "run") {
        m.course_deg = x;
        m.speed_kn = y;
      } else if (good) {
        m.course_sigma_deg = *x;
        m.speed_sigma_pct = *y;
        sigma = true;
      }
    } else if (key == "unused") {
      std::istringstream lines(line.substr(key.size()));
      int n = 0;
      good = true;
      while (lines >> n) {
        good = good && n >= 1;
        m.unused_lines.insert(n);
      }
      good = good && lines.eof();
    } else if (key == "fix_at" && b.empty()) {
      m.fix_at = parse_utc(a);
      good = m.fix_at.has_value();
    }
    if (!good) {
      why = "line " + std::to_string(number_of_line) + " cannot be read";
      return std::nullopt;
    }
  }
  if (!sigma) {
    why = "it has no standard errors of the run";
    return std::nullopt;
  }
  return m;
}

}  // namespace orbfix
