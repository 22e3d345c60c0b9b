// What every ORBFIX screen draws and asks with: the frame (title, key help),
// the notice for the next screen, the line input with its checks, a run of
// questions, Y or N, wrapped text, the pager and the drawings. It holds the
// console and the notice only; the program's state is passed to each
// screen beside it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/console.hpp"
#include "common/key_decoder.hpp"
#include "fix/screen/entry_question.hpp"
#include "fix/screen/paged_view.hpp"

namespace orbfix {

// The screen's colours (DOS colour numbers), those of the rest of the
// suite: grey on blue, yellow titles, the menu's black-on-grey bar.
namespace fix_colour {
inline constexpr int text = 7;
inline constexpr int title = 14;
inline constexpr int background = 1;
inline constexpr int bar_text = 0;
inline constexpr int bar = 7;
inline constexpr int notice = 15;
inline constexpr int help_text = 0;
inline constexpr int help = 3;
// Those the shell is left with at the end.
inline constexpr int shell_text = 7;
inline constexpr int shell_background = 0;
}  // namespace fix_colour

// The help row of the screens that ask with the line input.
inline constexpr const char* entry_help = " Enter Take the answer  Esc Clear the line  Backspace Take back a character";

// The help row of the paged screens that only scroll.
inline constexpr const char* scroll_help = " \x18\x19 PgUp PgDn Scroll  Esc Back to the list";

// `text` with blanks after it to at least `width` characters: a column of
// the screens' tables.
std::string pad(std::string text, std::size_t width);

// The scan code of an extended key (orb::scan), or 0 for a plain one.
int scan_code(const orb::KeyText& key);

using Question = EntryQuestion;

class ScreenDialogue {
 public:
  explicit ScreenDialogue(orb::Console& console) : con_(console) {}

  [[nodiscard]] orb::Console& console() { return con_; }

  // The notice the next screen shows (wrapped onto the rows above the
  // notice row when long).
  void tell(std::string text) { notice_ = std::move(text); }
  // The notice waiting to be shown, then forgotten.
  [[nodiscard]] std::string take_notice();

  // A cleared screen with `title` from row 1 and `help` on the help row.
  void draw_frame(const std::string& title, const std::string& help);
  // `rows` printed from column 2 of row `row` on; the row after them.
  int print_rows(int row, const std::vector<std::string>& rows);
  void clear_row(int row);
  // The notice wrapped on the rows up to the notice row, then forgotten;
  // and the rows it took cleared.
  void show_notice();
  void clear_notice();
  // `text` (the code page's) from row `row`, wrapped at word boundaries
  // with a hanging indent, on at most the rows up to `last_row`; the row
  // after the last one written.
  int show_wrapped(int row, const std::string& text, int last_row, std::size_t indent = 2);

  // Asks on row `row` with the suite's line input until `check` takes the
  // answer (trimmed of blanks): `check` gives an empty text for an answer
  // it takes, else what is wrong, which is shown on the notice row with a
  // beep before the question is asked again. Esc on an empty answer gives
  // nothing: the way out of a run of questions.
  std::optional<std::string> ask_or_leave(int row, const std::string& prompt,
                                          const std::function<std::string(const std::string&)>& check);
  // Asks `questions` in turn from the one at `first`. Esc on an empty
  // answer goes back to the question before (its row and those after it
  // cleared), and from the first gives false: the screen goes back to the
  // list. True once the last is answered.
  bool ask_all(const std::vector<Question>& questions, std::size_t first = 0);
  // Y or N typed after `question` on row `row`: true for Y, false for N,
  // nothing for Esc; any other key beeps.
  std::optional<bool> ask_yes_no(int row, const std::string& question);

  // Shows `view` under the key row `help`, its lines paged in the rows
  // list_top .. list_bottom with Up, Down, PgUp and PgDn, until Esc or one
  // of `exits` (upper case) is typed: returns that key (27 for Esc). With
  // `exits` any_key, every plain key leaves.
  static constexpr const char* any_key = "\x01any";
  char page_through(const PagedView& view, const std::string& help, const std::string& exits);
  // `lines` under `title` (both UTF-8), paged, until Esc.
  void show_day_lines(const std::string& title, const std::vector<std::string>& lines);
  // `rows` of characters (a drawing) from row 2 under `title`, until a key
  // is typed.
  void show_drawing(const std::string& title, const std::string& help, const std::vector<std::string>& rows);

 private:
  orb::Console& con_;
  std::string notice_;
  int notice_top_ = notice_row;  // the highest row the notice shown took
};

}  // namespace orbfix
