// A screen's questions as data: each with its row, its prompt, the check
// of an answer and what is done with an answer taken, asked in turn by the
// session (FixSession::ask_all); and the checks the screens share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fix/text/angle_reader.hpp"

namespace orbfix {

// One question of a screen's run of questions: the row it is asked on,
// its prompt (built when it is asked, so that it may show what the answers
// before it gave), its check (an empty text for an answer it takes, else
// what is wrong, in the code page's characters), what is done with an
// answer taken, and, when set, whether it is left out (the limb of a
// star).
struct EntryQuestion {
  int row = 0;
  std::function<std::string()> prompt;
  std::function<std::string(const std::string&)> check;
  std::function<void(const std::string&)> take;
  std::function<bool()> left_out = {};
};

// What an entry check says of an answer it refuses: "\"<answer>\" is not
// <rule>".
std::string refused(const std::string& answer, const std::string& rule);

// A decimal number within lo..hi, or nothing: an entry's check.
std::optional<double> number_within(const std::string& answer, double lo, double hi);

// Why `answer` is not an angle of `kind` (fix/text/angle_reader.hpp), in
// the code page's characters; empty when it is one.
std::string angle_refusal(const std::string& answer, AngleKind kind);

// " [<text>]" after a prompt, the answer an empty one keeps, when `offered`.
std::string kept(bool offered, const std::string& text);

// A DR, degrees: latitude north positive, longitude west positive.
struct DrEntry {
  double lat_n = 0;
  double lon_w = 0;
};
// The DR's latitude asked on row `row` and its longitude on row `row` + 2,
// each in the notation of every angle (fix/text/angle_reader.hpp), taken
// into `dr`: an empty answer keeps `offered()`'s (which the prompts show),
// and is refused when it gives none. `offered` is called when the question
// is asked, so it may depend on the answers before.
void dr_questions(std::vector<EntryQuestion>& questions, int row, std::function<std::optional<DrEntry>()> offered,
                  DrEntry& dr);

}  // namespace orbfix
