// Reads "body yyyy mm dd hh mm ss" lines (UTC; the body's name may hold
// blanks, any case; seconds may have a fraction) from standard input and
// answers each with "GHA DEC HP SD DT" of the precise almanac in degrees (the
// centre of the disc, as an ephemeris gives it) and TT - UT1 in seconds, or
// "error: <reason>". "--list" prints the names of the bodies; "--fine" gives
// the angles to 1e-10 degree (0.0000004"). Exit status 1 when any line was
// refused.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/almanac/precise/time_scales.hpp"
#include "fix/ground/almanac.hpp"

namespace {

std::string answer(const orbfix::precise::PreciseAlmanac& almanac, const std::string& line, bool fine) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.size() < 7) return "error: expected a body and six numbers";
  std::string body;
  for (std::size_t i = 0; i + 6 < words.size(); ++i) body += (i ? " " : "") + words[i];
  orbfix::UtcTime t;
  try {
    const std::size_t n = words.size();
    t.year = std::stoi(words[n - 6]);
    t.month = std::stoi(words[n - 5]);
    t.day = std::stoi(words[n - 4]);
    t.hour = std::stoi(words[n - 3]);
    t.minute = std::stoi(words[n - 2]);
    t.second = std::stod(words[n - 1]);
  } catch (const std::exception&) {
    return "error: expected six numbers after the body";
  }
  try {
    const orbfix::BodyPlace p = almanac.disc_place(body, t, 0.0);
    const orbfix::precise::TimeScales ts = orbfix::precise::time_scales(t, 0.0);
    const double delta_t_s = ((ts.tt1 - ts.ut1a) + (ts.tt2 - ts.ut1b)) * 86400.0;
    char text[160];
    std::snprintf(text, sizeof text, fine ? "%.10f %.10f %.10f %.10f %.3f" : "%.7f %.7f %.7f %.7f %.3f", p.gha_deg,
                  p.dec_deg, p.hp_deg, p.sd_deg, delta_t_s);
    return text;
  } catch (const orbfix::AlmanacRefusal& r) {
    return std::string("error: ") + r.what();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--list") {
    for (const std::string& name : orbfix::precise::catalogue_body_names()) std::cout << name << '\n';
    return 0;
  }
  const bool fine = argc > 1 && std::string_view(argv[1]) == "--fine";
  const orbfix::precise::PreciseAlmanac almanac;
  int status = 0;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string reply = answer(almanac, line, fine);
    if (reply.starts_with("error")) status = 1;
    std::cout << reply << '\n';
  }
  return status;
}
