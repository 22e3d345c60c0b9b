// A stored file replaced while the writer is killed at random moments: what
// is left is always the old line or the new one, never a part of either.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "tests/support/temp_dir.hpp"

namespace {

using orb::support::TempDir;
namespace fs = std::filesystem;

constexpr std::size_t short_length = 10;         // a date's length
constexpr std::size_t long_length = 256 * 1024;  // long enough to be cut mid-write

pid_t start_writer(const std::string& path) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string a = std::to_string(short_length), b = std::to_string(long_length);
    ::execl(ORB_STORED_WRITER, "orb_stored_writer", path.c_str(), a.c_str(), b.c_str(), nullptr);
    ::_exit(127);
  }
  return pid;
}

// Waits until the writer has written `bytes` in all (as the kernel counts
// them), so that the kill falls among its replacements, not before the
// first: on a busy machine its start alone can outlast any delay.
bool has_written(pid_t pid, std::size_t bytes) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    for (std::string name; io >> name;) {
      std::size_t count = 0;
      io >> count;
      if (name == "wchar:" && count >= bytes) return true;
    }
    ::usleep(1000);
  }
  return false;
}

struct KillCase {
  int signo;
  const char* name;
  bool leaves_no_temporary;  // the exit signals wait for the write to finish
};

void PrintTo(const KillCase& k, std::ostream* os) { *os << k.name; }

class KilledWriter : public ::testing::TestWithParam<KillCase> {};

TEST_P(KilledWriter, LeavesTheOldOrTheNewFile) {
  const KillCase kc = GetParam();
  const std::string old_text = std::string(short_length, 'a') + "\n";
  const std::string new_text = std::string(long_length, 'b') + "\n";
  std::mt19937 random(20240611u + static_cast<unsigned>(kc.signo));
  std::uniform_int_distribution<int> delay_us(0, 30000);
  int saw_old = 0, saw_new = 0;
  for (int run = 0; run < 120; ++run) {
    TempDir dir;
    const std::string path = dir.file("StoDate.dat");
    dir.write("StoDate.dat", old_text);
    const pid_t pid = start_writer(path);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(has_written(pid, long_length)) << kc.name << " run " << run << ": the writer did not start";
    ::usleep(static_cast<useconds_t>(delay_us(random)));
    ::kill(pid, kc.signo);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
    const std::string left = dir.read("StoDate.dat");
    ASSERT_TRUE(left == old_text || left == new_text)
        << kc.name << " run " << run << ": " << left.size() << " bytes left";
    (left == old_text ? saw_old : saw_new)++;
    if (kc.leaves_no_temporary) {
      for (const auto& e : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(e.path().filename(), "StoDate.dat") << kc.name << " left " << e.path().filename();
      }
    }
  }
  // Both outcomes came up, so the kills did fall at different moments.
  EXPECT_GT(saw_old, 0);
  EXPECT_GT(saw_new, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledWriter,
                         ::testing::Values(KillCase{SIGKILL, "SIGKILL", false}, KillCase{SIGTERM, "SIGTERM", true},
                                           KillCase{SIGINT, "SIGINT", true}, KillCase{SIGHUP, "SIGHUP", true},
                                           KillCase{SIGQUIT, "SIGQUIT", true}),
                         [](const ::testing::TestParamInfo<KillCase>& p) { return std::string(p.param.name); });

}  // namespace
