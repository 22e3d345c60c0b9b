#include "fix/command/report.hpp"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "fix/command/json_output.hpp"
#include "fix/command/judging_text.hpp"
#include "fix/command/working_json.hpp"
#include "fix/command/working_text.hpp"
#include "fix/model/fix_summary.hpp"
#include "fix/model/fix_warnings.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/columns.hpp"
#include "fix/text/json_text.hpp"

namespace orbfix {

namespace {

using json = nlohmann::ordered_json;

// A value to print with one decimal: no "-0.0" for one that rounds to zero.
double tenths(double v) { return std::fabs(v) < 0.05 ? 0.0 : v; }

// An unknown body's identification: {"body" (null when none is used),
// "candidates": [{"body", "residual_min", "zn"}]}.
json identified_json(const BodyIdentified& i) {
  json out = {{"body", i.body ? json(*i.body) : json(nullptr)}, {"candidates", json::array()}};
  for (const BodyFit& f : i.candidates) {
    out["candidates"].push_back(
        {{"body", f.body}, {"residual_min", json_rounded(f.residual_min, 2)}, {"zn", json_rounded(f.zn_deg, 1)}});
  }
  return out;
}

// The table of the sights: each one's log line, time, body and limb, Hs,
// Ho, Zn, intercept, residual and use, each column sized from its widest
// cell; a line a sight after the header.
std::string sights_table(const FixResult& fix) {
  using Align = Column::Align;
  TextTable table({{"line", 6, Align::right, 2},
                   {"utc", 22, Align::left, 2},
                   {"body", 15},
                   {"Hs", 10, Align::right, 2},
                   {"Ho", 10, Align::right, 2},
                   {"Zn", 8, Align::right, 2},
                   {"intercept", 11, Align::right, 2},
                   {"residual", 10, Align::right, 2},
                   {"used"}});
  for (const SightResult& s : fix.sights) {
    table.add({std::to_string(s.line), format_utc(s.utc), s.body + (s.limb ? std::string(" ") + s.limb : ""),
               altitude_text(s.hs_deg), altitude_text(s.ho_deg), azimuth_text(s.zn_deg),
               fixed_text(std::fabs(s.intercept_nm), 1) + (s.intercept_nm >= 0 ? " T" : " A"),
               fix.has_fix ? fixed_text(tenths(s.residual_nm), 1) : std::string("-"),
               s.blunder               ? "no (blunder)"
               : s.older               ? "no (older)"
               : s.used && fix.has_fix ? "yes"
                                       : "no"});
  }
  std::string out = table.header() + "\n";
  for (const std::string& row : table.rows()) out += row + "\n";
  return out;
}

}  // namespace

const char* fix_name(const FixResult& fix) { return fix.running ? "R FIX" : "FIX"; }

std::string current_text(const Current& c) {
  char clock[8];
  const UtcTime t = whole_second(c.since_utc);
  std::snprintf(clock, sizeof clock, "%02d:%02d", t.hour, t.minute);
  return std::string("Current since the ") + clock + " fix: set " + azimuth_text(c.set_deg, 0) + ", drift " +
         fixed_text(c.drift_kn, 1) + " kn (" + fixed_text(c.distance_nm, 1) + " nm in " + span_text(c.hours * 3600.0) +
         ")";
}

std::vector<std::string> current_lines(const FixResult& fix) {
  if (fix.current) {
    return {current_text(*fix.current), "Current's standard errors: drift " + fixed_text(fix.current->sigma_kn, 1) +
                                            " kn, set " + fixed_text(fix.current->sigma_set_deg, 0) + "\xC2\xB0"};
  }
  if (!fix.current_note.empty()) return {"Current: " + fix.current_note};
  return {};
}

void write_working_report(std::ostream& out, const FixResult& fix, const SightWorkingOf& working_of) {
  for (const SightResult& s : fix.sights) {
    const std::optional<SightWorking> w = working_of(s.line);
    if (!w) continue;
    out << "\nWorking of line " << s.line << "\n";
    for (const std::string& line : working_lines(*w, fix.almanac + " almanac")) out << line << "\n";
  }
}

std::string text_report(const FixResult& fix) {
  std::string out;
  if (fix.has_fix) {
    out += fix_headline(fix, "'") + "  " + format_utc(fix.fix_utc) + "  " + position_text(fix.lat_n, fix.lon_w) + "\n";
    if (fix.plain_fix) {
      out += "PLAIN FIX  " + format_utc(fix.fix_utc) + "  " +
             position_text(fix.plain_fix->lat_n, fix.plain_fix->lon_w) + "\n";
    }
  } else {
    out += "NO FIX\n";
  }
  const FixSummary summary = fix_summary(fix);
  const auto line_of = [&out](const std::optional<std::string>& line) {
    if (line) out += *line + "\n";
  };
  line_of(summary.almanac);
  line_of(summary.run);
  if (fix.has_fix) {
    line_of(summary.ellipse);
    line_of(summary.scatter);
    for (const std::string& line :
         judging_lines(fix, "'", [](double lat_n, double lon_w) { return position_text(lat_n, lon_w); })) {
      out += line + "\n";
    }
    line_of(summary.from_dr);
    for (const std::string& line : current_lines(fix)) out += line + "\n";
    if (fix.second_intersection) {
      out += "Second intersection: " + position_text(fix.second_intersection->first, fix.second_intersection->second) +
             "\n";
    }
  }
  out += "Sights: " + selection_text(fix.selection) + "\n";
  out += "\n" + sights_table(fix);
  if (!fix.runs.empty()) {
    out += "\nRuns of shots, each one sight:\n";
    for (const std::string& r : fix.runs) out += "  " + r + "\n";
  }
  if (!fix.polaris.empty()) {
    out += "\nLatitude by Polaris:\n";
    for (const PolarisLine& p : fix.polaris) {
      out += "  line " + std::to_string(p.line) + ": " +
             (p.refusal.empty()
                  ? "by the tables " + latitude_text(p.lat_table) + ", exactly " + latitude_text(p.lat_exact) +
                        " (tables " + minutes_text(p.lat_table - p.lat_exact, true) + ")"
                  : p.refusal) +
             "\n";
    }
  }
  if (!fix.warnings.empty()) {
    out += "\nWarnings:\n";
    for (const std::string& w : fix.warnings) out += "  " + w + "\n";
  }
  return out;
}

namespace {

// One sight of the report's "sights".
json sight_json(const FixResult& fix, const SightResult& s, const SightWorkingOf& working_of) {
  json sight = {{"line", s.line},
                {"utc", format_utc(s.utc)},
                {"body", s.body},
                {"ho", json_rounded(s.ho_deg, 4)},
                {"zn", json_rounded(s.zn_deg, 1)},
                {"intercept_nm", json_rounded(s.intercept_nm, 1)},
                {"residual_nm", fix.has_fix ? json(json_rounded(s.residual_nm, 2)) : json(nullptr)},
                {"used", s.used && fix.has_fix}};
  if (!s.run_of.empty()) sight["run_of"] = s.run_of;
  if (s.below_horizon) sight["below_horizon"] = true;
  if (s.fits_searched) {
    sight["fits"] = json::array();
    for (const BodyFit& f : s.fits) {
      sight["fits"].push_back(
          {{"body", f.body}, {"residual_min", json_rounded(f.residual_min, 2)}, {"zn", json_rounded(f.zn_deg, 1)}});
    }
  }
  for (const BodyIdentified& i : fix.identified) {
    if (i.line == s.line) sight["identified"] = identified_json(i);
  }
  if (working_of) {
    if (const std::optional<SightWorking> w = working_of(s.line)) sight["working"] = working_json(*w);
  }
  return sight;
}

// What stands in the document for its "sights" until they are written in
// its place, one at a time: a string no value can print (a string's
// control characters print escaped, its line ends too, so no value of the
// document begins a line with this key).
constexpr const char* sights_marker = "\x01sights\x01";
constexpr std::string_view sights_line = "\n  \"sights\": \"\\u0001sights\\u0001\"";

// A figure of the fix as `to_json` writes it, or null when there is no fix
// or no such figure.
template <class T, class ToJson>
json of_fix(const FixResult& fix, const std::optional<T>& figure, ToJson to_json) {
  return fix.has_fix && figure ? json(to_json(*figure)) : json(nullptr);
}

json ellipse_json(const Ellipse& e) {
  return {{"major_nm", json_rounded(e.major_nm, 2)},
          {"minor_nm", json_rounded(e.minor_nm, 2)},
          {"major_deg", json_rounded(e.major_deg, 1)},
          {"basis", e.scatter ? "scatter" : "assumed"},
          {"k", json_rounded(e.k, 3)}};
}

json consistency_json(const Consistency& c) {
  return {{"chi2", json_rounded(c.chi2, 2)}, {"dof", c.dof}, {"sigma0", json_rounded(c.sigma0, 2)}, {"agree", c.agree}};
}

json current_json(const Current& c) {
  return {{"since_utc", format_utc(c.since_utc)},    {"set_deg", json_rounded(c.set_deg, 1)},
          {"drift_kn", json_rounded(c.drift_kn, 2)}, {"distance_nm", json_rounded(c.distance_nm, 2)},
          {"sigma_kn", json_rounded(c.sigma_kn, 2)}, {"sigma_set_deg", json_rounded(c.sigma_set_deg, 1)}};
}

json polaris_json(const PolarisLine& p) {
  if (!p.refusal.empty()) return {{"line", p.line}, {"refusal", p.refusal}};
  return {{"line", p.line},
          {"lat_table", json_rounded(p.lat_table, 6)},
          {"lat_exact", json_rounded(p.lat_exact, 6)},
          {"a0", json_rounded(p.a0_min, 2)},
          {"a1", json_rounded(p.a1_min, 2)},
          {"a2", json_rounded(p.a2_min, 2)}};
}

// The report's figures of the fix, its judging and the current, in the
// order the document gives them.
void add_fix_figures(json& j, const FixResult& fix) {
  j["fix"] = fix.has_fix ? position_json(fix.fix_utc, fix.lat_n, fix.lon_w) : json(nullptr);
  j["ellipse95"] = of_fix(fix, fix.ellipse95, ellipse_json);
  j["rms_nm"] = of_fix(fix, fix.rms_nm, [](double rms) { return json_rounded(rms, 2); });
  j["consistency"] = of_fix(fix, fix.consistency, consistency_json);
  j["cocked_hat_nm"] = of_fix(fix, fix.cocked_hat_nm, [](const auto& h) {
    return json{json_rounded(h[0], 2), json_rounded(h[1], 2), json_rounded(h[2], 2)};
  });
  j["common_error"] = of_fix(fix, fix.common_error, [&](const CommonError& e) {
    return json{{"min", json_rounded(e.min, 2)},
                {"sigma_min", json_rounded(e.sigma_min, 2)},
                {"significant", e.significant ? json(*e.significant) : json(nullptr)},
                {"fix", position_json(fix.fix_utc, e.lat_n, e.lon_w)}};
  });
  j["plain_fix"] =
      of_fix(fix, fix.plain_fix, [&](const auto& p) { return position_json(fix.fix_utc, p.lat_n, p.lon_w); });
  j["common_error_sensitivity"] = of_fix(fix, fix.common_error_sensitivity, [](const auto& c) {
    return json{{"nm_per_min", json_rounded(c.nm_per_min, 2)}, {"toward_deg", json_rounded(c.toward_deg, 1)}};
  });
  j["stands_out"] = fix.stands_out;
  j["ambiguous"] = fix.ambiguous;
  j["uncheckable"] = fix.uncheckable;
  j["trend"] = of_fix(fix, fix.trend, [](const auto& t) {
    return json{{"nm_per_h", json_rounded(t.nm_per_h, 2)}, {"significant", t.significant}};
  });
  j["from_dr"] = fix.has_fix ? json{{"course", json_rounded(fix.from_dr_course_deg, 1)},
                                    {"distance_nm", json_rounded(fix.from_dr_distance_nm, 2)}}
                             : json(nullptr);
  if (fix.has_fix && fix.current) j["current"] = current_json(*fix.current);
}

// The sights' array in place of the marker's line, each sight's lines four
// spaces in, as the array holds them.
void write_sights(std::ostream& out, const FixResult& fix, const SightWorkingOf& working_of) {
  if (fix.sights.empty()) {
    out << "[]";
    return;
  }
  out << "[";
  const char* before = "\n    ";
  for (const SightResult& s : fix.sights) {
    const std::string one = sight_json(fix, s, working_of).dump(2, ' ', false, json::error_handler_t::replace);
    out << before;
    before = ",\n    ";
    for (const char c : one) {
      out.put(c);
      if (c == '\n') out << "    ";
    }
  }
  out << "\n  ]";
}

}  // namespace

void write_json_report(std::ostream& out, const FixResult& fix, const SightWorkingOf& working_of) {
  json j;
  add_fix_figures(j, fix);
  j["almanac"] = fix.almanac;
  j["selection"] = {{"rule", fix.selection.rule},
                    {"left_out", fix.selection.left_out},
                    {"from_utc", fix.selection.from_utc ? json(format_utc(*fix.selection.from_utc)) : json(nullptr)}};
  // The sights are written as a stream, each from a small document of its
  // own in the layout the whole one would give them: the report holds no
  // document of every sight, nor their text.
  j["sights"] = sights_marker;
  if (!fix.identified.empty()) {
    j["identified"] = json::array();
    for (const BodyIdentified& i : fix.identified) {
      json one = identified_json(i);
      one["line"] = i.line;
      j["identified"].push_back(one);
    }
  }
  if (!fix.polaris.empty()) {
    j["polaris"] = json::array();
    for (const PolarisLine& p : fix.polaris) j["polaris"].push_back(polaris_json(p));
  }
  j["warnings"] = fix.warnings;
  const std::string text = json_output(j);
  const std::size_t at = text.find(sights_line);
  out << std::string_view(text).substr(0, at) << "\n  \"sights\": ";
  write_sights(out, fix, working_of);
  out << std::string_view(text).substr(at + sights_line.size());
}

std::string json_report(const FixResult& fix, const SightWorkingOf& working_of) {
  std::ostringstream out;
  write_json_report(out, fix, working_of);
  return out.str();
}

std::string run_summary(const ShotRunResult& run) {
  const LoggedSight& s = run.sight;
  std::string out = s.note + " (" + s.obs.body + (s.obs.limb ? std::string(" ") + s.obs.limb : "") +
                    "): one sight at " + format_utc(s.obs.utc) + ", sigma " + fixed_text(s.sigma_min, 1) +
                    "'; residuals";
  for (const ShotResidual& r : run.shots) {
    out += " " + std::to_string(r.line) + ": " + signed_text(r.residual_min, 1) + "'" + (r.used ? "" : " (left out)");
  }
  return out;
}

namespace {

std::string place_figures(const BodyPlace& p) {
  return "GHA " + gha_text(p.gha_deg) + "  Dec " + dec_text(p.dec_deg) + "  HP " + minutes_text(p.hp_deg) + "  SD " +
         minutes_text(p.sd_deg);
}

}  // namespace

std::string place_text(std::string_view body, const UtcTime& utc, const BodyPlace& p, std::string_view almanac) {
  return std::string(body) + "  " + format_utc(utc) + "  (" + std::string(almanac) + " almanac)\n" + place_figures(p) +
         "\n";
}

std::string place_line(std::string_view body, const UtcTime& utc, const BodyPlace& p) {
  return std::string(body) + "  " + format_utc(utc) + "  " + place_figures(p) + "\n";
}

std::string place_json(std::string_view body, const UtcTime& utc, const BodyPlace& p,
                       std::optional<double> phase_offset_min, bool one_line) {
  // Written as it goes, in the layout of the JSON library's dump() (one
  // line, or two blanks an indent): a batch of places costs no document.
  std::pair<const char*, std::string> members[] = {
      {"body", json_string(body)},
      {"utc", json_string(format_utc(utc))},
      {"gha", json_number(json_rounded(p.gha_deg, 6))},
      {"dec", json_number(json_rounded(p.dec_deg, 6))},
      {"hp", json_number(json_rounded(p.hp_deg, 6))},
      {"sd", json_number(json_rounded(p.sd_deg, 6))},
      {"phase_offset_min", phase_offset_min ? json_number(json_rounded(*phase_offset_min, 4)) : std::string()},
      {"schema", std::to_string(json_schema)}};
  std::string out = "{";
  bool first = true;
  for (const auto& [name, value] : members) {
    if (value.empty()) continue;
    out += first ? "" : ",";
    out += one_line ? "" : "\n  ";
    out += std::string("\"") + name + (one_line ? "\":" : "\": ") + value;
    first = false;
  }
  return out + (one_line ? "}\n" : "\n}\n");
}

}  // namespace orbfix
