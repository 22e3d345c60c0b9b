#include "fix/screen/sight_form.hpp"

#include <cmath>

#include "common/angles.hpp"
#include "common/text_value.hpp"
#include "fix/ground/observation_limits.hpp"
#include "fix/model/rhumb_run.hpp"
#include "fix/model/sight_working.hpp"
#include "fix/model/unknown_body.hpp"
#include "fix/model/watch_time.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/screen/session_state.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

namespace {

// The index error in minutes, positive when the reading is too high (on
// the arc): "2.0 on", "1.5 off", or signed as the log keeps it ("+2.0",
// "-1.5"); within index_error_limit.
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
  const auto v = number_within(answer, index_error_limit.least, index_error_limit.most);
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

// The text of Hs as the log keeps it: degrees and minutes (and seconds)
// as typed, joined by colons ("39 34.6" and "39°34.6'" are "39:34.6"), a
// decimal as typed; every reader of the log reads it back to the same value.
std::string hs_text_of(const AngleReading& r, const std::string& typed) {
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

// The horizon typed for the height of eye: A an artificial horizon, B a
// bubble sextant (or the horizon's name).
std::optional<Horizon> horizon_answer(const std::string& a) {
  if (a == "A" || a == "a") return Horizon::artificial;
  if (a == "B" || a == "b") return Horizon::bubble;
  const auto h = horizon_named(a);
  return a.empty() || h == Horizon::sea ? std::nullopt : h;
}

}  // namespace

SightForm::SightForm(const Almanac& almanac_used, const LoggedSight* previous_sight, std::optional<double> course,
                     std::optional<double> speed)
    : almanac(almanac_used),
      previous(previous_sight),
      course_deg(course),
      speed_kn(speed),
      offered(previous_sight != nullptr),
      before(sight_defaults(previous_sight).obs),
      near(sight_defaults(previous_sight).utc) {
  // The DR: the previous sight's, carried along the run to this sight's time.
  const auto dr_offered = [this]() -> std::optional<DrEntry> {
    if (previous == nullptr) return std::nullopt;
    Position p{previous->lat_n, previous->lon_w};
    if (course_deg && speed_kn) {
      p = rhumb_direct_wgs84(p, *course_deg, *speed_kn * seconds_between(previous->obs.utc, s.obs.utc) / 3600.0);
    }
    return DrEntry{p.lat_n, p.lon_w};
  };
  const std::string example_date = date_example(near);
  // The time as kept: UTC, or the previous sight's watch or zone offered
  // again, or a keeping typed after the time.
  if (previous != nullptr) offered_keeping = read_time_kept(previous->time_kept).keeping.value_or(TimeKeeping{});
  time_prompt = offered_keeping.kind == TimeKeeping::Kind::utc
                    ? "Time, UTC (" + example_date + "T19:40:30Z" + (near ? " or 19:40:30)" : ")")
                    : "Time by " + time_kept_words(offered_keeping) + " (or a time then utc, watch ..., zone ...)";
  // The height of eye, or the horizon that needs none: A for an
  // artificial horizon, B for a bubble sextant.
  before_eye =
      before.horizon == Horizon::sea ? fixed_text(before.eye_ft, 1) : std::string(horizon_name(before.horizon));

  // The questions in the order a navigator reads them off the notebook.
  questions = {time_question(),        body_question(),     bearing_question(), variation_question(),
               deviation_question(),   limb_question(),     eye_question(),     index_error_question(),
               temperature_question(), pressure_question(), altitude_question()};
  dr_questions(questions, 12, dr_offered, dr);
}

// The time, as kept: UTC, a time alone, or by the watch or zone offered.
EntryQuestion SightForm::time_question() {
  return {3, [this] { return screen_text(time_prompt); },
          [this](const std::string& a) {
            const KeptTime k = read_kept_time(a, offered_keeping, near);
            if (!k.utc) return screen_text(k.refusal);
            const auto why = almanac.refusal("SUN", *k.utc, 0.0);
            return why ? screen_text(*why) : std::string();
          },
          [this](const std::string& a) {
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
              if (on_other_date)
                on_other_date("Taken as " + title_time_text(s.obs.utc) + ", the previous sight on " + date_text(*near));
            }
          }};
}

// The body: the almanac's name, or ? for one not known.
EntryQuestion SightForm::body_question() {
  return {4, [] { return std::string("Body (SUN, MOON, a planet or a star; ? not known)"); },
          [this](const std::string& a) {
            if (a.empty()) return std::string("The body is needed: SUN, MOON, VENUS, ... or a star's name");
            if (a == unknown_body_name) return std::string();
            return almanac.canonical_body(a) ? std::string() : refused(a, "in the almanac's catalogue");
          },
          [this](const std::string& a) {
            s.obs.body = a == unknown_body_name ? std::string(unknown_body_name) : *almanac.canonical_body(a);
            s.obs.limb = 0;
            s.bearing_deg.reset();
            s.bearing_true = false;
          }};
}

// An unknown body's bearing: true, or by compass with the variation and the
// deviation asked next, logged as the true bearing they give.
EntryQuestion SightForm::bearing_question() {
  return {
      5, [] { return std::string("Bearing of the body: 250 T (true) or 250 C (compass); empty: none"); },
      [](const std::string& a) { return a.empty() || typed_bearing(a) ? std::string() : refused(a, bearing_forms); },
      [this](const std::string& a) {
        const auto b = typed_bearing(a);
        s.bearing_deg.reset();
        if (b) {
          s.bearing_deg = b->first;
          s.bearing_true = b->second;
        }
      },
      [this] { return s.obs.body != unknown_body_name; }};
}

