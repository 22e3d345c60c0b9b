// ORBHUB: the menu of the suite, a box of tasks with a highlight bar.
#pragma once

#include <array>
#include <string>

#include "common/console.hpp"

namespace orbhub {

// The program-wide values of the menu. Small whole values are held in
// single precision and rounded to nearest where a screen place or a table
// index is needed.
struct Menu {
  explicit Menu(orb::Console& console) : con(console) {}

  orb::Console& con;
  float box_top = 4;
  float box_left = 22;
  float box_bottom = 20;
  float box_right = 52;
  float item_count = 13;
  std::array<std::string, 14> menu_items{};  // indexed 1..13
  float item_column = 23;
  float selection = 1;
  float selection_row = 6;
  float previous_selection = 1;
  float previous_row = 6;
  float last_row = 18;

  // The whole dialogue: draw, move the bar, act on Enter. Never returns.
  [[noreturn]] void run();
  void draw_box();
  void fill_items();
  void draw_items();
  void redraw_bar();
  [[noreturn]] void act_on_selection();
};

// What item i starts, from the suite's registry; empty for an item that
// starts no program.
std::string_view program_of_item(int item);

// The menu's dialogue, as run by main and by the tests.
void run_menu(orb::Console& con);

}  // namespace orbhub
