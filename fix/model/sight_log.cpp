#include "fix/model/sight_log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <tuple>

#include "common/angles.hpp"
#include "common/notation.hpp"
#include "common/utf8_text.hpp"
#include "fix/model/watch_time.hpp"
#include "fix/text/angle_reader.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

namespace {

std::string_view trim(std::string_view t) { return orb::log_field_trimmed(t); }

// A finite decimal number and nothing else, blanks around it allowed.
std::optional<double> number(std::string_view t) { return decimal_number(trim(t)); }

// Quoted for a message, at most 40 characters, control characters and
// bytes outside UTF-8 shown as '?'.
std::string shown(std::string_view t) { return "\"" + orb::shown_text(t, 40) + "\""; }

using Column = orb::LogColumn;
constexpr std::string_view column_name(Column c) { return orb::log_column_name(c); }

// Text without control characters (tab and line ends allowed) in UTF-8.
bool readable_text(std::string_view t) {
  for (char ch : t) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f) return false;
  }
  return orb::valid_utf8(t);
}

// The checks of one line; an empty text when it is usable.
struct LineReader {
  using enum orb::LogColumn;
  const std::array<int, orb::log_column_count>& index;
  const Almanac& almanac;
  const std::vector<std::string>& f;

  [[nodiscard]] std::string_view field(Column c) const {
    const int i = index[static_cast<std::size_t>(c)];
    return i < 0 || static_cast<std::size_t>(i) >= f.size() ? std::string_view{} : trim(f[static_cast<std::size_t>(i)]);
  }

  // An optional number within `limit`; an error text when present but bad.
  std::string optional_number(Column c, const ObservationLimit& limit, double& out, const char* unit) const {
    const std::string_view t = field(c);
    if (t.empty()) return {};
    const auto v = number(t);
    if (!v || !limit.holds(*v)) {
      return std::string(column_name(c)) + " " + shown(t) + " is not a number from " + limit_range(limit) + unit;
    }
    out = *v;
    return {};
  }

  // The steps of a line, each an error text or empty, taken in this order:
  // the first refusal is the one named.
  std::string read(LoggedSight& s, const std::optional<std::pair<double, double>>& previous_dr) const {
    for (Column c : orb::log_read_columns) {
      if (field(c).empty()) return "no " + std::string(column_name(c));
    }
    using Step = std::string (LineReader::*)(LoggedSight&) const;
    for (Step step : {&LineReader::read_time, &LineReader::read_body, &LineReader::read_limb,
                      &LineReader::read_eye_and_horizon, &LineReader::read_hs}) {
      if (std::string e = (this->*step)(s); !e.empty()) return e;
    }
    if (std::string e = read_position(s, previous_dr); !e.empty()) return e;
    for (Step step : {&LineReader::read_numbers, &LineReader::read_bearing, &LineReader::read_time_kept_and_note}) {
      if (std::string e = (this->*step)(s); !e.empty()) return e;
    }
    return {};
  }

 private:
  std::string read_time(LoggedSight& s) const {
    const auto when = parse_utc(field(utc));
    if (when) {
      s.obs.utc = *when;
      return {};
    }
    if (const auto why = leap_second_refusal(field(utc))) return "time " + shown(field(utc)) + ": " + *why;
    return "time " + shown(field(utc)) + " is not a time (YYYY-MM-DDTHH:MM:SSZ)";
  }

  [[nodiscard]] bool body_unknown() const { return field(body) == "?"; }

  std::string read_body(LoggedSight& s) const {
    const auto name = body_unknown() ? std::optional<std::string>("?") : almanac.canonical_body(field(body));
    if (!name) return "body " + shown(field(body)) + " is not in the catalogue";
    s.obs.body = *name;
    return {};
  }

  // The Sun and the Moon are taken by a limb; other bodies have none.
  std::string read_limb(LoggedSight& s) const {
    if (s.obs.body != "SUN" && s.obs.body != "MOON") return {};
    const std::string_view l = field(limb);
    if (l != "L" && l != "l" && l != "U" && l != "u") {
      return l.empty() ? "no limb (L or U) for the " + s.obs.body : "limb " + shown(l) + " is not L or U";
    }
    s.obs.limb = l == "L" || l == "l" ? 'L' : 'U';
    return {};
  }

