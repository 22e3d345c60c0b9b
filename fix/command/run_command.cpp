#include "fix/command/run_command.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/suite_version.hpp"
#include "fix/almanac/almanac_factory.hpp"
#include "fix/almanac/catalogue_bodies.hpp"
#include "fix/command/command_line.hpp"
#include "fix/command/compass_command.hpp"
#include "fix/command/gpx.hpp"
#include "fix/command/history_command.hpp"
#include "fix/command/lunar_command.hpp"
#include "fix/command/nmea.hpp"
#include "fix/command/noon_command.hpp"
#include "fix/command/page_and_plan_command.hpp"
#include "fix/command/pages_command.hpp"
#include "fix/command/place_command.hpp"
#include "fix/command/polaris_command.hpp"
#include "fix/command/report.hpp"
#include "fix/model/current_from_log.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/model/polaris_latitude.hpp"
#include "fix/model/shot_run.hpp"
#include "fix/model/sight_doubts.hpp"
#include "fix/model/unknown_body.hpp"
#include "fix/sheet/sheet_file.hpp"

namespace orbfix {

std::vector<LoggedSight> select_sights(const SightLog& log, const Command& command,
                                       std::vector<std::string>& warnings) {
  std::vector<LoggedSight> out;
  if (!command.sights.empty()) {
    for (const LoggedSight& s : log.sights) {
      for (const LineRange& r : command.sights) {
        if (s.line >= r.first && s.line <= r.last) {
          out.push_back(s);
          break;
        }
      }
    }
    for (const LineRange& r : command.sights) {
      if (r.first == r.last) {
        bool found = false;
        for (const LoggedSight& s : out) found = found || s.line == r.first;
        if (!found) warnings.push_back("--sights: line " + std::to_string(r.first) + " holds no usable sight");
      }
    }
    return out;
  }
  const std::size_t n = log.sights.size();
  const std::size_t first =
      command.last && static_cast<std::size_t>(*command.last) < n ? n - static_cast<std::size_t>(*command.last) : 0;
  out.assign(log.sights.begin() + static_cast<std::ptrdiff_t>(first), log.sights.end());
  return out;
}

// The rule of the selection: the latest round of sights unless the command
// chose otherwise.
std::string selection_rule(const Command& command) {
  if (!command.sights.empty()) return "sights";
  if (command.last) return "last";
  return command.all ? "all" : "latest";
}

namespace {

int run_parsed(const Command& c, std::ostream& out, std::ostream& err, std::istream& in);

}  // namespace

int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::istream& in,
                TextCharset charset) {
  const ParsedCommand parsed = parse_command_line(args);
  if (!parsed.command) {
    err << "ORBFIX: " << parsed.error << "\n" << usage_hint << "\n";
    return 2;
  }
  const Command& c = *parsed.command;
  // Text, not JSON, sentences or a file, is what a locale's charset governs.
  const bool text =
      !c.json && !c.nmea && !to_standard_output(c.svg) && !to_standard_output(c.pdf) && !to_standard_output(c.gpx);
  if (charset == TextCharset::utf8 || !text) return run_parsed(c, out, err, in);
  int status = 0;
  {
    AsciiAngles ascii(out.rdbuf());
    std::ostream ascii_out(&ascii);
    status = run_parsed(c, ascii_out, err, in);
    ascii_out.flush();
  }
  return out ? status : 2;
}

