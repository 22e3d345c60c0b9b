// A Sun sight with the real executables in a pseudo-terminal: from the
// menu into the sight reduction and back to the menu.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "sight/tests/sight_fixture.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/screen_waits.hpp"

namespace orbsight {
namespace {

using namespace std::chrono_literals;

// ANSI palette numbers of the DOS colours white (7) and blue (1).
constexpr int ansi_light_grey = 7;
constexpr int ansi_blue = 4;

class SightTerminal : public testing::InTemporaryDirectory {
 protected:
  orb::pty::Options program(const char* name) const {
    orb::pty::Options o;
    o.program = name;
    o.working_directory = directory_.string();
    return o;
  }
};

// The Sun sight's dialogue from its first question: each prompt, the row
// it stands on in the 25-row screen (0: any), and the keys that answer it.
struct Step {
  int row;
  const char* prompt;
  const char* keys;
};
constexpr Step sun_sight[] = {
    {1, "Is this the correct Date? 06/15/1991", ""},
    {2, "(Y)es, (N)o ?", "\r"},
    {0, "Is this the correct Latitude ? 33.3015", "\r"},
    {0, "Is this the correct Longitude? 118.2530", "y\r"},
    {0, "Enter GMT hh:mm:ss ?", "19:30:00\r"},
    {6, "(1) Full Sight Reduction (2) Altitude and Azmith only", "1"},
    {9, "Height of Eye in feet?", "9\r"},
    {11, "Sextant Reading as dd:mm:ss?", "78:10:00\r"},
    {14, "(2) STARS       (4) PLANETS", "1"},
    {10, "<U>pper or <L>ower Limb", "L"},
};

// Answers the dialogue; `on_their_rows`: each prompt must stand on its row,
// else anywhere on the terminal.
// Returns the prompt that did not appear, or nothing.
std::string answer_sun_sight(orb::pty::Session& s, bool on_their_rows) {
  for (const Step& step : sun_sight) {
    const bool shown = on_their_rows && step.row != 0 ? s.wait_for_row(step.row, step.prompt) : s.wait_for(step.prompt);
    if (!shown) return step.prompt;
    s.send(step.keys);
  }
  return {};
}

TEST_F(SightTerminal, SunSightFromTheMenuAndBack) {
  // On 80 x 24 every prompt, every result row and the closing line are
  // shown too: the blank first row of the menu and of the result screen is
  // left out, so each of their rows shows one terminal row higher.
  struct Form {
    int rows;
    int up;  // terminal rows each row of the menu and the results shows higher
  };
  for (const Form form : {Form{25, 0}, Form{24, 1}}) {
    const auto row = [&form](int screen_row) { return screen_row - form.up; };
    const std::string where = std::to_string(form.rows) + " rows";
    store_position("06/15/1991", "33.3015", "118.2530");
    orb::pty::Options o = program("ORBHUB");
    o.rows = form.rows;
    orb::pty::Session s(o);
    ASSERT_TRUE(s.wait_for_row(row(18), "to Hi-Lite, Enter to Sel.")) << where;
    // The bar starts on the first item, "Celestial Navigation".
    s.send("\r");

    ASSERT_EQ(answer_sun_sight(s, form.up == 0), "") << where;

    ASSERT_TRUE(s.wait_for_row(row(24), "press a key to continue")) << where;
    EXPECT_TRUE(orb::pty::rows_show(
        s, {{row(3), std::string(26, ' ') + "Julian date = 2448423.313"},
            {row(6), std::string(13, ' ') + "  GHA = 112\u00b0 23m 28.5s   DEC =  23\u00b0 18m 51.1s  North"},
            {row(10), std::string(29, ' ') + "HC = 78\u00b0 31m  1.8s"},
            {row(12), std::string(32, ' ') + " ZN = 151.0\u00b0"},
            {row(16), std::string(12, ' ') + "Intercept is    8.4 Nautical Miles Away from 151.0 Degrees"},
            {row(24), "    press a key to continue"}}))
        << where;
    EXPECT_EQ(s.cell(row(10), 30).fg_index, ansi_light_grey) << where;
    EXPECT_EQ(s.cell(row(10), 30).bg_index, ansi_blue) << where;

    s.send(" ");
    ASSERT_TRUE(s.wait_for_row(row(18), "to Hi-Lite, Enter to Sel.")) << where;
    // The menu drawn whole, none of the results left.
    EXPECT_TRUE(s.wait_until([&](const orb::pty::Session& t) {
      return t.row(row(6)).find("Celestial Navigation") != std::string::npos &&
             t.row(row(20)).find("╝") != std::string::npos &&
             t.screen_text().find("Nautical Miles") == std::string::npos;
    })) << where
        << "\n"
        << s.screen_text();
    // A confirmed value is not rewritten.
    EXPECT_EQ(read_file("StoDate.dat"), "06/15/1991\n") << where;
    EXPECT_EQ(read_file("StoLat.dat"), "33.3015\n") << where;
    EXPECT_EQ(read_file("StoLong.dat"), "118.2530\n") << where;
  }
}

TEST_F(SightTerminal, EndingAtAnEntryPromptKeepsTheStoredValue) {
  struct Case {
    const char* name;
    bool hang_up;  // else SIGTERM
  };
  for (const Case c : {Case{"terminal closed", true}, Case{"terminated", false}}) {
    store_position("06/15/1991", "33.3015", "118.2530");
    orb::pty::Session s(program("ORBSIGHT"));
    ASSERT_TRUE(s.wait_for("(Y)es, (N)o ?")) << c.name;
    s.send("n\r");
    ASSERT_TRUE(s.wait_for(" Enter Date mm/dd/yyyy")) << c.name;
    s.send("07/0");
    // Ended with the date half typed: the keys are read, and shown.
    ASSERT_TRUE(s.wait_for(" Enter Date mm/dd/yyyy  07/0")) << c.name << "\n" << s.screen_text();
    if (c.hang_up) {
      s.hang_up();
    } else {
      s.signal(SIGTERM);
    }
    EXPECT_TRUE(s.wait_exit().has_value()) << c.name;
    EXPECT_EQ(read_file("StoDate.dat"), "06/15/1991\n") << c.name;
  }
}

TEST_F(SightTerminal, ControlCharactersOfAStoredTextShowAsGlyphs) {
  // An escape sequence that would clear the screen, and a bell.
  write_file("StoDate.dat", "\x1b[2J\x07/15/1991\n");
  write_file("StoLat.dat", "33.3015\n");
  write_file("StoLong.dat", "118.2530\n");
  orb::pty::Session s(program("ORBSIGHT"));
  ASSERT_TRUE(s.wait_for("(Y)es, (N)o ?"));
  // Code page 437: 27 is a left arrow, 7 a bullet.
  EXPECT_TRUE(orb::pty::rows_show(s, {{1, "Is this the correct Date? \u2190[2J\u2022/15/1991"}}));
  EXPECT_EQ(s.output().find("\x1b[2J\x07"), std::string::npos);
}

}  // namespace
}  // namespace orbsight
