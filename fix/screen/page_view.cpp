#include "fix/screen/page_view.hpp"

#include "common/screen.hpp"
#include "fix/text/columns.hpp"

namespace orbfix {

namespace {

constexpr std::size_t screen_room = orb::screen_columns - 2;

// A line of the page within the screen's room: its widest run of blanks
// narrowed by what it is over (the page's lines are at most 80 wide).
std::string within_room(std::string line) {
  if (text_columns(line) <= screen_room) return line;
  std::size_t best = 0, best_length = 0;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t end = line.find_first_not_of(' ', i);
    const std::size_t length = (end == std::string::npos ? line.size() : end) - i;
    if (line[i] == ' ' && length > best_length) {
      best = i;
      best_length = length;
    }
    i = line[i] == ' ' ? i + length : i + 1;
  }
  const std::size_t over = text_columns(line) - screen_room;
  if (best_length > over) line.erase(best, over);
  return line;
}

}  // namespace

PagedView page_view(const std::string& text) {
  PagedView view;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t to = text.find('\n', from);
    view.lines.push_back(within_room(text.substr(from, to - from)));
    if (to == std::string::npos) break;
    from = to + 1;
  }
  view.title = view.lines.front();
  view.lines.erase(view.lines.begin());
  if (!view.lines.empty() && view.lines.front().empty()) view.lines.erase(view.lines.begin());
  return view;
}

}  // namespace orbfix
