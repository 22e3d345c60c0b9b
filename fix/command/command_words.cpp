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

// The command's own words and what it cannot do without.
void read_words(Command& c, const std::string& name, std::vector<std::string> w) {
  std::erase(w, std::string());
  const std::string first = w.empty() ? std::string() : w.front();
  const auto needed = [&](const char* what) {
    if (first.empty()) throw InputError{name + " wants " + what};
  };
  switch (c.kind) {
    case Command::Kind::place:
      // BODY[,BODY...] UTC [UTC...], or - for "BODY UTC" lines on stdin.
      if (w.size() == 1 && w[0] == "-") {
        c.place_stdin = true;
        break;
      }
      if (w.size() < 2) throw InputError{"--place needs a body and a time, or - to read them"};
      for (std::size_t from = 0;;) {
        const std::size_t comma = w[0].find(',', from);
        c.bodies.push_back(w[0].substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
      for (std::size_t i = 1; i < w.size(); ++i) c.place_utcs.push_back(sight_time("--place", w[i]));
      break;
    case Command::Kind::page:
      needed("a DATE");
      c.page_date = page_date(first);
      break;
    case Command::Kind::plan:
      if (!first.empty()) c.plan_utc = moment(first);
      if (!c.dr) throw InputError{"--plan wants --dr LAT,LON"};
      if (c.plan_utc && c.after) throw InputError{"give a UTC or --after, not both"};
      break;
    case Command::Kind::noon:
      if (!first.empty()) c.page_date = page_date(first);
      if (first.empty() == c.dr.has_value()) throw InputError{"--noon takes a DATE and --dr LAT,LON together"};
      break;
    case Command::Kind::compass:
    case Command::Kind::amplitude:
      needed("a UTC time");
      c.event_utc = moment(first);
      if (!c.dr) throw InputError{name + " wants --dr LAT,LON"};
      if (!c.bearing_deg) throw InputError{name + " wants --bearing DEG (the compass bearing)"};
      break;
    case Command::Kind::polaris:
      needed("a UTC time");
      c.event_utc = moment(first);
      if (!c.dr) throw InputError{"--polaris wants --dr LAT,LON"};
      if (!c.hs_deg) throw InputError{"--polaris wants --hs HS (Polaris' sextant altitude)"};
      break;
    case Command::Kind::lunar:
      needed("a UTC time");
      c.event_utc = moment(first);
      if (!c.dr) throw InputError{"--lunar wants --dr LAT,LON"};
      if (c.body.empty()) throw InputError{"--lunar wants --body BODY (the star, planet or SUN the distance is to)"};
      if (!c.distance_deg) throw InputError{"--lunar wants --distance ANGLE (the sextant's reading)"};
      if (c.moon_limb == 0) throw InputError{"--lunar wants --limb near|far (the Moon's limb measured from)"};
      if (c.moon_hs_deg.has_value() != c.body_hs_deg.has_value()) {
        throw InputError{"--moon-hs and --body-hs go together"};
      }
      break;
    case Command::Kind::pages:
      needed("a DATE");
      c.page_date = page_date(first);
      if (!c.pdf) throw InputError{"--pages wants --pdf FILE"};
      break;
    case Command::Kind::report:
    case Command::Kind::history:
    case Command::Kind::help:
    case Command::Kind::version:
    case Command::Kind::interactive: break;
  }
}

}  // namespace orbfix
