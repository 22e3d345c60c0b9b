// The frame, the notice, the line input, the pager and the drawings every
// ORBFIX screen is drawn and asked with.
#include "fix/screen/screen_dialogue.hpp"

#include <algorithm>
#include <cctype>

#include "fix/text/wrapped_lines.hpp"

namespace orbfix {

namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The first line shown after the scroll key `code` (Up, Down, PgUp, PgDn;
// any other leaves it), within 0 .. `last_first`.
std::size_t scrolled(std::size_t first, int code, std::size_t last_first) {
  const long step = code == orb::scan::up          ? -1
                    : code == orb::scan::down      ? 1
                    : code == orb::scan::page_up   ? -list_rows
                    : code == orb::scan::page_down ? list_rows
                                                   : 0;
  return static_cast<std::size_t>(std::clamp(static_cast<long>(first) + step, 0L, static_cast<long>(last_first)));
}

}  // namespace

std::string pad(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

int scan_code(const orb::KeyText& key) {
  return key.size() == 2 && key[0] == 0 ? static_cast<unsigned char>(key[1]) : 0;
}

std::string ScreenDialogue::take_notice() {
  std::string taken;
  taken.swap(notice_);
  return taken;
}

void ScreenDialogue::clear_row(int row) {
  con_.color(fix_colour::text, fix_colour::background);
  con_.locate(row, 1);
  con_.print(std::string(orb::screen_columns, ' '));
  con_.locate(row, 1);
}

void ScreenDialogue::draw_frame(const std::string& title, const std::string& help) {
  con_.color(fix_colour::text, fix_colour::background);
  con_.cls();
  notice_top_ = notice_row;
  con_.color(fix_colour::help_text, fix_colour::help);
  con_.locate(help_row, 1);
  con_.print(pad(help, orb::screen_columns));
  con_.color(fix_colour::title, fix_colour::background);
  print_rows(1, wrapped_lines(title, orb::screen_columns - 2, 2));
  con_.color(fix_colour::text, fix_colour::background);
}

int ScreenDialogue::print_rows(int row, const std::vector<std::string>& rows) {
  for (const std::string& r : rows) {
    con_.locate(row++, 2);
    con_.print(r);
  }
  return row;
}

void ScreenDialogue::clear_notice() {
  for (int row = notice_top_; row <= notice_row; ++row) clear_row(row);
  notice_top_ = notice_row;
}

void ScreenDialogue::show_notice() {
  clear_notice();
  if (notice_.empty()) return;
  const std::vector<std::string> rows = notice_rows(notice_, orb::screen_columns);
  notice_top_ = std::max(2, notice_row + 1 - static_cast<int>(rows.size()));
  for (int row = notice_top_; row < notice_row; ++row) clear_row(row);
  con_.color(fix_colour::notice, fix_colour::background);
  print_rows(notice_top_, rows);
  con_.color(fix_colour::text, fix_colour::background);
  notice_.clear();
}

std::optional<std::string> ScreenDialogue::ask_or_leave(int row, const std::string& prompt,
                                                        const std::function<std::string(const std::string&)>& check) {
  for (;;) {
    clear_row(row);
    con_.locate(row, 2);
    const std::optional<std::string> typed = con_.input_line_or_leave(prompt + "? ");
    if (!typed) {
      clear_notice();
      return std::nullopt;
    }
    const std::string answer = trimmed(*typed);
    // A long answer runs on into the rows below the prompt.
    const int answer_end = std::max(row, con_.screen().row() - 1);
    const std::string wrong = check(answer);
    if (wrong.empty()) {
      clear_notice();
      return answer;
    }
    for (int r = row + 1; r <= std::min(answer_end, notice_top_ - 1); ++r) clear_row(r);
    con_.beep();
    notice_ = wrong;
    show_notice();
  }
}

int ScreenDialogue::show_wrapped(int row, const std::string& text, int last_row, std::size_t indent) {
  for (const std::string& line : wrapped_lines(text, orb::screen_columns - 2, std::min<std::size_t>(indent, 20))) {
    if (row > last_row) break;
    clear_row(row);
    con_.locate(row, 2);
    con_.print(line);
    ++row;
  }
  return row;
}

bool ScreenDialogue::ask_all(const std::vector<Question>& questions, std::size_t first) {
  const auto asked = [&questions](std::size_t i) { return !questions[i].left_out || !questions[i].left_out(); };
  std::size_t i = first;
  while (i < questions.size()) {
    if (!asked(i)) {
      ++i;
      continue;
    }
    const Question& q = questions[i];
    const auto answer = ask_or_leave(q.row, q.prompt(), q.check);
    if (answer) {
      q.take(*answer);
      ++i;
      continue;
    }
    // Back to the question before that was asked.
    std::size_t back = i;
    while (back > 0 && !asked(back - 1)) --back;
    if (back == 0) return false;
    for (std::size_t r = back - 1; r < questions.size(); ++r) clear_row(questions[r].row);
    i = back - 1;
  }
  return true;
}

std::optional<bool> ScreenDialogue::ask_yes_no(int row, const std::string& question) {
  clear_row(row);
  con_.locate(row, 2);
  con_.print(question + " (Y/N) ");
  for (;;) {
    const orb::KeyText key = con_.key_wait();
    if (key.size() == 1) {
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
      if (c == 'Y' || c == 'N') {
        con_.print(std::string(1, c));
        return c == 'Y';
      }
      if (c == 27) return std::nullopt;
    }
    con_.beep();
  }
}

char ScreenDialogue::page_through(const PagedView& view, const std::string& help, const std::string& exits) {
  const ViewRows rows = view_rows(view, orb::screen_columns);
  draw_frame("", help);
  con_.color(fix_colour::title, fix_colour::background);
  const int head_row = print_rows(1, rows.title);
  con_.color(fix_colour::text, fix_colour::background);
  print_rows(head_row, rows.head);
  print_rows(list_top - 1, {rows.header});
  std::size_t first = 0;
  const std::size_t last_first = last_page_first(rows.lines.size());
  for (;;) {
    clear_notice();
    for (int r = 0; r < list_rows; ++r) {
      const std::size_t i = first + static_cast<std::size_t>(r);
      clear_row(list_top + r);
      if (i < rows.lines.size()) con_.print(" " + rows.lines[i]);
    }
    clear_row(page_status_row);
    print_rows(page_status_row, {page_status(first, rows.lines.size())});
    show_notice();
    con_.locate(help_row, 1);
    const orb::KeyText key = con_.key_wait();
    if (const int code = scan_code(key); code != 0) {
      first = scrolled(first, code, last_first);
      continue;
    }
    if (key.size() != 1) continue;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (c == 27 || exits == any_key || (c != 0 && exits.find(c) != std::string::npos)) return c;
  }
}

void ScreenDialogue::show_day_lines(const std::string& title, const std::vector<std::string>& lines) {
  page_through({title, {}, "", lines}, scroll_help, "");
}

void ScreenDialogue::show_drawing(const std::string& title, const std::string& help,
                                  const std::vector<std::string>& rows) {
  draw_frame(title, help);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    con_.locate(2 + static_cast<int>(i), 1);
    con_.print(rows[i]);
  }
  con_.locate(help_row, 1);
  con_.key_wait();
}

}  // namespace orbfix
