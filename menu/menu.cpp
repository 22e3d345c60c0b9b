#include "menu/menu.hpp"

#include <chrono>
#include <cmath>

#include "common/cp437.hpp"
#include "common/program_names.hpp"

namespace orbhub {

namespace {

int whole(float value) { return static_cast<int>(std::lround(value)); }

constexpr std::array<std::string_view, 14> item_texts{
    "",
    "   Celestial Navigation     ",
    "   Time, Rate or Distance   ",
    "   Distance Off fixed Object",
    "   Great Circle Intercept   ",
    "   Great Cir. Course & Dist.",
    "   Rhumb Line Course & Dist.",
    "   Compute Drift            ",
    "   Intercept Another Ship   ",
    "   Compute DR Position      ",
    "   Star Finder              ",
    "   Quit to DOS              ",
    "                            ",
    "  \x18\x19 to Hi-Lite, Enter to Sel.",
};

// How long " Not a Valid Selection " (or a failed start) stays up.
constexpr std::chrono::milliseconds notice_pause{1000};

}  // namespace

std::string_view program_of_item(int item) { return orb::program_of_menu_item(item); }

void Menu::draw_box() {
  const auto run = static_cast<std::size_t>(whole(box_right - box_left + 1));
  const std::string top = "\xC9" + std::string(run, '\xCD') + "\xBB";
  const std::string middle = "\xBA" + std::string(run, ' ') + "\xBA";
  const std::string bottom = "\xC8" + std::string(run, '\xCD') + "\xBC";
  con.locate(whole(box_top), whole(box_left));
  con.color(14, 1);
  con.print_line(top);
  for (int row = whole(box_top) + 1; row <= whole(box_bottom) - 1; ++row) {
    con.locate(row, whole(box_left));
    con.print_line(middle);
  }
  con.locate(whole(box_bottom), whole(box_left));
  con.print_line(bottom);
}

void Menu::fill_items() {
  for (std::size_t i = 1; i < item_texts.size(); ++i) menu_items[i] = std::string(item_texts[i]);
}

void Menu::draw_items() {
  con.color(7, 1);
  for (int i = 1; i <= whole(item_count); ++i) {
    con.locate(whole(box_top) + 1 + i, whole(item_column));
    con.print_line(menu_items[static_cast<std::size_t>(i)]);
  }
}

void Menu::redraw_bar() {
  con.locate(whole(previous_row), whole(item_column));
  con.color(7, 1);
  con.print_line(menu_items[static_cast<std::size_t>(whole(previous_selection))]);
  previous_row = selection_row;
  previous_selection = selection;
  con.color(0, 7);
  con.locate(whole(selection_row), whole(item_column));
  con.print_line(menu_items[static_cast<std::size_t>(whole(selection))]);
}

void Menu::act_on_selection() {
  const int item = whole(selection);
  const std::string_view program = program_of_item(item);
  if (!program.empty()) {
    if (con.can_start(program)) con.start(program);
    // The program is not installed: say so where the menu's notices go,
    // then show the menu afresh.
    con.locate(22, 28);
    con.print_line(" " + std::string(program) + " is not installed ");
    con.pause(notice_pause);
    con.restart();
  }
  if (item == 11) {
    con.color(7, 0);
    con.cls();
    con.end();
  }
  con.locate(22, 28);
  con.print_line(" Not a Valid Selection ");
  con.pause(notice_pause);
  con.restart();
}

void Menu::run() {
  con.color(7, 0);
  con.cls();
  draw_box();
  fill_items();
  draw_items();
  selection = 1;
  previous_selection = 1;
  selection_row = box_top + 2;
  previous_row = box_top + 2;
  last_row = selection_row + 12;
  con.color(0, 7);
  con.locate(whole(selection_row), whole(item_column));
  con.print(menu_items[1]);

  for (;;) {
    const orb::KeyText key = con.key_wait();
    if (key.empty()) continue;
    const auto code = static_cast<unsigned char>(key.back());
    if (code == 80) {
      if (selection < item_count) {
        selection += 1;
        selection_row += 1;
      } else {
        selection = 1;
        selection_row = box_top + 2;
      }
      redraw_bar();
    } else if (code == 72) {
      if (selection > 1) {
        selection -= 1;
        selection_row -= 1;
      } else {
        selection = item_count;
        selection_row = last_row;
      }
      redraw_bar();
    } else if (code == 13) {
      act_on_selection();
    }
  }
}

void run_menu(orb::Console& con) {
  Menu menu(con);
  menu.run();
}

}  // namespace orbhub
