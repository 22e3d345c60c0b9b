/*
 * Draws a framed list of choices and reads keys until one is chosen. The bar's position lives in
 * the object, not on the screen: an arrow key changes it, the lines are painted again from it, and
 * Enter returns it plus one. A digit sets the position and then goes the way of Enter.
 */
#include "calc/orbpace/choice_box.hpp"

namespace orbpace {

namespace {
constexpr char enter = '\r';
}  // namespace

void ChoiceBox::draw_line(orb::Console& con, std::span<const std::string> texts, int j, int column) {
  con.locate(5 + j, column + 5);
  con.print_line(std::to_string(j + 1) + ". " + texts[static_cast<std::size_t>(j + 1)]);
}

void ChoiceBox::choice_box(orb::Console& con, std::span<const std::string> texts, float& choice, int column,
                           int width) {
  const int n = static_cast<int>(texts.size()) - 1;
  const auto run = static_cast<std::size_t>(width);

  con.locate(4, column);
  con.color(7, 1);
  con.print_line("\xC9" + std::string(run, '\xCD') + "\xBB");
  for (int row = 5; row <= n + 4; ++row) {
    con.locate(row, column);
    con.color(7, 1);
    con.print("\xBA");
    con.locate_column(width + column + 1);
    con.color(7, 1);
    con.print_line("\xBA");
  }
  con.locate(n + 5, column);
  con.color(7, 1);
  con.print_line("\xC8" + std::string(run, '\xCD') + "\xBC");
  con.locate(3, 5);
  con.print_line("Please make a selection");

  con.color(1, 7);
  draw_line(con, texts, 0, column);
  con.color(7, 1);
  for (int j = 1; j <= n - 1; ++j) draw_line(con, texts, j, column);

  for (;;) {
    key = con.key_wait();
    if (key.empty()) continue;
    if (key.size() == 2) {
      key = key.substr(1);
      extended_key = 1;
    }
    const auto code = static_cast<unsigned char>(key[0]);
    // 72 and 80 are also the codes of the letters H and P, which is why extended_key is asked for
    // as well.
    if (code == 72 && extended_key == 1 && highlight > 0) {
      highlight -= 1;
      extended_key = 0;
    }
    if (code == 80 && extended_key == 1 && highlight < n - 1) {
      highlight += 1;
      extended_key = 0;
    }
    for (int j = 0; j <= n - 1; ++j) {
      if (j == highlight) {
        con.color(1, 7);
      } else {
        con.color(7, 1);
      }
      draw_line(con, texts, j, column);
    }
    for (int j = 1; j <= n; ++j) {
      if (key == std::to_string(j)) {
        highlight = j - 1;
        // A 3 puts highlight at 2, and the Enter branch below returns 2 + 1 = 3.
        key = std::string(1, enter);
      }
    }
    if (key.size() == 1 && key[0] == enter) {
      choice = static_cast<float>(highlight + 1);
      // The next call paints the first line as highlighted before it reads a key, so the field
      // must agree.
      highlight = 0;
      return;
    }
  }
}

}  // namespace orbpace
