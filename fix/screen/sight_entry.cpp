// A new sight typed in as a navigator writes it: the time (a time alone
// takes the latest sight's date), the body and limb, the height of eye, the
// index error, the air's temperature and pressure, Hs and the DR, each of
// the previous sight's values offered so that Enter keeps it (the DR
// carried along the run to the new time). Each entry is checked as the
// log's reader checks its field and asked again with a beep until it
// passes; Esc on an empty answer abandons the sight. The sight is then
// reduced from its DR, appended to the log through the suite's one writer
// and its working shown.
#include <cctype>
#include <cmath>
#include <string>

#include "common/cp437.hpp"
#include "common/sight_log_writer.hpp"
#include "common/text_value.hpp"
#include "fix/almanac/catalogue_bodies.hpp"
#include "fix/command/working_text.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/model/log_entry.hpp"
#include "fix/model/rhumb_run.hpp"
#include "fix/model/sight_doubts.hpp"
#include "fix/model/sight_reduction.hpp"
#include "fix/model/sight_working.hpp"
#include "fix/model/sphere.hpp"
#include "fix/model/unknown_body.hpp"
#include "fix/model/watch_time.hpp"
#include "fix/screen/fix_dialogue.hpp"
#include "fix/text/angle_reader.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

namespace {

constexpr const char* working_help = " Any key Back to the list";

// The index error in minutes, positive when the reading is too high (on
// the arc): "2.0 on", "1.5 off", or signed as the log keeps it ("+2.0",
// "-1.5"); within 30'.
std::optional<double> index_error(std::string answer) {
  double side = 1;
  for (const auto& [word, sign] : {std::pair{"off", -1.0}, std::pair{"on", 1.0}}) {
    const std::string w = word;
    if (answer.size() > w.size() && orb::to_upper(answer.substr(answer.size() - w.size())) == orb::to_upper(w)) {
      answer.erase(answer.size() - w.size());
      while (!answer.empty() && answer.back() == ' ') answer.pop_back();
      if (answer.starts_with('-') || answer.starts_with('+')) return std::nullopt;
      side = sign;
      break;
    }
  }
  const auto v = number_within(answer, -30, 30);
  if (!v) return std::nullopt;
  return side * *v;
}

std::string index_error_text(double ie_min) {
  if (ie_min == 0) return "0.0";
  return fixed_text(std::fabs(ie_min), 1) + (ie_min > 0 ? " on" : " off");
}

// A bearing typed with its kind: "250 T" true, "250 C" compass (0..360);
// the bearing and whether it is true.
constexpr const char* bearing_forms = "a bearing such as 250 T (true) or 250 C (compass), 0 to 360";
std::optional<std::pair<double, bool>> typed_bearing(std::string a) {
  while (!a.empty() && a.back() == ' ') a.pop_back();
  if (a.size() < 2) return std::nullopt;
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(a.back())));
  if (kind != 'T' && kind != 'C') return std::nullopt;
  a.pop_back();
  while (!a.empty() && a.back() == ' ') a.pop_back();
  const auto b = number_within(a, 0, 360);
  if (!b) return std::nullopt;
  return std::pair{*b == 360 ? 0.0 : *b, kind == 'T'};
}

std::string kept(bool offered, const std::string& text) { return offered ? " [" + text + "]" : std::string(); }

// The text of Hs as the log keeps it: degrees and minutes (and seconds)
// as typed, joined by colons ("39 34.6" and "39°34.6'" are "39:34.6"), a
// decimal as typed; every reader of the log reads it back to the same value.
std::string hs_as_typed(const AngleReading& r, const std::string& typed) {
  if (r.count < 2) return typed;
  std::string text = typed.substr(0, typed.find_first_not_of("0123456789.+-"));
  std::size_t at = text.size();
  for (int part = 1; part < r.count; ++part) {
    at = typed.find_first_of("0123456789", typed.find_first_not_of("0123456789.", at));
    const std::size_t end = typed.find_first_not_of("0123456789.", at);
    text += ":" + typed.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? typed.size() : end;
  }
  return text;
}

}  // namespace

