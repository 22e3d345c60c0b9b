#include "fix/screen/entry_question.hpp"

#include "fix/screen/screen_text.hpp"
#include "fix/text/angle_text.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

std::optional<double> number_within(const std::string& answer, double lo, double hi) {
  const auto v = decimal_number(answer);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return v;
}

std::string angle_refusal(const std::string& answer, AngleKind kind) {
  return screen_text(read_angle(answer, kind).refusal);
}

std::string refused(const std::string& answer, const std::string& rule) { return "\"" + answer + "\" is not " + rule; }

std::string kept(bool offered, const std::string& text) { return offered ? " [" + text + "]" : std::string(); }

void dr_questions(std::vector<EntryQuestion>& questions, int row, std::function<std::optional<DrEntry>()> offered,
                  DrEntry& dr) {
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
