#include "fix/screen/paged_view.hpp"

#include <algorithm>

#include "fix/screen/screen_text.hpp"
#include "fix/text/wrapped_lines.hpp"

namespace orbfix {

namespace {

// Rows of the title and the head together, from row 1.
constexpr std::size_t top_rows = list_top - 2;
// The deepest hanging indent, so that a wrapped line keeps room for its words.
constexpr std::size_t most_indent = 20;

// A line wrapped under a hanging indent two more than its own.
void add_wrapped(std::vector<std::string>& rows, const std::string& code_page, std::size_t width) {
  const std::size_t own = std::min(code_page.find_first_not_of(' '), code_page.size());
  for (std::string& l : wrapped_lines(code_page, width, std::min(own + 2, most_indent))) rows.push_back(std::move(l));
}

}  // namespace

ViewRows view_rows(const PagedView& view, std::size_t columns) {
  const std::size_t width = columns - 2;
  ViewRows rows;
  std::vector<std::string> top;
  add_wrapped(top, screen_text(view.title), width);
  rows.title.assign(top.begin(), top.begin() + static_cast<long>(std::min(top.size(), top_rows)));
  std::vector<std::string> head;
  for (const std::string& h : view.head) add_wrapped(head, screen_text(h), width);
  // What the top rows cannot hold is the first of the paged lines.
  const std::size_t head_room = top_rows - rows.title.size();
  rows.head.assign(head.begin(), head.begin() + static_cast<long>(std::min(head.size(), head_room)));
  for (std::size_t i = rows.title.size(); i < top.size(); ++i) rows.lines.push_back(top[i]);
  for (std::size_t i = rows.head.size(); i < head.size(); ++i) rows.lines.push_back(head[i]);
  rows.header = screen_text(view.header);
  for (const std::string& l : view.lines) add_wrapped(rows.lines, screen_text(l), width);
  return rows;
}

std::size_t last_page_first(std::size_t total) {
  return total > static_cast<std::size_t>(list_rows) ? total - list_rows : 0;
}

std::string page_status(std::size_t first, std::size_t total) {
  if (total <= static_cast<std::size_t>(list_rows)) return {};
  const std::size_t shown_to = std::min(first + list_rows, total);
  return "Lines " + std::to_string(first + 1) + "-" + std::to_string(shown_to) + " of " + std::to_string(total) +
         (shown_to < total ? "   more: PgDn"
          : first > 0      ? "   more: PgUp"
                           : "");
}

std::vector<std::string> notice_rows(const std::string& notice, std::size_t columns) {
  if (notice.empty()) return {};
  return wrapped_lines(notice, columns - 2, 2);
}

}  // namespace orbfix