  std::string read_eye_and_horizon(LoggedSight& s) const {
    std::string e = optional_number(eye_ft, eye_limit, s.obs.eye_ft, " feet");
    if (!e.empty()) return e;
    const auto horizon_read = horizon_named(field(horizon));
    if (!horizon_read) return "horizon " + shown(field(horizon)) + " is not " + std::string(horizon_forms);
    s.obs.horizon = *horizon_read;
    return {};
  }

  std::string read_hs(LoggedSight& s) const {
    const auto alt = parse_altitude(field(hs));
    if (!alt) return "hs " + shown(field(hs)) + " is not an altitude (" + accepted_forms(AngleKind::altitude) + ")";
    if (s.obs.horizon == Horizon::artificial) {
      if (const auto why = horizon_reading_refusal(s.obs.horizon, *alt)) return "hs " + shown(field(hs)) + ": " + *why;
    } else if (*alt < 0.0 || *alt > 90.0) {
      return "hs " + shown(field(hs)) + " is outside 0 to 90 degrees";
    }
    s.obs.hs_deg = *alt;
    return {};
  }

  // The DR position of the line, or the one an earlier line gave.
  std::string read_position(LoggedSight& s, const std::optional<std::pair<double, double>>& previous_dr) const {
    const bool has_lat = !field(lat_n).empty(), has_lon = !field(lon_w).empty();
    if (has_lat != has_lon) return has_lat ? "lat_n without lon_w" : "lon_w without lat_n";
    if (has_lat) {
      std::string e = optional_number(lat_n, {-90, 90}, s.lat_n, " degrees");
      if (e.empty()) e = optional_number(lon_w, {-360, 360}, s.lon_w, " degrees");
      if (!e.empty()) return e;
      s.lon_w = orb::to_180(s.lon_w);
      return {};
    }
    if (!previous_dr) return "no DR position (lat_n, lon_w) here or on an earlier line";
    s.lat_n = previous_dr->first;
    s.lon_w = previous_dr->second;
    return {};
  }

  std::string read_numbers(LoggedSight& s) const {
    for (const auto& [c, limit, out, unit] :
         {std::tuple{ie_min, index_error_limit, &s.obs.ie_min, " minutes"},
          std::tuple{temp_c, temperature_limit, &s.obs.temp_c, " C"},
          std::tuple{pressure_hpa, pressure_limit, &s.obs.pressure_hpa, " hPa"},
          std::tuple{dut1_s, dut1_limit, &s.obs.dut1_s, " seconds"},
          std::tuple{sigma_min, sigma_limit, &s.sigma_min, " minutes"},
          std::tuple{personal_error_min, personal_error_limit, &s.obs.personal_error_min, " minutes"}}) {
      std::string e = optional_number(c, limit, *out, unit);
      if (!e.empty()) return e;
    }
    s.dut1_given = !field(dut1_s).empty();
    s.personal_error_given = !field(personal_error_min).empty();
    if (s.obs.horizon == Horizon::bubble && field(sigma_min).empty()) s.sigma_min = bubble_sigma_min;
    return {};
  }

  std::string read_bearing(LoggedSight& s) const {
    if (field(bearing_deg).empty()) return {};
    double b = 0;
    std::string e = optional_number(bearing_deg, {0, 360}, b, " degrees");
    if (!e.empty()) return e;
    s.bearing_deg = b;
    const std::string_view t = field(bearing_true);
    if (t != "" && t != "Y" && t != "y" && t != "N" && t != "n") return "bearing_true " + shown(t) + " is not Y or N";
    s.bearing_true = t == "Y" || t == "y";
    return {};
  }

