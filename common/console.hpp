// The console services every program is written against: colours, clear,
// locate, print, template print, line input, keys, beep, and the hand-over
// to another program. All output goes into the screen model; the terminal
// is brought up to date before every wait for input and at the end.
#pragma once

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/key_decoder.hpp"
#include "common/screen.hpp"
#include "common/terminal.hpp"

namespace orb {

// Thrown by the services that never return. The program runner catches them
// and carries them out (exec, exit, or a fresh start); the headless form
// records them.
struct HandOver {
  std::string name;  // the suite's own spelling, e.g. "ORBHUB"
};
struct Restart {};
struct EndProgram {};

// Longest line that line input takes; further typed characters beep.
inline constexpr std::size_t max_input_length = 255;

class Console {
 public:
  // The screen outlives a restart of the program, as a console's does.
  Console(Terminal& terminal, Screen& screen);

  // Colour pair: foreground 0..15, background 0..15.
  void color(int fg, int bg);
  // Blanks in the current background, cursor to 1,1.
  void cls();
  // Cursor to a row (1..25) and column (1..80), or to a column of the
  // current row.
  void locate(int row, int column);
  void locate_column(int column);

  // A code-page-437 text at the cursor, without and with a line end.
  void print(std::string_view text);
  void print_line(std::string_view text = {});

  // Template print: "#" digit positions with an optional "." make a field;
  // each value fills the next field, rounded half away from zero to the
  // places shown and right-aligned. A minus sign takes a digit position; a
  // number too wide for its field is printed whole; a NaN or an infinity
  // prints as a field of "?". The text around the fields is copied, up to
  // the first field that no value fills.
  void print_using(std::string_view tmpl, std::initializer_list<double> values);
  void print_using_line(std::string_view tmpl, std::initializer_list<double> values);

  // Line input: shows the prompt followed by "? ", reads a line ended by
  // Enter and fills the items in order from its comma-separated fields.
  // Texts are trimmed of blanks; numbers take the field's leading decimal
  // number (0 when there is none, or when it is beyond the item's range);
  // missing fields give 0 or an empty text, extra fields are ignored.
  template <class... Items>
  requires(sizeof...(Items) > 0) void input(std::string_view prompt, Items&... items) {
    const std::vector<std::string> fields = split_fields(read_line(prompt, true));
    std::size_t next = 0;
    const std::string none;
    auto field = [&]() -> const std::string& { return next < fields.size() ? fields[next++] : none; };
    (assign_field(field(), items), ...);
  }
  // Whole-line input: the prompt as given, the whole line, commas too.
  std::string input_line(std::string_view prompt);
  // The same, except that Esc on an empty line gives nothing: a way to
  // leave a run of questions (Esc on a typed line still clears it).
  std::optional<std::string> input_line_or_leave(std::string_view prompt);

  // One key, not shown: one byte, or 0 and the scan code. Blocks.
  KeyText key_wait();
  void beep();
  void pause(std::chrono::milliseconds duration);

  // Whether the program can be started by `start`.
  [[nodiscard]] bool can_start(std::string_view name) const;
  // The running program ends and the named one starts, in the colours now
  // current. `name` is matched without regard to case.
  [[noreturn]] void start(std::string_view name);
  // The running program starts again from its first step.
  [[noreturn]] void restart();
  // Back to the operating system.
  [[noreturn]] void end();

  [[nodiscard]] Screen& screen() { return screen_; }
  [[nodiscard]] const Screen& screen() const { return screen_; }
  [[nodiscard]] Terminal& terminal() { return terminal_; }

 private:
  // `left` (when given) is set when Esc is typed on an empty line, which
  // then ends the input.
  std::string read_line(std::string_view prompt, bool question_mark, bool* left = nullptr);
  KeyText key_wait_shown();
  // Takes the last typed character off the line and off the screen.
  void erase_last(std::string& line);
  static std::vector<std::string> split_fields(const std::string& line);
  static void assign_field(const std::string& field, std::string& item);
  static void assign_field(const std::string& field, float& item);
  static void assign_field(const std::string& field, double& item);

  Terminal& terminal_;
  Screen& screen_;
};

}  // namespace orb