std::optional<bool> FixSession::ask_yes_no(int row, const std::string& question) {
  clear_row(row);
  con.locate(row, 2);
  con.print(question + " (Y/N) ");
  for (;;) {
    const orb::KeyText key = con.key_wait();
    if (key.size() == 1) {
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
      if (c == 'Y' || c == 'N') {
        con.print(std::string(1, c));
        return c == 'Y';
      }
      if (c == 27) return std::nullopt;
    }
    con.beep();
  }
}

void FixSession::enter_sight() {
  draw_frame("A new sight  (Esc on an empty answer: the question before)", entry_help);
  const LoggedSight* previous = sights.empty() ? nullptr : &sights.back();
  const std::optional<UtcTime> near = previous ? std::optional(previous->obs.utc) : std::nullopt;
  if (near) {
    con.locate(2, 2);
    con.print("A time alone is the one nearest the previous sight's, " + title_time_text(*near));
  }
  LoggedSight s;

  // The previous sight's conditions, kept by an empty answer.
  const bool offered = previous != nullptr;
  const Observation before = offered ? previous->obs : Observation{};
  // The DR: the previous sight's, carried along the run to this sight's time.
  const auto dr_offered = [&]() -> std::optional<DrEntry> {
    if (previous == nullptr) return std::nullopt;
    Position p{previous->lat_n, previous->lon_w};
    if (course_deg && speed_kn) {
      p = run_position(p, *course_deg, *speed_kn * seconds_between(previous->obs.utc, s.obs.utc) / 3600.0);
    }
    return DrEntry{p.lat_n, p.lon_w};
  };
  const std::string example_date = date_example(near);
  double compass_correction_deg = 0;  // the variation of a compass bearing
  std::string hs_text;
  // The time as kept: UTC, or the previous sight's watch or zone offered
  // again, or a keeping typed after the time.
  TimeKeeping offered_keeping;
  if (previous != nullptr) offered_keeping = read_time_kept(previous->time_kept).keeping.value_or(TimeKeeping{});
  const std::string time_prompt =
      offered_keeping.kind == TimeKeeping::Kind::utc
          ? "Time, UTC (" + example_date + "T19:40:30Z" + (near ? " or 19:40:30)" : ")")
          : "Time by " + time_kept_words(offered_keeping) + " (or a time then utc, watch ..., zone ...)";
  // The height of eye, or the horizon that needs none: A for an
  // artificial horizon, B for a bubble sextant.
  const std::string before_eye =
      before.horizon == Horizon::sea ? fixed_text(before.eye_ft, 1) : std::string(horizon_name(before.horizon));
  const auto horizon_answer = [](const std::string& a) -> std::optional<Horizon> {
    if (a == "A" || a == "a") return Horizon::artificial;
    if (a == "B" || a == "b") return Horizon::bubble;
    const auto h = horizon_named(a);
    return a.empty() || h == Horizon::sea ? std::nullopt : h;
  };

  // The questions in the order a navigator reads them off the notebook.
  std::vector<Question> questions{
      {3, [&] { return screen_text(time_prompt); },
       [this, &near, &offered_keeping](const std::string& a) {
         const KeptTime k = read_kept_time(a, offered_keeping, near);
         if (!k.utc) return screen_text(k.refusal);
         const auto why = almanac->refusal("SUN", *k.utc, 0.0);
         return why ? screen_text(*why) : std::string();
       },
       [&](const std::string& a) {
         const KeptTime kept_time = read_kept_time(a, offered_keeping, near);
         s.obs.utc = *kept_time.utc;
         s.time_typed.clear();
         s.time_kept.clear();
         if (kept_time.keeping.kind != TimeKeeping::Kind::utc) {
           s.time_typed = kept_time.time_typed;
           s.time_kept = time_kept_text(kept_time.keeping);
         }
         // A round across 00:00 UTC: the date the time was taken on.
         if (near && !same_date(*near, s.obs.utc)) {
           clear_row(2);
           con.locate(2, 2);
           con.print("Taken as " + title_time_text(s.obs.utc) + ", the previous sight on " + date_text(*near));
         }
       }},
      {4, [] { return std::string("Body (SUN, MOON, a planet or a star; ? not known)"); },
       [this](const std::string& a) {
         if (a.empty()) return std::string("The body is needed: SUN, MOON, VENUS, ... or a star's name");
         if (a == unknown_body_name) return std::string();
         return almanac->canonical_body(a) ? std::string() : refused(a, "in the almanac's catalogue");
       },
       [&](const std::string& a) {
         s.obs.body = a == unknown_body_name ? std::string(unknown_body_name) : *almanac->canonical_body(a);
         s.obs.limb = 0;
         s.bearing_deg.reset();
         s.bearing_true = false;
       }},
      // An unknown body's bearing: true, or by compass with the variation
      // and the deviation, logged as the true bearing they give.
      {5, [] { return std::string("Bearing of the body: 250 T (true) or 250 C (compass); empty: none"); },
       [](const std::string& a) { return a.empty() || typed_bearing(a) ? std::string() : refused(a, bearing_forms); },
       [&](const std::string& a) {
         const auto b = typed_bearing(a);
         s.bearing_deg.reset();
         if (b) {
           s.bearing_deg = b->first;
           s.bearing_true = b->second;
         }
       },
       [&] { return s.obs.body != unknown_body_name; }},
      {11, [] { return std::string("Variation, degrees, E or W"); },
       [](const std::string& a) { return angle_refusal(a, AngleKind::variation); },
       [&](const std::string& a) { compass_correction_deg = *read_angle(a, AngleKind::variation).degrees; },
       [&] { return s.obs.body != unknown_body_name || !s.bearing_deg || s.bearing_true; }},
      {13, [] { return std::string("Deviation, degrees, E or W"); },
       [](const std::string& a) { return angle_refusal(a, AngleKind::variation); },
       [&](const std::string& a) {
         const double true_bearing =
             *s.bearing_deg + compass_correction_deg + *read_angle(a, AngleKind::variation).degrees;
         s.bearing_deg = std::fmod(std::fmod(true_bearing, 360.0) + 360.0, 360.0);
         s.bearing_true = true;
       },
       [&] { return s.obs.body != unknown_body_name || !s.bearing_deg || s.bearing_true; }},
      {5, [] { return std::string("Limb, L (lower) or U (upper)"); },
       [](const std::string& a) {
         return a == "L" || a == "l" || a == "U" || a == "u" ? std::string() : refused(a, "L or U");
       },
       [&](const std::string& a) { s.obs.limb = a == "L" || a == "l" ? 'L' : 'U'; },
       [&] { return s.obs.body != "SUN" && s.obs.body != "MOON"; }},
      {6, [&] { return "Height of eye, feet; A artificial horizon, B bubble" + kept(offered, before_eye); },
       [offered, &horizon_answer](const std::string& a) {
         if (a.empty() && offered) return std::string();
         if (horizon_answer(a)) return std::string();
         return number_within(a, 0, sight_log_max_eye_ft) ? std::string()
                                                          : refused(a, "a height from 0 to 1000 feet, A or B");
       },
       [&](const std::string& a) {
         s.obs.eye_ft = before.eye_ft;
         s.obs.horizon = Horizon::sea;
         s.sigma_min = LoggedSight{}.sigma_min;
         if (a.empty()) {
           s.obs.horizon = before.horizon;
         } else if (const auto h = horizon_answer(a)) {
           s.obs.horizon = *h;
         } else {
           s.obs.eye_ft = *decimal_number(a);
         }
         if (s.obs.horizon == Horizon::bubble) s.sigma_min = bubble_sigma_min;
       }},
      {7,
       [&] { return "Index error, minutes: 2.0 on or 1.5 off the arc" + kept(true, index_error_text(before.ie_min)); },
       [](const std::string& a) {
         return a.empty() || index_error(a)
                    ? std::string()
                    : refused(a, "an index error such as 2.0 on, 1.5 off or -1.5 (off), within 30'");
       },
       [&](const std::string& a) { s.obs.ie_min = a.empty() ? before.ie_min : *index_error(a); }},
      {8,
       [&] {
         return "Air temperature, \xF8"
                "C" +
                kept(true, fixed_text(before.temp_c, 1));
       },
       [](const std::string& a) {
         return a.empty() || number_within(a, -60, 60) ? std::string()
                                                       : refused(a, "a temperature from -60 to 60 \xF8"
                                                                    "C");
       },
       [&](const std::string& a) { s.obs.temp_c = a.empty() ? before.temp_c : *decimal_number(a); }},
      {9, [&] { return "Air pressure, hPa" + kept(true, fixed_text(before.pressure_hpa, 0)); },
       [](const std::string& a) {
         return a.empty() || number_within(a, 800, 1100) ? std::string()
                                                         : refused(a, "a pressure from 800 to 1100 hPa");
       },
       [&](const std::string& a) { s.obs.pressure_hpa = a.empty() ? before.pressure_hpa : *decimal_number(a); }},
      {10,
       [&] {
         return std::string(s.obs.horizon == Horizon::artificial
                                ? "Sextant reading, body to reflection (twice the altitude: 81 09.6)"
                                : "Sextant altitude Hs (41 34.8, 41:34.8 or 41.58)");
       },
       [&s](const std::string& a) {
         const AngleReading r = read_angle(a, AngleKind::arc);
         if (!r.degrees) return screen_text(r.refusal);
         if (s.obs.horizon == Horizon::artificial) {
           const auto why = horizon_reading_refusal(Horizon::artificial, *r.degrees);
           return why ? screen_text(*why) : std::string();
         }
         return *r.degrees >= 0 && *r.degrees <= 90 ? std::string() : refused(a, "an altitude from 0 to 90 degrees");
       },
       [&](const std::string& a) {
         const AngleReading r = read_angle(a, AngleKind::arc);
         s.obs.hs_deg = *r.degrees;
         hs_text = hs_as_typed(r, a);
       }},
  };
  DrEntry dr;
  dr_questions(questions, 12, dr_offered, dr);
  const std::size_t hs_question = 10;  // after the body's bearing, variation and deviation

  std::size_t first = 0;
  for (;;) {
    if (!ask_all(questions, first)) {
      notice = "The sight is abandoned: nothing logged";
      return;
    }
    s.lat_n = dr.lat_n;
    s.lon_w = dr.lon_w;
    if (s.obs.body == unknown_body_name) {
      const std::optional<std::string> logged = log_unknown_body(s, hs_text);
      if (!logged) {
        first = hs_question;
        continue;
      }
      notice = *logged;
      return;
    }
    // Reduced from its own DR as the fix reduces it: Ho, Zn and the intercept.
    SightAtDr r;
    try {
      r = reduce_at_dr(s, *almanac);
    } catch (const AlmanacRefusal& e) {
      notice = "This sight is not logged: " + screen_text(e.what());
      return;
    }
    // A sight no navigator can have taken as typed is logged only when asked.
    const std::vector<std::string> doubts = sight_doubts(s, r, *almanac, catalogue_bodies());
    if (!doubts.empty()) {
      int below = 16;
      for (const std::string& d : doubts) below = show_wrapped(below, screen_text(d), notice_row - 2);
      const auto log_it = ask_yes_no(below, "Log it anyway?");
      for (int row = 16; row <= below; ++row) clear_row(row);
      if (!log_it) {
        first = hs_question;
        continue;
      }
      if (!*log_it) {
        notice = "The sight is abandoned: nothing logged";
        return;
      }
    }
    const std::string result = screen_text(s.obs.body) + ": intercept " + fixed_text(std::fabs(r.intercept_nm), 1) +
                               " nm " + (r.intercept_nm >= 0 ? "toward" : "away") + ", Zn " +
                               azimuth_text(r.zn_deg, 1, screen_degree);
    orb::SightLogEntry entry = log_entry(s, r);
    entry.hs_text = hs_text;
    const orb::SightLogAppend appended = orb::append_sight(log_path, entry, orb::fix_log_header);
    if (!appended.logged) {
      notice = "Could not write " + log_path + ": this sight is not logged, " + screen_text(appended.reason) + " (" +
               result + ")";
      return;
    }
    read_log_at(appended.line);
    const std::string on_date = near && !same_date(*near, s.obs.utc) ? " on " + date_text(s.obs.utc) : std::string();
    notice = "Line " + std::to_string(appended.line) + " logged" + on_date + ", " + result;
    if (const auto note = horizon_reading_note(s.obs.horizon, s.obs.hs_deg)) notice += "; " + screen_text(*note);
    for (const LoggedSight& logged : sights) {
      if (logged.line == appended.line) show_working(logged);
    }
    return;
  }
}

