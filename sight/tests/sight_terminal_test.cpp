// A Sun sight with the real executables in a pseudo-terminal: from the
// menu into the sight reduction and back to the menu.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tests/support/pty_session.hpp"
#include "sight/tests/sight_fixture.hpp"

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

TEST_F(SightTerminal, SunSightFromTheMenuAndBack) {
  store_position("06/15/1991", "33.3015", "118.2530");
  orb::pty::Session s(program("ORBHUB"));
  ASSERT_TRUE(s.wait_for_row(18, "to Hi-Lite, Enter to Sel."));
  s.settle();
  // The bar starts on the first item, "Celestial Navigation".
  s.send("\r");

  ASSERT_TRUE(s.wait_for_row(1, "Is this the correct Date? 06/15/1991"));
  ASSERT_TRUE(s.wait_for_row(2, "(Y)es, (N)o ?"));
  s.send("\r");
  ASSERT_TRUE(s.wait_for("Is this the correct Latitude ? 33.3015"));
  s.send("\r");
  ASSERT_TRUE(s.wait_for("Is this the correct Longitude? 118.2530"));
  s.send("y\r");
  ASSERT_TRUE(s.wait_for("Enter GMT hh:mm:ss ?"));
  s.send("19:30:00\r");
  ASSERT_TRUE(s.wait_for_row(6, "(1) Full Sight Reduction (2) Altitude and Azmith only"));
  s.send("1");
  ASSERT_TRUE(s.wait_for_row(9, "Height of Eye in feet?"));
  s.send("9\r");
  ASSERT_TRUE(s.wait_for_row(11, "Sextant Reading as dd:mm:ss?"));
  s.send("78:10:00\r");
  ASSERT_TRUE(s.wait_for_row(14, "(2) STARS       (4) PLANETS"));
  s.send("1");
  ASSERT_TRUE(s.wait_for_row(10, "<U>pper or <L>ower Limb"));
  s.send("L");

  ASSERT_TRUE(s.wait_for_row(24, "press a key to continue"));
  s.settle();
  EXPECT_EQ(s.row(3), std::string(26, ' ') + "Julian date = 2448423.313");
  EXPECT_EQ(s.row(6), std::string(13, ' ') + "  GHA = 112\u00b0 23m 28.5s   DEC =  23\u00b0 18m 51.1s  North");
  EXPECT_EQ(s.row(10), std::string(29, ' ') + "HC = 78\u00b0 31m  1.8s");
  EXPECT_EQ(s.row(12), std::string(32, ' ') + " ZN = 151.0\u00b0");
  EXPECT_EQ(s.row(16), std::string(12, ' ') + "Intercept is    8.4 Nautical Miles Away from 151.0 Degrees");
  EXPECT_EQ(s.row(24), "    press a key to continue");
  EXPECT_EQ(s.cell(10, 30).fg_index, ansi_light_grey);
  EXPECT_EQ(s.cell(10, 30).bg_index, ansi_blue);

  s.send(" ");
  ASSERT_TRUE(s.wait_for_row(18, "to Hi-Lite, Enter to Sel."));
  ASSERT_TRUE(s.wait_for_row(6, "Celestial Navigation"));
  s.settle();
  EXPECT_EQ(s.screen_text().find("Nautical Miles"), std::string::npos);
  // A confirmed value is not rewritten.
  EXPECT_EQ(read_file("StoDate.dat"), "06/15/1991\n");
  EXPECT_EQ(read_file("StoLat.dat"), "33.3015\n");
  EXPECT_EQ(read_file("StoLong.dat"), "118.2530\n");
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
    s.settle();
    if (c.hang_up) {
      s.hang_up();
    } else {
      s.signal(SIGTERM);
    }
    EXPECT_TRUE(s.wait_exit(5s).has_value()) << c.name;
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
  s.settle();
  // Code page 437: 27 is a left arrow, 7 a bullet.
  EXPECT_EQ(s.row(1), "Is this the correct Date? \u2190[2J\u2022/15/1991");
  EXPECT_EQ(s.output().find("\x1b[2J\x07"), std::string::npos);
}

}  // namespace
}  // namespace orbsight
