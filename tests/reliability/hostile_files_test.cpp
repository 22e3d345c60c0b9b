// The sight program with hostile stored files: huge, binary, full of
// terminal control sequences, or not files at all. It reaches its normal
// prompt, sends none of the file's control bytes to the terminal, and a
// sight still runs to the end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/piped_run.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using namespace orb::support;
namespace fs = std::filesystem;

using Flow = std::vector<std::pair<std::string, std::string>>;  // wait for, then type

const std::string good_date = "06/15/1991", good_lat = "-33.3015", good_long = "118.2530";

// From the stored values (the date refused and entered anew) to a Sun sight
// in altitude-and-azimuth mode and the menu.
Flow after_the_date() {
  return {{"Is this the correct Latitude ? " + good_lat, "Y\r"},
          {"Is this the correct Longitude? " + good_long, "Y\r"},
          {"Enter GMT hh:mm:ss", "12:00:00\r"},
          {"(1) Full Sight Reduction", "2"},
          {"SELECTION", "1"},
          {"press a key to continue", "x"}};
}

Flow date_shown_and_refused() {
  Flow f{{"(Y)es, (N)o", "N\r"}, {" Enter Date mm/dd/yyyy", good_date + "\r"}};
  for (auto& step : after_the_date()) f.push_back(step);
  return f;
}

// The date file is not there to read: every value is entered and confirmed.
Flow everything_entered() {
  return {{" Enter Date mm/dd/yyyy", good_date + "\r"},
          {"Is this the correct Date? " + good_date, "Y\r"},
          {" Enter Latitude dd.mmss", good_lat + "\r"},
          {"Is this the correct Latitude ? " + good_lat, "Y\r"},
          {" Enter Longitude DDD.mmss", good_long + "\r"},
          {"Is this the correct Longitude? " + good_long, "Y\r"},
          {"Enter GMT hh:mm:ss", "12:00:00\r"},
          {"(1) Full Sight Reduction", "2"},
          {"SELECTION", "1"},
          {"press a key to continue", "x"}};
}

const std::string control_sequences = "\x1b]0;stolen title\x07\x1b]2;again\x1b\\\x1b[2J\x1b[3J\x1b"
                                      "c\x1b[?25l\x1b[31;5m\x9b"
                                      "2J06/15/1991";

struct Hostile {
  const char* name;
  void (*prepare)(const TempDir&);
  Flow (*flow)();
};

void stored_latitude_and_longitude(const TempDir& d) {
  d.write("StoLat.dat", good_lat + "\n");
  d.write("StoLong.dat", good_long + "\n");
}

const Hostile hostile_cases[] = {
    {"OneMebibyteLine",
     [](const TempDir& d) {
       d.write("StoDate.dat", std::string(1 << 20, '7'));
       stored_latitude_and_longitude(d);
     },
     date_shown_and_refused},
    {"NulBytes",
     [](const TempDir& d) {
       d.write("StoDate.dat", std::string("06/15\0\0\0"
                                          "1991\n\0\0",
                                          15));
       stored_latitude_and_longitude(d);
     },
     date_shown_and_refused},
    {"TitleAndClearSequences",
     [](const TempDir& d) {
       d.write("StoDate.dat", control_sequences + "\n" + control_sequences);
       stored_latitude_and_longitude(d);
     },
     date_shown_and_refused},
    {"InvalidUtf8",
     [](const TempDir& d) {
       d.write("StoDate.dat", "\xff\xfe\xc3\x28\xa0\xa1\xe2\x28\xa1\xf0\x90\x28\xbc\n");
       stored_latitude_and_longitude(d);
     },
     date_shown_and_refused},
    {"Missing", [](const TempDir& d) { stored_latitude_and_longitude(d); }, everything_entered},
    {"Directory",
     [](const TempDir& d) {
       fs::create_directory(d.file("StoDate.dat"));
       stored_latitude_and_longitude(d);
     },
     everything_entered},
    {"LinkToDevZero",
     [](const TempDir& d) {
       fs::create_symlink("/dev/zero", d.file("StoDate.dat"));
       stored_latitude_and_longitude(d);
     },
     everything_entered},
};

