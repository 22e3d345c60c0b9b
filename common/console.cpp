#include "common/console.hpp"

#include <algorithm>

#include "common/print_template.hpp"
#include "common/program_names.hpp"
#include "common/text_value.hpp"

namespace orb {

Console::Console(Terminal& terminal, Screen& screen) : terminal_(terminal), screen_(screen) {}

void Console::color(int fg, int bg) {
  screen_.set_colours(
      Colours{static_cast<std::uint8_t>(std::clamp(fg, 0, 15)), static_cast<std::uint8_t>(std::clamp(bg, 0, 15))});
}

void Console::cls() { screen_.clear(); }

void Console::locate(int row, int column) { screen_.locate(row, column); }

void Console::locate_column(int column) { screen_.locate(screen_.row(), column); }

void Console::print(std::string_view text) { screen_.put_text(std::string(text)); }

void Console::print_line(std::string_view text) {
  print(text);
  screen_.line_end();
}

void Console::print_using(std::string_view tmpl, std::initializer_list<double> values) {
  print(format_template(tmpl, values));
}

void Console::print_using_line(std::string_view tmpl, std::initializer_list<double> values) {
  print_line(format_template(tmpl, values));
}

std::string Console::read_line(std::string_view prompt, bool question_mark, bool* left) {
  print(prompt);
  if (question_mark) print("? ");
  std::string line;
  for (;;) {
    const KeyText key = key_wait_shown();
    if (key.size() != 1) continue;  // extended keys do not edit the line
    const auto ch = static_cast<std::uint8_t>(key[0]);
    if (ch == 13) break;
    if (ch == 8) {  // Backspace takes back the last character
      if (!line.empty()) erase_last(line);
      continue;
    }
    if (ch == 27 && left != nullptr && line.empty()) {
      *left = true;
      break;
    }
    if (ch == 27) {  // Escape clears what has been typed
      while (!line.empty()) erase_last(line);
      continue;
    }
    if (ch < 32) continue;  // other control keys are not part of a line
    if (line.size() >= max_input_length) {
      beep();
      continue;
    }
    line.push_back(static_cast<char>(ch));
    screen_.put(ch);
  }
  screen_.line_end();
  return line;
}

void Console::erase_last(std::string& line) {
  line.pop_back();
  screen_.back_space();
  screen_.put(' ');
  screen_.back_space();
}

KeyText Console::key_wait_shown() {
  screen_.set_cursor_visible(true);
  terminal_.present(screen_);
  KeyText key = terminal_.read_key();
  screen_.set_cursor_visible(false);
  return key;
}

std::vector<std::string> Console::split_fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

void Console::assign_field(const std::string& field, std::string& item) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos) {
    item.clear();
    return;
  }
  item = field.substr(first, field.find_last_not_of(' ') - first + 1);
}

void Console::assign_field(const std::string& field, float& item) { item = leading_number_single(field); }

void Console::assign_field(const std::string& field, double& item) { item = leading_number(field); }

std::string Console::input_line(std::string_view prompt) { return read_line(prompt, false); }

std::optional<std::string> Console::input_line_or_leave(std::string_view prompt) {
  bool left = false;
  std::string line = read_line(prompt, false, &left);
  if (left) return std::nullopt;
  return line;
}

KeyText Console::key_wait() {
  terminal_.present(screen_);
  return terminal_.read_key();
}

void Console::beep() { terminal_.beep(); }

void Console::pause(std::chrono::milliseconds duration) {
  terminal_.present(screen_);
  terminal_.sleep(duration);
}

bool Console::can_start(std::string_view name) const { return terminal_.can_start(name); }

void Console::start(std::string_view name) {
  const std::optional<std::string_view> known = suite_program_name(name);
  throw HandOver{std::string(known ? *known : name)};
}

void Console::restart() { throw Restart{}; }

void Console::end() { throw EndProgram{}; }

}  // namespace orb