std::optional<std::string> FixSession::log_unknown_body(LoggedSight s, const std::string& hs_text) {
  // Identified at its DR: one body fitting is the report's to use; of
  // several, the navigator picks one, which is logged as the body seen.
  const Identification id = identify_body(*almanac, s, Position{s.lat_n, s.lon_w}, false);
  int row = 16;
  row = show_wrapped(row, screen_text(id.text), notice_row - 2);
  if (id.candidates.size() > 1) {
    const auto pick = ask_which_body(row, "Which body was it? (empty: log it unknown)", id);
    for (int r = 16; r <= row; ++r) clear_row(r);
    if (!pick) return std::nullopt;
    if (!pick->empty()) {
      s.obs.body = *pick;
      s.note = s.note.empty() ? "identified from ?" : s.note + "; identified from ?";
    }
  }
  SightAtDr r;
  if (s.obs.body != unknown_body_name) r = reduce_at_dr(s, *almanac);
  orb::SightLogEntry entry = log_entry(s, r);
  entry.hs_text = hs_text;
  const orb::SightLogAppend appended = orb::append_sight(log_path, entry, orb::fix_log_header);
  if (!appended.logged) {
    return "Could not write " + log_path + ": this sight is not logged, " + screen_text(appended.reason);
  }
  read_log_at(appended.line);
  if (s.obs.body != unknown_body_name)
    return "Line " + std::to_string(appended.line) + " logged, " + screen_text(s.obs.body) + ", picked";
  s.line = appended.line;
  return "Line " + std::to_string(appended.line) + " logged, the unknown body: " +
         screen_text(identify_body(*almanac, s, Position{s.lat_n, s.lon_w}, false).text);
}