// Escape sequences a renderer of the screen model has no use for: operating
// system commands (titles), full resets, scroll-back clearing, 8-bit CSI.
std::string foreign_control(const std::string& output) {
  for (const char* s : {"\x1b]",
                        "\x1b"
                        "c",
                        "\x1b[3J", "\x1b\\", "\x1b[31;5m"}) {
    if (output.find(s) != std::string::npos) return "the sequence ESC " + std::string(s + 1);
  }
  // Every other ESC starts a control sequence.
  for (std::size_t i = output.find('\x1b'); i != std::string::npos; i = output.find('\x1b', i + 1)) {
    if (i + 1 >= output.size() || output[i + 1] != '[') return "a lone ESC at byte " + std::to_string(i);
  }
  // The byte 0x9b (an 8-bit CSI) may only stand inside a UTF-8 glyph, never
  // right after a plain ASCII byte.
  for (std::size_t i = 0; i < output.size(); ++i) {
    if (static_cast<unsigned char>(output[i]) == 0x9b &&
        (i == 0 || (static_cast<unsigned char>(output[i - 1]) & 0x80) == 0)) {
      return "an 8-bit CSI byte";
    }
  }
  return {};
}

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

class HostileStoredFile : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileStoredFile, ReachesThePromptShowsNoControlsAndCompletesASight) {
  ASSERT_TRUE(suite_executable_exists("ORBSIGHT")) << "ORBSIGHT is not built";
  TempDir dir;
  GetParam().prepare(dir);
  orb::pty::Options o;
  o.program = "ORBSIGHT";
  o.working_directory = dir.path().string();
  orb::pty::Session s(o);
  for (const auto& [wait, type] : GetParam().flow()) {
    ASSERT_TRUE(s.wait_for(wait)) << "no \"" << wait << "\" on the screen:\n" << s.screen_text();
    s.send(type);
  }
  EXPECT_TRUE(s.wait_for("Celestial Navigation")) << "the sight did not end at the menu:\n" << s.screen_text();
  s.settle(50ms);
  const std::string fault = foreign_control(s.output());
  EXPECT_TRUE(fault.empty()) << fault << " reached the terminal";
}

INSTANTIATE_TEST_SUITE_P(Files, HostileStoredFile, ::testing::ValuesIn(hostile_cases),
                         [](const ::testing::TestParamInfo<Hostile>& p) { return std::string(p.param.name); });

// A working directory the program cannot write: a value entered anew is not
// stored (the old file stays), and the sight goes on to the menu.
TEST(UnwritableDirectory, TheSightGoesOnAndTheOldFilesStay) {
  ASSERT_TRUE(suite_executable_exists("ORBSIGHT")) << "ORBSIGHT is not built";
  TempDir dir;
  dir.write("StoDate.dat", good_date + "\n");
  stored_latitude_and_longitude(dir);
  PipedOptions options;
  options.working_directory = dir.path().string();
  options.environment = plain_environment();
  std::string sight = suite_executable("ORBSIGHT");
  TempDir programs;
  // Permissions do not hold for root: the program runs as an ordinary user.
  if (!as_ordinary_user(options, {dir.file("StoDate.dat"), dir.file("StoLat.dat"), dir.file("StoLong.dat")})) {
    GTEST_SKIP() << "running as root, and there is no user nobody";
  }
  if (::geteuid() == 0) {
    // The sight hands over to the menu, which it starts from its own
    // directory: both go there.
    sight = copy_programs_for_ordinary_user(programs.path().string(), {"ORBSIGHT", "ORBHUB"});
  }
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  const auto before = dir.snapshot();
  const PipedRun run = run_piped(sight, "N\r07/04/1992\rY\rY\r12:00:00\r21x", options);
  ::chmod(dir.path().c_str(), 0700);
  ASSERT_FALSE(run.timed_out);
  const std::vector<std::string> screens = screens_of(run.output);
  ASSERT_EQ(screens.size(), 2u) << run.output;
  EXPECT_NE(screens[1].find("Celestial Navigation"), std::string::npos) << screens[1];
  EXPECT_EQ(dir.snapshot(), before);
}

}  // namespace