// The variation of a compass bearing.
EntryQuestion SightForm::variation_question() {
  return {11, [] { return std::string("Variation, degrees, E or W"); },
          [](const std::string& a) { return angle_refusal(a, AngleKind::variation); },
          [this](const std::string& a) { compass_correction_deg = *read_angle(a, AngleKind::variation).degrees; },
          [this] { return s.obs.body != unknown_body_name || !s.bearing_deg || s.bearing_true; }};
}

// The deviation of a compass bearing: the true bearing taken.
EntryQuestion SightForm::deviation_question() {
  return {13, [] { return std::string("Deviation, degrees, E or W"); },
          [](const std::string& a) { return angle_refusal(a, AngleKind::variation); },
          [this](const std::string& a) {
            const double true_bearing =
                *s.bearing_deg + compass_correction_deg + *read_angle(a, AngleKind::variation).degrees;
            s.bearing_deg = orb::to_360(true_bearing);
            s.bearing_true = true;
          },
          [this] { return s.obs.body != unknown_body_name || !s.bearing_deg || s.bearing_true; }};
}

// The limb of the Sun or the Moon.
EntryQuestion SightForm::limb_question() {
  return {5, [] { return std::string("Limb, L (lower) or U (upper)"); },
          [](const std::string& a) {
            return a == "L" || a == "l" || a == "U" || a == "u" ? std::string() : refused(a, "L or U");
          },
          [this](const std::string& a) { s.obs.limb = a == "L" || a == "l" ? 'L' : 'U'; },
          [this] { return s.obs.body != "SUN" && s.obs.body != "MOON"; }};
}

// The height of eye, or the horizon that needs none.
EntryQuestion SightForm::eye_question() {
  return {6, [this] { return "Height of eye, feet; A artificial horizon, B bubble" + kept(offered, before_eye); },
          [this](const std::string& a) {
            if (a.empty() && offered) return std::string();
            if (horizon_answer(a)) return std::string();
            return number_within(a, eye_limit.least, eye_limit.most)
                       ? std::string()
                       : refused(a, "a height from " + limit_range(eye_limit) + " feet, A or B");
          },
          [this](const std::string& a) {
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
          }};
}

// The index error, on or off the arc.
EntryQuestion SightForm::index_error_question() {
  return {7,
          [this] {
            return "Index error, minutes: 2.0 on or 1.5 off the arc" + kept(true, index_error_text(before.ie_min));
          },
          [](const std::string& a) {
            return a.empty() || index_error(a)
                       ? std::string()
                       : refused(a, "an index error such as 2.0 on, 1.5 off or -1.5 (off), within " +
                                        limit_figure(index_error_limit.most) + "'");
          },
          [this](const std::string& a) { s.obs.ie_min = a.empty() ? before.ie_min : *index_error(a); }};
}

// The air's temperature, for the refraction.
EntryQuestion SightForm::temperature_question() {
  return {8,
          [this] {
            return "Air temperature, \xF8"
                   "C" +
                   kept(true, fixed_text(before.temp_c, 1));
          },
          [](const std::string& a) {
            return a.empty() || number_within(a, temperature_limit.least, temperature_limit.most)
                       ? std::string()
                       : refused(a, "a temperature from " + limit_range(temperature_limit) +
                                        " \xF8"
                                        "C");
          },
          [this](const std::string& a) { s.obs.temp_c = a.empty() ? before.temp_c : *decimal_number(a); }};
}

// The air's pressure, for the refraction.
EntryQuestion SightForm::pressure_question() {
  return {9, [this] { return "Air pressure, hPa" + kept(true, fixed_text(before.pressure_hpa, 0)); },
          [](const std::string& a) {
            return a.empty() || number_within(a, pressure_limit.least, pressure_limit.most)
                       ? std::string()
                       : refused(a, "a pressure from " + limit_range(pressure_limit) + " hPa");
          },
          [this](const std::string& a) { s.obs.pressure_hpa = a.empty() ? before.pressure_hpa : *decimal_number(a); }};
}

// Hs, or twice it off an artificial horizon.
EntryQuestion SightForm::altitude_question() {
  return {10,
          [this] {
            return std::string(s.obs.horizon == Horizon::artificial
                                   ? "Sextant reading, body to reflection (twice the altitude: 81 09.6)"
                                   : "Sextant altitude Hs (41 34.8, 41:34.8 or 41.58)");
          },
          [this](const std::string& a) {
            const AngleReading r = read_angle(a, AngleKind::arc);
            if (!r.degrees) return screen_text(r.refusal);
            if (s.obs.horizon == Horizon::artificial) {
              const auto why = horizon_reading_refusal(Horizon::artificial, *r.degrees);
              return why ? screen_text(*why) : std::string();
            }
            return *r.degrees >= 0 && *r.degrees <= 90 ? std::string() : refused(a, "an altitude from 0 to 90 degrees");
          },
          [this](const std::string& a) {
            const AngleReading r = read_angle(a, AngleKind::arc);
            s.obs.hs_deg = *r.degrees;
            hs_text = hs_text_of(r, a);
          }};
}

LoggedSight SightForm::sight() const {
  LoggedSight out = s;
  out.lat_n = dr.lat_n;
  out.lon_w = dr.lon_w;
  return out;
}

}  // namespace orbfix