void FixSession::show_working(const LoggedSight& s) {
  draw_frame("The working of line " + std::to_string(s.line), working_help);
  const SightWorking w = sight_working(s.obs, s.lat_n, s.lon_w, *almanac);
  const std::vector<std::string> lines = working_lines(w, std::string(almanac->name()) + " almanac");
  // Each line whole, a long one wrapped under a hanging indent.
  int row = 3;
  for (const std::string& line : lines) {
    const std::string shown = screen_text(line);
    const std::size_t own = std::min(shown.find_first_not_of(' '), shown.size());
    row = show_wrapped(row, shown, notice_row, own + 2);
  }
  con.locate(help_row, 1);
  con.key_wait();
}

void FixSession::dr_questions(std::vector<Question>& questions, int row,
                              std::function<std::optional<DrEntry>()> offered, DrEntry& dr) {
  const auto check = [offered](AngleKind kind) {
    return [offered, kind](const std::string& a) {
      if (a.empty()) return offered() ? std::string() : std::string("The DR is needed: there is no earlier sight");
      return angle_refusal(a, kind);
    };
  };
  const auto prompt = [offered](const char* name, bool latitude) {
    return [offered, name, latitude] {
      const std::optional<DrEntry> o = offered();
      if (!o) return std::string(name);
      return std::string(name) +
             kept(true, latitude ? latitude_text(o->lat_n, screen_degree) : longitude_text(o->lon_w, screen_degree));
    };
  };
  questions.push_back(
      {row, prompt("DR latitude", true), check(AngleKind::latitude), [offered, &dr](const std::string& a) {
         dr.lat_n = a.empty() ? offered()->lat_n : *read_angle(a, AngleKind::latitude).degrees;
       }});
  questions.push_back(
      {row + 2, prompt("DR longitude", false), check(AngleKind::longitude), [offered, &dr](const std::string& a) {
         dr.lon_w = a.empty() ? offered()->lon_w : *read_angle(a, AngleKind::longitude).degrees;
       }});
}

}  // namespace orbfix