  std::string read_time_kept_and_note(LoggedSight& s) const {
    s.time_typed = std::string(field(time_typed));
    s.time_kept = std::string(field(time_kept));
    if (const TimeKeptReading k = read_time_kept(s.time_kept); !k.keeping) return "time_kept: " + k.refusal;
    if (const auto why = body_unknown() ? almanac.time_refusal(s.obs.utc, s.obs.dut1_s)
                                        : almanac.refusal(s.obs.body, s.obs.utc, s.obs.dut1_s)) {
      return *why;
    }
    s.note = std::string(field(note));
    return {};
  }
};

}  // namespace

std::optional<double> parse_altitude(std::string_view text) {
  const AngleReading r = read_angle(trim(text), AngleKind::arc);
  if (!r.degrees) return std::nullopt;
  // "dd:mm:ss" is the sight program's own form: summed as it sums it, in
  // single precision, so its logged sight reads back to its own value.
  if (r.count == 3 && std::count(text.begin(), text.end(), ':') == 2) {
    const double v = orb::dms_to_degrees(static_cast<float>(r.parts[0]), static_cast<float>(r.parts[1]),
                                         static_cast<float>(r.parts[2]));
    return r.negative ? -v : v;
  }
  return r.degrees;
}

std::optional<UtcTime> latest_time(const std::vector<LoggedSight>& sights) {
  std::optional<UtcTime> latest;
  for (const LoggedSight& s : sights) {
    if (!latest || seconds_between(*latest, s.obs.utc) > 0) latest = s.obs.utc;
  }
  return latest;
}

std::vector<std::size_t> in_time_order(const std::vector<LoggedSight>& sights) {
  std::vector<std::size_t> order(sights.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return seconds_between(sights[b].obs.utc, sights[a].obs.utc) < 0;
  });
  return order;
}

namespace {

std::size_t lines_of_at_least(std::string_view text, std::size_t bytes) {
  std::size_t count = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    if (end >= bytes) ++count;
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return count;
}

}  // namespace

namespace {

// Why the first line read is not the header of a sight log; empty when it
// is one naming every column a sight needs. `header` is what it read.
std::string header_refusal(const orb::CsvRecord& record, std::optional<orb::LogHeader>& header,
                           const std::string& where) {
  if (record.status != orb::CsvRecord::Status::ok || !readable_text(record.raw)) {
    return where + " line " + std::to_string(record.line) + ": not a header line of a sight log";
  }
  header = orb::log_header(record.fields);
  if (!header->error.empty()) return where + ": " + header->error;
  for (Column c : orb::log_read_columns) {
    if (!header->has(c)) return where + ": " + orb::log_missing_column(c);
  }
  return {};
}

// Why a line after the header cannot hold a sight, before its fields are
// read; empty when it can.
std::string record_refusal(const orb::CsvRecord& record, std::size_t header_fields) {
  switch (record.status) {
    case orb::CsvRecord::Status::ok: break;
    case orb::CsvRecord::Status::unclosed_quote: return "a quoted field is not closed";
    case orb::CsvRecord::Status::too_long: return "longer than " + std::to_string(sight_log_line_limit) + " bytes";
    case orb::CsvRecord::Status::text_after_quote: return "text after a closing quote";
  }
  if (!readable_text(record.raw)) return "not text (control or invalid UTF-8 bytes)";
  if (record.fields.size() != header_fields) {
    const std::size_t n = record.fields.size();
    return std::to_string(n) + (n == 1 ? " field" : " fields") + ", the header has " + std::to_string(header_fields);
  }
  return {};
}

// The problems of a log's lines: past sight_log_named_problems the lines
// left out are counted, and named together in one last line.
struct LineProblems {
  const std::string& where;
  std::vector<std::string>& named;
  int more = 0, first_more = 0, last_more = 0;

  void add(int line, const std::string& what) {
    if (named.size() < sight_log_named_problems) {
      named.push_back(where + " line " + std::to_string(line) + ": " + what);
      return;
    }
    if (more++ == 0) first_more = line;
    last_more = line;
  }

