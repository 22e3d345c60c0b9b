// The new sight's form (N) as data: its questions in the order a navigator
// reads them off the notebook (the time, the body, an unknown body's
// bearing with the variation and deviation, the limb, the height of eye or
// the horizon, the index error, the air's temperature and pressure, Hs and
// the DR), each with its prompt and its check, and what the answers build.
// The previous sight's values are offered so that an empty answer keeps
// them: its time kept the same way, its conditions, its DR carried along
// the run to the new time; a time alone is the instant nearest the previous
// sight's. Each check is the log reader's rule for its field.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/sight_log.hpp"
#include "fix/model/watch_time.hpp"
#include "fix/screen/entry_question.hpp"

namespace orbfix {

class SightForm {
 public:
  // `previous` (may be null) and `almanac` outlive the form; the run, when
  // both are given, carries the previous DR to the new sight's time.
  SightForm(const Almanac& almanac, const LoggedSight* previous, std::optional<double> course_deg,
            std::optional<double> speed_kn);
  SightForm(const SightForm&) = delete;
  SightForm& operator=(const SightForm&) = delete;

  // The questions, which write into this form.
  std::vector<EntryQuestion> questions;
  // The question of Hs, where Esc at the body's pick and N at "Log it
  // anyway?" go back to.
  static constexpr std::size_t hs_question = 10;
  // Told "Taken as <time>, the previous sight on <date>" when a time alone
  // falls on another date than the previous sight's.
  std::function<void(const std::string&)> on_other_date;

  // The sight the answers taken give, with its DR.
  [[nodiscard]] LoggedSight sight() const;
  // Hs as the log keeps it: as typed, its parts joined by colons ("39 34.6"
  // is "39:34.6").
  [[nodiscard]] const std::string& hs_as_typed() const { return hs_text; }

 private:
  EntryQuestion time_question();
  EntryQuestion body_question();
  EntryQuestion bearing_question();
  EntryQuestion variation_question();
  EntryQuestion deviation_question();
  EntryQuestion limb_question();
  EntryQuestion eye_question();
  EntryQuestion index_error_question();
  EntryQuestion temperature_question();
  EntryQuestion pressure_question();
  EntryQuestion altitude_question();

  const Almanac& almanac;
  const LoggedSight* previous;
  std::optional<double> course_deg, speed_kn;
  bool offered;        // the previous sight's conditions are offered
  Observation before;  // those conditions
  std::optional<UtcTime> near;
  TimeKeeping offered_keeping;
  std::string time_prompt, before_eye;
  LoggedSight s;
  double compass_correction_deg = 0;  // the variation of a compass bearing
  std::string hs_text;
  DrEntry dr;
};

}  // namespace orbfix
