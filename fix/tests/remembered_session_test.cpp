// The run, the sights taken out and the fix time kept beside the log and
// offered at the next start; a foreign or damaged file named and ignored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/sight_log_writer.hpp"
#include "fix/almanac/almanac_factory.hpp"
#include "fix/model/log_entry.hpp"
#include "fix/model/session_memory.hpp"
#include "fix/screen/fix_session.hpp"
#include "fix/tests/fix_fixture.hpp"
#include "tests/support/headless.hpp"
#include "tests/support/in_temp_dir.hpp"

namespace orbfix::testing {
namespace {

constexpr const char* esc = "\x1b";
constexpr const char* memory = "SightLog.csv.orbfix";

std::string file_text(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class RememberedSession : public orb::support::InTemporaryDirectory {
 protected:
  void SetUp() override {
    orb::support::InTemporaryDirectory::SetUp();
    const auto almanac = make_almanac(default_almanac_name());
    for (const LoggedSight& s : stars_seen(*almanac, at(3, 30), 33.5, 118.4, 33.7, 118.1, 3)) {
      ASSERT_TRUE(orb::append_sight("SightLog.csv", log_entry(s, {})).logged);
    }
  }
  static orb::testing::RunResult run(const std::string& keys) {
    return orb::testing::run_headless(run_fix_dialogue, keys);
  }
};

TEST(SessionMemory, ReadsBackWhatItWrites) {
  SessionMemory m;
  m.course_deg = 225.0;
  m.speed_kn = 8.0;
  m.course_sigma_deg = 3.0;
  m.speed_sigma_pct = 5.0;
  m.unused_lines = {2, 14};
  m.fix_at = UtcTime{2025, 11, 10, 23, 58, 0};
  const std::string text = session_memory_text(m);
  EXPECT_EQ(text, "ORBFIX session\nrun 225 8\nsigma 3 5\nunused 2 14\nfix_at 2025-11-10T23:58:00Z\n");
  std::string why;
  const auto back = read_session_memory(text, why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->course_deg, m.course_deg);
  EXPECT_EQ(back->speed_kn, m.speed_kn);
  EXPECT_EQ(back->unused_lines, m.unused_lines);
  EXPECT_EQ(format_utc(*back->fix_at), "2025-11-10T23:58:00Z");
  EXPECT_EQ(session_memory_path("LOG"), "LOG.orbfix");
}

TEST(SessionMemory, ForeignAndDamagedFilesAreRefusedWithTheReason) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"", "not a file of ORBFIX's"},
      {"\x89PNG\r\n", "not a file of ORBFIX's"},
      {"ORBFIX session\nrun 400 8\nsigma 3 5\n", "line 2 cannot be read"},
      // No more than the screen takes: 60 kn, 45 degrees, 100 per cent.
      {"ORBFIX session\nrun 225 61\nsigma 3 5\n", "line 2 cannot be read"},
      {"ORBFIX session\nsigma 0 5\n", "line 2 cannot be read"},
      {"ORBFIX session\nsigma 3 101\n", "line 2 cannot be read"},
      {"ORBFIX session\nsigma 3 5\nunused 2 x\n", "line 3 cannot be read"},
      {"ORBFIX session\nsigma 3 5\nunused 0\n", "line 3 cannot be read"},
      {"ORBFIX session\nsigma 3 5\nfix_at yesterday\n", "line 3 cannot be read"},
      {"ORBFIX session\nsigma nan 5\n", "line 2 cannot be read"},
      {"ORBFIX session\nspeed 8\nsigma 3 5\n", "line 2 cannot be read"},
      {"ORBFIX session\nrun 225 8\n", "it has no standard errors of the run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    EXPECT_FALSE(read_session_memory(c.text, why));
    EXPECT_EQ(why, c.why);
  }
}

TEST_F(RememberedSession, TheRunAndTheChoicesComeBackOnEnter) {
  const orb::testing::RunResult first = run("C225\r8\r10\r\r\r " + std::string(esc) + "Y");
  EXPECT_EQ(file_text(memory), "ORBFIX session\nrun 225 8\nsigma 10 5\nunused 2\n");
  // Enter keeps them.
  const orb::testing::RunResult kept = run("\r" + std::string(esc) + "Y");
  ASSERT_FALSE(kept.frames.empty());
  // The offer wraps onto the notice row from the row above it.
  EXPECT_EQ(kept.frames.front().row_trimmed(notice_row - 1),
            " Run 225\xF8 8.0 kn (standard errors 10.0\xF8 and 5.0 %), 1 sight out of the fix from");
  EXPECT_EQ(kept.frames.front().row_trimmed(notice_row), "   last time: Enter keeps it");
  EXPECT_EQ(kept.frames.back().row_trimmed(22).rfind(" Run: course 225.0\xF8 at 8.0 kn", 0), 0u)
      << kept.frames.back().row_trimmed(22);
  const std::string first_sight = kept.frames.back().row_trimmed(list_top);
  EXPECT_EQ(first_sight.substr(first_sight.size() - 2), "no") << first_sight;
  // Any other key starts afresh.
  const orb::testing::RunResult fresh = run(std::string(" ") + esc + "Y");
  EXPECT_EQ(fresh.frames.back().row_trimmed(22).rfind(" Run: stationary", 0), 0u)
      << fresh.frames.back().row_trimmed(22);
}

TEST_F(RememberedSession, AForeignFileIsNamedAndLeftAsItWas) {
  std::ofstream(memory) << "GIF89a\n";
  const orb::testing::RunResult r = run(std::string(esc) + "Y");
  ASSERT_FALSE(r.frames.empty());
  EXPECT_EQ(r.frames.front().row_trimmed(notice_row), " SightLog.csv.orbfix is ignored: not a file of ORBFIX's");
  EXPECT_EQ(r.frames.back().row_trimmed(22).rfind(" Run: stationary", 0), 0u);
  EXPECT_EQ(file_text(memory), "GIF89a\n");
}

}  // namespace
}  // namespace orbfix::testing
