#include "fix/command/place_command.hpp"

#include <optional>
#include <string>

#include "common/sight_log.hpp"
#include "common/utf8_text.hpp"
#include "fix/almanac/almanac_factory.hpp"
#include "fix/command/checked_input.hpp"
#include "fix/command/report.hpp"
#include "fix/text/value_readers.hpp"

namespace orbfix {

namespace {

struct Asked {
  std::string body;
  UtcTime utc;
};

// One place, or the reason it is refused. `batch`: one line (one compact
// JSON object) for the place, as a script reads a stream of them.
std::optional<std::string> print_place(const Almanac& almanac, const Command& c, const Asked& a, bool batch,
                                       std::ostream& out) {
  const auto body = almanac.canonical_body(a.body);
  if (!body) return "body \"" + orb::shown_text(a.body, 40) + "\" is not in the catalogue";
  if (const auto why = almanac.refusal(*body, a.utc, c.dut1_s)) return *why;
  const BodyPlace p = c.disc ? almanac.disc_place(*body, a.utc, c.dut1_s) : almanac.place(*body, a.utc, c.dut1_s);
  std::optional<double> offset;
  if (*body == "VENUS" || *body == "MARS") offset = almanac.phase_offset_min(*body, a.utc, c.dut1_s);
  if (c.json) {
    out << place_json(*body, a.utc, p, offset, batch);
  } else {
    out << (batch ? place_line(*body, a.utc, p) : place_text(*body, a.utc, p, almanac.name()));
  }
  return std::nullopt;
}

// A "BODY UTC" line: the time is its last word, the body what comes before.
std::optional<Asked> asked_line(const std::string& line) {
  const std::size_t end = line.find_last_not_of(" \t\r");
  const std::size_t blank = line.find_last_of(" \t", end);
  if (end == std::string::npos || blank == std::string::npos) return std::nullopt;
  const auto t = parse_utc(line.substr(blank + 1, end - blank));
  const std::size_t body_end = line.find_last_not_of(" \t", blank);
  if (!t || body_end == std::string::npos) return std::nullopt;
  return Asked{line.substr(0, body_end + 1), *t};
}

// A text quoted back: at most 40 characters, control bytes escaped.
std::string quoted(std::string_view text) { return "\"" + orb::shown_text(text, 40) + "\""; }

enum class LineRead { line, too_long, end };

// The next line of `in` (its end LF, CR LF or a lone CR) into `line`, at
// most `limit` bytes: a longer line is not read on, so the input is held
// in memory a line at a time, whatever it holds.
LineRead next_line(std::istream& in, std::string& line, std::size_t limit) {
  line.clear();
  bool any = false;
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    any = true;
    if (c == '\n') return LineRead::line;
    if (c == '\r') {
      if (in.peek() == '\n') in.get();
      return LineRead::line;
    }
    if (line.size() == limit) return LineRead::too_long;
    line.push_back(static_cast<char>(c));
  }
  return any ? LineRead::line : LineRead::end;
}

}  // namespace

int run_place_command(const Command& c, std::istream& in, std::ostream& out, std::ostream& err) {
  const auto almanac = make_almanac(c.almanac.empty() ? default_almanac_name() : c.almanac);
  const auto refused = [&](const std::string& why) {
    err << "ORBFIX: " << why << "\n";
    return 2;
  };
  if (!c.place_stdin) {
    const bool batch = c.bodies.size() > 1 || c.place_utcs.size() > 1;
    for (const UtcTime& t : c.place_utcs) {
      for (const std::string& body : c.bodies) {
        if (const auto why = print_place(*almanac, c, Asked{body, t}, batch, out)) return refused(*why);
      }
    }
    return 0;
  }
  int number = 0;
  std::string line;
  for (LineRead read; (read = next_line(in, line, orb::sight_log_line_limit)) != LineRead::end;) {
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (read == LineRead::too_long) {
      return refused(where + "longer than " + std::to_string(orb::sight_log_line_limit) + " bytes: " + quoted(line));
    }
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const auto asked = asked_line(line);
    if (!asked) return refused(where + quoted(line) + " is not a body and " + time_rule);
    if (const auto why = print_place(*almanac, c, *asked, true, out)) return refused(where + *why);
    // The answers to the lines already read go out together, before the
    // input is read on (a script that writes a line and waits for its
    // answer gets it): one write a block of input, not one a line.
    if (in.rdbuf()->in_avail() <= 0) out.flush();
  }
  if (const auto why = input_failure(in)) return refused("standard input could not be read: " + *why);
  return 0;
}

}  // namespace orbfix
