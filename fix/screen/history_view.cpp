#include "fix/screen/history_view.hpp"

#include <vector>

#include "fix/command/history_report.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

// A sentence of the personal error in lines of the screen: cut after each
// colon, the parts after the first indented.
std::vector<std::string> sentence_lines(std::string rest) {
  std::vector<std::string> out;
  for (std::size_t colon = rest.find(": "); colon != std::string::npos; colon = rest.find(": ")) {
    out.push_back((out.empty() ? "" : "  ") + rest.substr(0, colon + 1));
    rest = rest.substr(colon + 2);
  }
  out.push_back((out.empty() ? "" : "  ") + rest);
  return out;
}

}  // namespace

PagedView history_view(const VoyageHistory& h, const std::string& log_name) {
  const TextTable table = history_table(h, utf8_degree);
  PagedView view{
      "VOYAGE HISTORY  " + rounds_text(h.rounds.size()) + " of " + log_name, {}, table.header(), table.rows()};
  // The report's table begins with a blank its screen has in column 1:
  // one column to the left, it stays clear of the last.
  const auto one_left = [](std::string& l) {
    if (l.starts_with(' ')) l.erase(0, 1);
  };
  one_left(view.header);
  for (std::string& l : view.lines) one_left(l);
  view.lines.emplace_back();
  for (const std::string& sentence : personal_error_lines(h)) {
    for (const std::string& l : sentence_lines(sentence)) view.lines.push_back(l);
  }
  return view;
}

}  // namespace orbfix
