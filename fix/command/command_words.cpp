// The words each ORBFIX command takes after its option: the bodies and
// times of --place, the date of --page, --noon and --pages, the moment of
// --plan, --compass and --amplitude; and what each cannot do without.
#include <string>
#include <vector>

#include "fix/command/command_input.hpp"
#include "fix/command/command_parts.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/text/value_readers.hpp"

namespace orbfix {

UtcTime sight_time(const std::string& option, const std::string& text) {
  const auto t = parse_utc(text);
  if (!t) {
    if (const auto why = leap_second_refusal(text)) throw InputError{option + ": \"" + text + "\": " + *why};
    throw InputError{option + ": \"" + text + "\" is not " + time_rule};
  }
  return *t;
}

UtcTime page_date(const std::string& text) {
  const auto d = parse_page_date(text);
  if (!d) throw InputError{"\"" + text + "\" is not a date (YYYY-MM-DD, a day that exists)"};
  return *d;
}

namespace {

// A value the command cannot do without: whether it is missing, and the
// words that ask for it.
struct Wanted {
  bool missing;
  std::string asking;
};

// The first of `wanted` missing, refused; they are asked for in order.
void require(const std::vector<Wanted>& wanted) {
  for (const Wanted& w : wanted) {
    if (w.missing) throw InputError{w.asking};
  }
}

// The word a command cannot do without (a date, a time).
const std::string& needed(const std::string& first, const std::string& name, const char* what) {
  if (first.empty()) throw InputError{name + " wants " + what};
  return first;
}

// BODY[,BODY...] UTC [UTC...], or - for "BODY UTC" lines on stdin.
void place_words(Command& c, const std::vector<std::string>& w) {
  if (w.size() == 1 && w[0] == "-") {
    c.place_stdin = true;
    return;
  }
  if (w.size() < 2) throw InputError{"--place needs a body and a time, or - to read them"};
  for (std::size_t from = 0;;) {
    const std::size_t comma = w[0].find(',', from);
    c.bodies.push_back(w[0].substr(from, comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  for (std::size_t i = 1; i < w.size(); ++i) c.place_utcs.push_back(sight_time("--place", w[i]));
}

void plan_words(Command& c, const std::string& first) {
  if (!first.empty()) c.plan_utc = moment(first);
  require({{!c.dr, "--plan wants --dr LAT,LON"}, {c.plan_utc && c.after, "give a UTC or --after, not both"}});
}

void noon_words(Command& c, const std::string& first) {
  if (!first.empty()) c.page_date = page_date(first);
  if (first.empty() == c.dr.has_value()) throw InputError{"--noon takes a DATE and --dr LAT,LON together"};
}

// The commands of one moment: --compass, --amplitude, --polaris, --lunar.
void event_words(Command& c, const std::string& name, const std::string& first) {
  c.event_utc = moment(needed(first, name, "a UTC time"));
  require({{!c.dr, name + " wants --dr LAT,LON"}});
  switch (c.kind) {
    case Command::Kind::polaris: require({{!c.hs_deg, "--polaris wants --hs HS (Polaris' sextant altitude)"}}); break;
    case Command::Kind::lunar:
      require({{c.body.empty(), "--lunar wants --body BODY (the star, planet or SUN the distance is to)"},
               {!c.distance_deg, "--lunar wants --distance ANGLE (the sextant's reading)"},
               {c.moon_limb == 0, "--lunar wants --limb near|far (the Moon's limb measured from)"},
               {c.moon_hs_deg.has_value() != c.body_hs_deg.has_value(), "--moon-hs and --body-hs go together"}});
      break;
    default: require({{!c.bearing_deg, name + " wants --bearing DEG (the compass bearing)"}}); break;
  }
}

}  // namespace

// The command's own words and what it cannot do without.
void read_words(Command& c, const std::string& name, std::vector<std::string> w) {
  std::erase(w, std::string());
  const std::string first = w.empty() ? std::string() : w.front();
  switch (c.kind) {
    case Command::Kind::place: place_words(c, w); break;
    case Command::Kind::page: c.page_date = page_date(needed(first, name, "a DATE")); break;
    case Command::Kind::plan: plan_words(c, first); break;
    case Command::Kind::noon: noon_words(c, first); break;
    case Command::Kind::compass:
    case Command::Kind::amplitude:
    case Command::Kind::polaris:
    case Command::Kind::lunar: event_words(c, name, first); break;
    case Command::Kind::pages:
      c.page_date = page_date(needed(first, name, "a DATE"));
      require({{!c.pdf, "--pages wants --pdf FILE"}});
      break;
    case Command::Kind::report:
    case Command::Kind::history:
    case Command::Kind::help:
    case Command::Kind::version:
    case Command::Kind::interactive: break;
  }
}

}  // namespace orbfix
