// The calculators started from the menu in a real pseudo-terminal: one
// computation each, its results and colours as the terminal shows them, and
// back to the menu. One table, a row a program: the stops of its run, each
// a text awaited on a row, what is then on the screen, and what is typed.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/menu_choice.hpp"
#include "tests/support/pty_session.hpp"

namespace {

using namespace std::chrono_literals;
using orb::pty::highlight_bg;
using orb::pty::highlight_fg;
using orb::pty::Session;

// ANSI palette numbers.
constexpr int ansi_blue = 4;
constexpr int ansi_cyan = 6;
constexpr int ansi_white = 7;  // light grey, the white of the programs

struct Row {
  int row;
  std::string text;
};

// A cell's glyph and colours; an empty text or a colour of -1 is not
// checked.
struct Cell {
  int row;
  int column;
  std::string text;
  int fg = -1;
  int bg = -1;
};

// A cell showing `text` in the menu's highlight colours, the ones a program
// that sets none finds.
Cell found_colours(int row, int column, std::string text) {
  return {row, column, std::move(text), highlight_fg, highlight_bg};
}

// A stop is awaited until its prompt and everything it then expects hold
// together (a frame can arrive in pieces, and the screen goes on changing
// after the prompt shows); what still fails at the deadline is reported.
struct Stop {
  int row = 0;                      // the row awaited; 0: none
  std::string prompt;               // the text awaited on it
  std::vector<Row> rows{};          // then rows as they read
  std::vector<Row> rows_holding{};  // then rows that contain a text
  std::vector<Cell> cells{};
  std::vector<std::string> absent{};  // texts nowhere on the screen
  std::string typed{};                // then typed
};

struct CalculatorRun {
  std::string program;
  int menu_item;  // chosen from the menu first; 0: the stops move the bar
  std::vector<Stop> stops;
};

void PrintTo(const CalculatorRun& c, std::ostream* os) { *os << c.program; }

// The menu drawn afresh after a run, its bar on the first item.
const Stop menu_again{18, "to Hi-Lite, Enter to Sel."};
const Stop first_item{6, "Celestial Navigation"};
constexpr std::string_view down = "\x1b[B";

std::string box_top() {
  std::string line = std::string(19, ' ') + "╔";
  for (int i = 0; i < 27; ++i) line += "═";
  return line + "╗";
}

std::vector<CalculatorRun> runs() {
  std::vector<CalculatorRun> all;

  // "Time, Rate or Distance" is the second item: its box of choices, the
  // bar on line 1 in blue on white and the rest white on blue; down to Rate.
  all.push_back({"ORBPACE",
                 2,
                 {{8,
                   "4. Quit to Main Menu",
                   {{3, "    Please make a selection"}, {4, box_top()}},
                   {},
                   {{5, 25, "", ansi_blue, ansi_white}, {6, 25, "", ansi_white, ansi_blue}},
                   {},
                   "\x1b[B\r"},
                  {12, "ENTER TIME (HH.mmss) AND DISTANCE T,D?", {}, {}, {}, {}, "1.30,100\r"},
                  {14, "RATE IS 66.67  KNOTS"},
                  {8, "4. Quit to Main Menu", {}, {}, {}, {}, "4"},
                  menu_again,
                  first_item}});

  // "Distance Off fixed Object" is the third item.
  all.push_back(
      {"ORBABEAM",
       3,
       {{5, "MAGNETIC HEADING =?", {{3, "ISTANCE RUN.(ASSUMES CONSTANT HEADING AND SPEED)"}}, {}, {}, {}, "0\r"},
        {7, "FIRST MAG BEARING =?", {}, {}, {}, {}, "30\r"},
        {9, "SECOND MAG BEARING =?", {}, {}, {}, {}, "60\r"},
        {11, "DISTANCE RAN BETWEEN BEARINGS =?", {}, {}, {}, {}, "5\r"},
        {22,
         "RUN AGAIN ? (Y/N)",
         {{15, "DISTANCE OFF BEARING 1 =  8.7"},
          {17, "DISTANCE OFF BEARING 2 =  5.0"},
          {19, "DIST OFF WHEN ABEAM  4.3"},
          {21, "DISTANCE TO GO TILL ABEAM  2.5"}},
         {},
         {found_colours(15, 1, "D")},
         {},
         "n"},
        menu_again,
        first_item}});

  // "Great Circle Intercept" is the fourth item.
  all.push_back({"ORBCROSS",
                 4,
                 {{6, "WHAT IS DEPARTURE LATITUDE,LONGITUDE?", {{2, " LONGITUDE"}}, {}, {}, {}, "40.0000,70.0000\r"},
                  {8, "WHAT IS DESTINATION LATITUDE,LONGITUDE?", {}, {}, {}, {}, "50.0000,5.0000\r"},
                  {10, "WHAT IS INTERMEDIATE LONGITUDE?", {}, {}, {}, {}, "20\r"},
                  {15,
                   "RUN AGAIN ? (Y/N)",
                   {{14, "        INTERMEDIATE LAT. IS   51°:16 m:18.0 s"}},
                   {},
                   {found_colours(14, 9, "I")},
                   {},
                   "N"},
                  menu_again,
                  first_item}});

  // "Great Cir. Course & Dist." is the fifth item.
  all.push_back(
      {"ORBARC",
       5,
       {{7,
         "ENTER DEPARTURE LAT,LONG(DD.mmss,DDD.mmss)?",
         {{1, "This program computes great circle course and distance."}, {3, "and Eastern coordinates as neg.(-)"}},
         {},
         {},
         {},
         "40.0000,70.0000\r"},
        {9, "ENTER DESTINATION LAT,LONG(DD.mmss,DDD.mmss)?", {}, {}, {}, {}, "50.0000,5.0000\r"},
        {15,
         "RUN AGAIN ? (Y/N)",
         {{12, "DISTANCE IS   2731.96 NAUTICAL MILES"}, {14, "INITIAL COURSE IS  54.7 °"}},
         {},
         {found_colours(12, 1, "D")},
         {},
         "N"},
        menu_again,
        first_item}});

  // "Rhumb Line Course & Dist." is the sixth item; it prints in the menu's
  // highlight colours.
  all.push_back({"ORBLOXO",
                 6,
                 {{1, "Enter Departure LAT,LONG (DD.mmss,DDD.mmss)?", {}, {}, {}, {}, "10,170\r"},
                  {3, "Enter Destination LAT,LONG (DD.mmss,DDD.mmss)?", {}, {}, {}, {}, "20,-170\r"},
                  {6,
                   "RUN AGAIN ? (Y/N)",
                   {{5, "COURSE = 297.3  DISTANCE = 1310.2"}, {6, std::string(25, ' ') + "RUN AGAIN ? (Y/N)"}},
                   {},
                   {found_colours(5, 1, "C")},
                   {},
                   "n"},
                  menu_again,
                  first_item}});

  // "Compute Drift", six rows below the first item, reached one key at a
  // time with the bar checked on each row down to row 12; the program prints in the colours
  // it was started in, the menu's highlight pair, and the menu comes back
  // with none of its results and the bar on the first item.
  {
    CalculatorRun drift{"DRIFT", 0, {{18, "to Hi-Lite, Enter to Sel.", {}, {}, {}, {}, std::string(down)}}};
    for (int row = 7; row < 12; ++row) {
      drift.stops.push_back({0, "", {}, {}, {{row, 26, "", -1, highlight_bg}}, {}, std::string(down)});
    }
    drift.stops.push_back({0, "", {}, {{12, "Compute Drift"}}, {{12, 26, "", -1, highlight_bg}}, {}, "\r"});
    const std::vector<Stop> rest{
        {1, "This program computes the set and drift of the current."},
        {7,
         "(3) Course and speed made good in a known current",
         {},
         {},
         {{1, 1, "", highlight_fg, highlight_bg}, {25, 80, "", -1, highlight_bg}},
         {},
         "2"},
        {9, "ENTER INTENDED TRUE COURSE (DDD.mmss)?", {}, {}, {}, {}, "90\r"},
        {11, "ENTER SPEED THROUGH THE WATER (KNOTS)?", {}, {}, {}, {}, "10\r"},
        {13, "ENTER SET,DRIFT OF THE CURRENT (DDD.mmss,KNOTS)?", {}, {}, {}, {}, "0,2\r"},
        {18,
         "RUN AGAIN ? (Y/N)",
         {{9, "ENTER INTENDED TRUE COURSE (DDD.mmss)? 90"},
          {15, "COURSE TO STEER IS 101.5 \u00b0"},
          {16, ""},
          {17, "SPEED MADE GOOD IS  9.80 KNOTS"},
          {18, "                         RUN AGAIN ? (Y/N)"}},
         {},
         {},
         {},
         "n"},
        menu_again,
        {6, "Celestial Navigation", {}, {}, {{6, 23, "", -1, highlight_bg}}, {"DRIFT IS", "RUN AGAIN"}},
    };
    drift.stops.insert(drift.stops.end(), rest.begin(), rest.end());
    all.push_back(drift);
  }

  // "Intercept Another Ship" is the eighth item; white on blue.
  const std::string at25(24, ' ');
  all.push_back({"ORBMEET",
                 8,
                 {{3, "What is the distance to object ?", {}, {}, {}, {}, "10\r"},
                  {5, "What is the Speed of object ?", {}, {}, {}, {}, "10\r"},
                  {7, "What is your Speed ?", {}, {}, {}, {}, "20\r"},
                  {9, "What is bearing of object ?", {}, {}, {}, {}, "90\r"},
                  {11, "What is path of object ?", {}, {}, {}, {}, "360\r"},
                  {19,
                   "RUN AGAIN? (Y/N)",
                   {{13, at25 + "Time to Intercept is   0 hr 34 min  38 sec"},
                    {15, at25 + "Course to Intercept is  60.00 °"},
                    {17, at25 + "Distance Traveled to Intercept is  11.5  Miles"}},
                   {},
                   {{15, 25, "", ansi_white, ansi_blue}, {25, 80, "", -1, ansi_blue}},
                   {},
                   "n"},
                  menu_again,
                  first_item}});

  // "Compute DR Position" is the ninth item; the menu's highlight colours.
  all.push_back({"ORBTRACK",
                 9,
                 {{1, "What is the departure Latitude ? DD.mmss ?", {}, {}, {}, {}, "40.0000\r"},
                  {2, "What is the departure Longitude ? DDD.mmss ?", {}, {}, {}, {}, "70.0000\r"},
                  {3, "What is the course? ?", {}, {}, {}, {}, "30\r"},
                  {4, "What is the distance ? ?", {}, {}, {}, {}, "100\r"},
                  {8,
                   "RUN AGAIN? (Y/N)",
                   {{5, "  41 ° 26 m 36 s"}, {6, "  68 ° 54 m 17 s"}, {8, std::string(30, ' ') + "RUN AGAIN? (Y/N)"}},
                   {},
                   {found_colours(5, 3, "4")},
                   {},
                   "n"},
                  menu_again,
                  first_item}});

  // "Star Finder" is the tenth item: cyan on blue for the text, blue for the
  // whole screen (a blank cell shows no foreground).
  all.push_back({"ORBFIND",
                 10,
                 {{3, "Observed Altitude (DD.mmss) ?", {}, {}, {}, {}, "00.0000\r"},
                  {5, "DR Latitude (DD.mmss)?", {}, {}, {}, {}, "00.0000\r"},
                  {7, "True Bearing of the body ?", {}, {}, {}, {}, "105.7\r"},
                  {22,
                   "RUN AGAIN ? (Y/N)",
                   {{9, std::string(30, ' ') + "Declination Equals -15"},
                    {11, std::string(37, ' ') + "GEINAH"},
                    {14, std::string(37, ' ') + "ZUBENELGENUBI"},
                    {15, ""},
                    {20, std::string(35, ' ') + "END OF SEARCH"}},
                   {},
                   {{11, 38, "", ansi_cyan, ansi_blue}, {1, 1, "", -1, ansi_blue}, {25, 80, "", -1, ansi_blue}},
                   {},
                   "n"},
                  menu_again,
                  first_item}});
  return all;
}

// Whether the cell shows what `c` asks for.
bool cell_holds(const Session& s, const Cell& c) {
  const orb::pty::CellView seen = s.cell(c.row, c.column);
  return (c.text.empty() || seen.text == c.text) && (c.fg < 0 || seen.fg_index == c.fg) &&
         (c.bg < 0 || seen.bg_index == c.bg);
}

// Whether the screen shows everything the stop expects.
bool stop_reached(const Session& s, const Stop& stop) {
  if (stop.row > 0 && s.row(stop.row).find(stop.prompt) == std::string::npos) return false;
  for (const Row& r : stop.rows) {
    if (s.row(r.row) != r.text) return false;
  }
  for (const Row& r : stop.rows_holding) {
    if (s.row(r.row).find(r.text) == std::string::npos) return false;
  }
  for (const Cell& c : stop.cells) {
    if (!cell_holds(s, c)) return false;
  }
  for (const std::string& text : stop.absent) {
    if (s.screen_text().find(text) != std::string::npos) return false;
  }
  return true;
}

class CalculatorTerminal : public ::testing::TestWithParam<CalculatorRun> {};

TEST_P(CalculatorTerminal, FromTheMenuAndBack) {
  const CalculatorRun& run = GetParam();
  Session s(orb::pty::menu_options());
  if (run.menu_item > 0) {
    ASSERT_TRUE(orb::pty::choose_menu_item(s, run.menu_item));
  }
  for (std::size_t i = 0; i < run.stops.size(); ++i) {
    const Stop& stop = run.stops[i];
    SCOPED_TRACE("stop " + std::to_string(i + 1) + " \"" + stop.prompt + "\"");
    if (s.wait_until([&stop](const Session& t) { return stop_reached(t, stop); })) {
      if (!stop.typed.empty()) s.send(stop.typed);
      continue;
    }
    // Not reached: what differs, on the screen as it stands.
    if (stop.row > 0) {
      ASSERT_NE(s.row(stop.row).find(stop.prompt), std::string::npos) << s.screen_text();
    }
    for (const Row& r : stop.rows) EXPECT_EQ(s.row(r.row), r.text) << "row " << r.row;
    for (const Row& r : stop.rows_holding) {
      EXPECT_NE(s.row(r.row).find(r.text), std::string::npos) << "row " << r.row << ": " << s.row(r.row);
    }
    for (const Cell& c : stop.cells) {
      const orb::pty::CellView seen = s.cell(c.row, c.column);
      EXPECT_TRUE(cell_holds(s, c)) << "cell " << c.row << "," << c.column << " shows \"" << seen.text << "\" in "
                                    << seen.fg_index << " on " << seen.bg_index << ", not \"" << c.text << "\" in "
                                    << c.fg << " on " << c.bg;
    }
    for (const std::string& text : stop.absent) EXPECT_EQ(s.screen_text().find(text), std::string::npos) << text;
    FAIL() << s.screen_text();
  }
}

INSTANTIATE_TEST_SUITE_P(Calculators, CalculatorTerminal, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<CalculatorRun>& p) { return p.param.program; });

}  // namespace
