#include "fix/command/history_report.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "fix/command/working_json.hpp"
#include "fix/model/quantiles.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

namespace {

using json = nlohmann::ordered_json;

constexpr const char* prime = "\xE2\x80\xB2";

// "2025-11-10 19:30".
std::string minute_text(const UtcTime& t) {
  std::string s = format_utc(whole_second(t)).substr(0, 16);
  s[10] = ' ';
  return s;
}

}  // namespace

TextTable history_table(const VoyageHistory& h, std::string_view degree) {
  using Align = Column::Align;
  TextTable table({{"No", 4, Align::right, 2},
                   {"From (UTC)", 13, Align::left, 2},
                   {"To", 7, Align::left, 2},
                   {"Sights", 8, Align::left, 2},
                   {"Fix", 22, Align::left, 2},
                   {"Ellipse", 9, Align::left, 2},
                   {"Common", 8, Align::left, 2},
                   {"sigma0"}},
                  "  ");
  int number = 0;
  for (const HistoryRound& r : h.rounds) {
    std::vector<std::string> cells{std::to_string(++number), minute_text(r.from_utc).substr(5),
                                   minute_text(r.to_utc).substr(11),
                                   std::to_string(r.used) + "/" + std::to_string(r.sights)};
    if (!r.has_fix) {
      cells.emplace_back("no fix");
    } else {
      cells.push_back(position_text(r.lat_n, r.lon_w, degree));
      cells.push_back(r.ellipse95 ? fixed_text(r.ellipse95->major_nm, 1) + "x" + fixed_text(r.ellipse95->minor_nm, 1)
                                  : std::string("-"));
      cells.push_back(r.common_error ? signed_text(r.common_error->min, 1) + "'" : std::string("-"));
      cells.push_back(r.sigma0 ? fixed_text(*r.sigma0, 1) : std::string("-"));
    }
    table.add(std::move(cells));
  }
  return table;
}

std::vector<std::string> personal_error_lines(const VoyageHistory& h) {
  if (!h.personal) {
    return {"Personal error: fewer than two rounds of four sights or more round the horizon show it"};
  }
  const PersonalError& p = *h.personal;
  const std::string size = signed_text(p.min, 1) + prime;
  std::string first = "Over " + std::to_string(p.rounds) + " rounds your altitudes run " + size + " \xC2\xB1 " +
                      fixed_text(p.sigma_min, 1) + prime + (p.min >= 0 ? " high" : " low");
  first += p.significant ? ": check the index error, or allow a personal error of " + size
                         : ", within their error: no personal error shows";
  std::vector<std::string> out{first};
  out.push_back(p.constant ? "It holds over the rounds: chi-square " + fixed_text(p.chi2, 1) + " on " +
                                 std::to_string(p.dof) + " degrees of freedom, within its 95 % point " +
                                 fixed_text(chi_square_quantile(0.95, p.dof), 1)
                           : "It is not constant: chi-square " + fixed_text(p.chi2, 1) + " on " +
                                 std::to_string(p.dof) + " degrees of freedom is above its 95 % point " +
                                 fixed_text(chi_square_quantile(0.95, p.dof), 1) +
                                 ": the index error may drift, check it round by round");
  return out;
}

std::string rounds_text(std::size_t rounds) { return std::to_string(rounds) + (rounds == 1 ? " round" : " rounds"); }

std::string history_text(const VoyageHistory& h, const std::string& log_name, const std::string& almanac) {
  std::string out =
      "VOYAGE HISTORY  " + log_name + "  " + rounds_text(h.rounds.size()) + "  (" + almanac + " almanac)\n\n";
  const TextTable table = history_table(h, utf8_degree);
  out += table.header() + "\n";
  for (const std::string& line : table.rows()) out += line + "\n";
  out += "\n";
  for (const std::string& line : personal_error_lines(h)) out += line + "\n";
  return out;
}

std::string history_json(const VoyageHistory& h) {
  json j;
  j["schema"] = 1;
  j["rounds"] = json::array();
  for (const HistoryRound& r : h.rounds) {
    json& o = j["rounds"].emplace_back();
    o["from_utc"] = format_utc(r.from_utc);
    o["to_utc"] = format_utc(r.to_utc);
    o["sights"] = r.sights;
    o["used"] = r.used;
    o["fix"] = r.has_fix ? position_json(r.fix_utc, r.lat_n, r.lon_w) : json(nullptr);
    o["ellipse95"] = r.ellipse95 ? json{{"major_nm", json_rounded(r.ellipse95->major_nm, 2)},
                                        {"minor_nm", json_rounded(r.ellipse95->minor_nm, 2)},
                                        {"major_deg", json_rounded(r.ellipse95->major_deg, 1)}}
                                 : json(nullptr);
    o["common_error"] = r.common_error ? json{{"min", json_rounded(r.common_error->min, 2)},
                                              {"sigma_min", json_rounded(r.common_error->sigma_min, 2)}}
                                       : json(nullptr);
    o["sigma0"] = r.sigma0 ? json(json_rounded(*r.sigma0, 2)) : json(nullptr);
  }
  if (h.personal) {
    j["personal_error"] = {{"min", json_rounded(h.personal->min, 2)},
                           {"sigma_min", json_rounded(h.personal->sigma_min, 2)},
                           {"rounds", h.personal->rounds},
                           {"constant", h.personal->constant},
                           {"chi2", json_rounded(h.personal->chi2, 2)},
                           {"significant", h.personal->significant}};
  } else {
    j["personal_error"] = nullptr;
  }
  return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace orbfix