namespace {

// The unknown bodies among the log's: those --sights names, or those within
// an hour of the latest known sight (any with --all).
std::vector<LoggedSight> chosen_unknown(const std::vector<LoggedSight>& unknown, const Command& c,
                                        const std::optional<UtcTime>& latest_known) {
  std::vector<LoggedSight> chosen;
  for (const LoggedSight& u : unknown) {
    const bool in_list = c.sights.empty()
                             ? c.all || !latest_known || std::fabs(seconds_between(*latest_known, u.obs.utc)) <= 3600
                             : std::any_of(c.sights.begin(), c.sights.end(),
                                           [&](const LineRange& r) { return u.line >= r.first && u.line <= r.last; });
    if (in_list) chosen.push_back(u);
  }
  return chosen;
}

void say_no_usable_sight(const std::string& log, const std::vector<std::string>& problems, std::ostream& err) {
  err << "ORBFIX: " << log << ": no usable sight";
  if (!problems.empty()) err << " (" << problems.size() << " lines left out; first: " << problems.front() << ")";
  err << "\n";
}

// The report's warnings in the order it prints them: the log's problems, the
// bodies identified, the selection's, the logged sights' doubts, the runs',
// then the fix's own.
void gather_warnings(FixResult& fix, const std::vector<std::string>& problems,
                     const std::vector<Identification>& identifications,
                     const std::vector<std::string>& selection_warnings, const std::vector<std::string>& doubts,
                     const std::vector<ShotRunResult>& runs, const std::string& log) {
  std::vector<std::string> warnings = problems;
  for (const Identification& i : identifications) {
    warnings.push_back(log + " " + i.text);
    fix.identified.push_back(i);
  }
  warnings.insert(warnings.end(), selection_warnings.begin(), selection_warnings.end());
  warnings.insert(warnings.end(), doubts.begin(), doubts.end());
  for (const ShotRunResult& r : runs) {
    warnings.insert(warnings.end(), r.warnings.begin(), r.warnings.end());
    fix.runs.push_back(run_summary(r));
  }
  warnings.insert(warnings.end(), fix.warnings.begin(), fix.warnings.end());
  fix.warnings = std::move(warnings);
}

// The sheet's files, then the chart's: each written whole or to standard
// output ("-" or /dev/stdout) in place of the report; 2 when one could not be.
int write_sheets_and_gpx(const Command& c, const FixResult& fix, std::ostream& out, std::ostream& err) {
  int status = 0;
  for (const auto& [path, pdf] : {std::pair{c.svg, false}, std::pair{c.pdf, true}}) {
    std::string why;
    if (!path) continue;
    if (to_standard_output(path)) {
      if (const auto bytes = sheet_bytes(fix, pdf, why)) {
        out << *bytes;
        continue;
      }
    } else if (write_sheet_file(fix, *path, pdf, c.log, why)) {
      continue;
    }
    err << "ORBFIX: " << *path << ": the sheet could not be written: " << why << "\n";
    status = 2;
  }
  if (to_standard_output(c.gpx)) {
    out << gpx_document(fix);
  } else if (std::string why; c.gpx && !write_gpx(*c.gpx, fix, c.log, why)) {
    err << "ORBFIX: " << *c.gpx << ": the GPX file could not be written: " << why << "\n";
    status = 2;
  }
  return status;
}

// The fix's NMEA sentences, printed (--nmea) or sent once (--nmea-udp);
// `repeated` gets those --every sends again. 2 when none could go.
int send_nmea(const Command& c, const FixResult& fix, std::ostream& out, std::ostream& err, std::string& repeated) {
  const std::string sentences = nmea_fix_sentences(fix);
  if (sentences.empty()) {
    err << "ORBFIX: no fix, so no NMEA sentence\n";
    return 2;
  }
  if (c.nmea) {
    out << sentences;
  } else if (const auto why = send_udp_datagram(*c.nmea_udp, sentences)) {
    err << "ORBFIX: --nmea-udp: " << *why << "\n";
    return 2;
  } else if (c.every_s) {
    repeated = sentences;
  }
  return 0;
}

// Each Polaris sight's latitude, by the tables and exactly, from its DR.
void add_polaris_latitudes(FixResult& fix, const std::vector<LoggedSight>& sights, const Almanac& almanac) {
  for (const LoggedSight& s : sights) {
    if (s.obs.body != "POLARIS") continue;
    try {
      const PolarisLatitude p = polaris_latitude(almanac, s.obs, s.lat_n, s.lon_w);
      fix.polaris.push_back(
          {s.line, p.table.lat_n, p.lat_exact, p.table.a0_min, p.table.a1_min, p.table.a2_min, p.refusal});
    } catch (const AlmanacRefusal& e) {
      fix.polaris.push_back({s.line, 0, 0, 0, 0, 0, e.what()});
    }
  }
}

// The report, text or JSON, each sight's working made as the report writes
// it (never all held).
void write_report(const Command& c, const FixResult& fix, const std::vector<LoggedSight>& sights,
                  const Almanac& almanac, std::ostream& out) {
  std::vector<std::size_t> by_line(sights.size());
  std::iota(by_line.begin(), by_line.end(), std::size_t{0});
  std::sort(by_line.begin(), by_line.end(),
            [&](std::size_t a, std::size_t b) { return sights[a].line < sights[b].line; });
  const SightWorkingOf working_of = [&](int line) -> std::optional<SightWorking> {
    const auto found = std::lower_bound(by_line.begin(), by_line.end(), line,
                                        [&](std::size_t i, int l) { return sights[i].line < l; });
    if (found == by_line.end() || sights[*found].line != line) return std::nullopt;
    const LoggedSight& s = sights[*found];
    return sight_working(s.obs, s.lat_n, s.lon_w, almanac);
  };
  if (c.json) {
    write_json_report(out, fix, working_of);
  } else {
    out << text_report(fix);
    if (c.working) write_working_report(out, fix, working_of);
  }
}

int run_report(const Command& c, std::ostream& out, std::ostream& err) {
  const auto almanac = make_almanac(c.almanac.empty() ? default_almanac_name() : c.almanac);
  SightLogRead read = read_sight_log(c.log, *almanac);
  if (!read.log) {
    err << "ORBFIX: " << read.error << "\n";
    return 2;
  }
  // The command's defaults go to every line of the log: the current below
  // is found from the whole log with them too.
  give_line_defaults(read.log->sights, c.dut1_s, c.personal_error_min);
  const int logged = static_cast<int>(read.log->sights.size());
  std::vector<std::string> selection_warnings;
  // When the command chooses the whole log and no logged run or --runs
  // changes it, the sights chosen are the log's own, taken over, not
  // copied: a long log is held once.
  const bool whole_log = c.sights.empty() && (!c.last || static_cast<std::size_t>(*c.last) >= read.log->sights.size());
  const bool shared = whole_log && !c.runs && !has_logged_runs(read.log->sights);
  std::vector<LoggedSight> sights =
      shared ? std::move(read.log->sights) : select_sights(*read.log, c, selection_warnings);
  const std::vector<LoggedSight>& log_sights = shared ? sights : read.log->sights;
  std::vector<LoggedSight> unknown = chosen_unknown(read.log->unknown, c, latest_time(sights));
  give_line_defaults(unknown, c.dut1_s, c.personal_error_min);
  if (sights.empty() && unknown.empty()) {
    say_no_usable_sight(c.log, read.log->problems, err);
    return 2;
  }
  std::optional<UtcTime> at = c.at;
  if (!c.at_clock.empty()) at = parse_utc_near(c.at_clock, latest_time(sights));
  if (at) {
    if (const auto why = fix_time_refusal(*at, sights, *almanac)) {
      err << "ORBFIX: --at: " << *why << "\n";
      return 2;
    }
  }
  const int not_chosen = logged - static_cast<int>(sights.size());
  std::vector<Identification> identifications;
  std::vector<ShotRunResult> runs;
  FixResult fix;
  try {
    if (!shared) sights = with_logged_runs(sights, c.runs, selection_warnings);
    if (c.runs) sights = sights_with_runs(sights, *almanac, ShipRun{c.course_deg, c.speed_kn}, runs);
    identifications = identify_unknown(
        *almanac, unknown, sights,
        FixOptions{
            c.course_deg, c.speed_kn, {}, selection_rule(c), not_chosen, {}, c.course_sigma_deg, c.speed_sigma_pct});
    if (sights.empty()) {
      err << "ORBFIX: " << c.log << ": no usable sight";
      for (const Identification& i : identifications) err << "; " << i.text;
      err << "\n";
      return 2;
    }
    fix = compute_fix(
        sights, *almanac,
        FixOptions{
            c.course_deg, c.speed_kn, at, selection_rule(c), not_chosen, {}, c.course_sigma_deg, c.speed_sigma_pct});
  } catch (const AlmanacRefusal& e) {
    err << "ORBFIX: " << e.what() << "\n";
    return 2;
  }
  gather_warnings(fix, read.log->problems, identifications, selection_warnings,
                  logged_sight_doubts(sights, *almanac, catalogue_bodies(), c.log), runs, c.log);
  // The current since the log's previous fix: from every line of the log,
  // whichever the report chose.
  add_current(fix, log_sights, *almanac, FixOptions{c.course_deg, c.speed_kn, {}, "latest", 0, {}},
              c.heading_deg ? std::optional(WaterRun{*c.heading_deg, *c.log_speed_kn}) : std::nullopt);
  // The files are written whether or not the report can be, the status
  // saying so.
  int status = write_sheets_and_gpx(c, fix, out, err);
  std::string repeated;  // the sentences --every sends again
  if (c.nmea || c.nmea_udp) {
    status = std::max(status, send_nmea(c, fix, out, err, repeated));
    if (c.nmea) return status;
  }
  if (to_standard_output(c.svg) || to_standard_output(c.pdf) || to_standard_output(c.gpx)) return status;
  add_polaris_latitudes(fix, sights, *almanac);
  write_report(c, fix, sights, *almanac, out);
  if (!repeated.empty()) {
    // The report first, then the datagrams until the navigator stops them.
    out.flush();
    if (const auto why = send_udp_every(*c.nmea_udp, repeated, *c.every_s)) {
      err << "ORBFIX: --nmea-udp: " << *why << "\n";
      return 2;
    }
  }
  return status;
}

int run_parsed(const Command& c, std::ostream& out, std::ostream& err, std::istream& in) {
  switch (c.kind) {
    case Command::Kind::interactive:
      // On a terminal main runs the program on the screen instead.
      err << "ORBFIX: no command given, and no terminal for the program on the screen\n" << usage_hint << "\n";
      return 2;
    case Command::Kind::help:
      out << "ORBFIX: the position from several sights of the sight log.\n" << usage_text << help_text;
      return 0;
    case Command::Kind::version: out << "ORBFIX (orbsuite) " << orb::suite_version() << "\n"; return 0;
    case Command::Kind::page: return run_page(c, out, err);
    case Command::Kind::noon: return run_noon(c, out, err);
    case Command::Kind::compass: return run_compass(c, out, err);
    case Command::Kind::amplitude: return run_amplitude(c, out, err);
    case Command::Kind::pages: return run_pages(c, out, err);
    case Command::Kind::plan: return run_plan(c, out, err);
    case Command::Kind::history: return run_history(c, out, err);
    case Command::Kind::polaris: return run_polaris(c, out, err);
    case Command::Kind::lunar: return run_lunar(c, out, err);
    case Command::Kind::place: return run_place_command(c, in, out, err);
    case Command::Kind::report: return run_report(c, out, err);
  }
  return 2;
}

}  // namespace

}  // namespace orbfix