  void name_those_left_out() const {
    if (more > 0) {
      named.push_back(where + ": " + std::to_string(more) + " more lines left out, lines " +
                      std::to_string(first_more) + " to " + std::to_string(last_more));
    }
  }
};

}  // namespace

SightLogRead parse_sight_log(std::string_view text, std::string_view name, const Almanac& almanac) {
  SightLogRead out;
  const std::string where = std::string(name);
  if (text.starts_with(orb::utf8_byte_order_mark)) text.remove_prefix(orb::utf8_byte_order_mark.size());
  orb::CsvReader reader(text, sight_log_line_limit);
  orb::CsvRecord record;
  std::optional<orb::LogHeader> header;
  SightLog log;
  std::optional<std::pair<double, double>> previous_dr;
  // Room made once for a sight a line long enough to hold one (a time and
  // a body alone take 20 bytes): a long log's sights are not left in a
  // vector grown to twice their number, and a file of short junk lines
  // reserves no more than a file of sights of its size would use.
  log.sights.reserve(lines_of_at_least(text, 20));
  LineProblems problems{where, log.problems};
  while (reader.next(record)) {
    if (orb::log_record_passed_over(record)) continue;
    if (!header) {
      out.error = header_refusal(record, header, where);
      if (!out.error.empty()) return out;
      continue;
    }
    if (const std::string why = record_refusal(record, header->fields); !why.empty()) {
      problems.add(record.line, why);
      continue;
    }
    LoggedSight s;
    s.line = record.line;
    if (const std::string why = LineReader{header->index, almanac, record.fields}.read(s, previous_dr); !why.empty()) {
      problems.add(record.line, why);
      continue;
    }
    previous_dr = std::pair{s.lat_n, s.lon_w};
    (s.obs.body == "?" ? log.unknown : log.sights).push_back(std::move(s));
  }
  if (!header) {
    out.error = where + ": empty, no header line";
    return out;
  }
  // A last line without a line end is used (editors save so), but it is
  // also what an append cut short leaves: named, to be checked.
  const bool ended = text.empty() || text.back() == '\n' || text.back() == '\r';
  if (!ended && !log.sights.empty() && log.sights.back().line == record.line) {
    log.problems.push_back(where + " line " + std::to_string(record.line) + " has no line end: check it");
  }
  problems.name_those_left_out();
  out.log = std::move(log);
  return out;
}

SightLogRead read_sight_log(const std::string& path, const Almanac& almanac) {
  SightLogRead out;
  // "-" and /dev/stdin: standard input as it is (a pipe, a file), read
  // from its descriptor, bounded as a file is.
  const bool standard_input = path == "-" || path == "/dev/stdin";
  const std::string name = standard_input ? "standard input" : std::filesystem::path(path).filename().string();
  const int fd = standard_input ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    out.error = path + ": cannot be read (" + std::strerror(errno) + ")";
    return out;
  }
  const auto done = [&] {
    if (!standard_input) ::close(fd);
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0 || (!S_ISREG(st.st_mode) && !standard_input)) {
    done();
    out.error = path + ": not a regular file";
    return out;
  }
  // Room for the file as it stands and one byte more, grown while the file
  // grows, never beyond the limit and one byte.
  const std::size_t cap = sight_log_size_limit + 1;
  const auto size = static_cast<std::size_t>(st.st_size);
  std::string text(size < cap ? size + 1 : cap, '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == text.size()) {
      if (text.size() >= cap) break;
      text.resize(std::min(cap, text.size() * 2));
    }
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  done();
  if (got > sight_log_size_limit) {
    out.error = path + ": larger than " + orb::sight_log_size_limit_text() + ", not read";
    return out;
  }
  text.resize(got);
  return parse_sight_log(text, name, almanac);
}

void give_line_defaults(std::vector<LoggedSight>& sights, double dut1_s, std::optional<double> personal_error_min) {
  for (LoggedSight& s : sights) {
    if (!s.dut1_given) s.obs.dut1_s = dut1_s;
    if (!s.personal_error_given && personal_error_min) s.obs.personal_error_min = *personal_error_min;
  }
}

}  // namespace orbfix
