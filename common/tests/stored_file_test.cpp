// Stored one-line files: last line read, limits, atomic replacement.
#include "common/stored_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

class StoredFileTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  void write_raw(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  orb::support::TempDir temporary_;
  const fs::path& dir_ = temporary_.path();
};

TEST_F(StoredFileTest, ReadsTheLastLineWhateverTheLineEnds) {
  struct Case {
    const char* content;
    const char* last;
  } cases[] = {{"06/15/1991\n", "06/15/1991"},     {"a\r\nb\r\n", "b"}, {"a\rb", "b"},
               {"first\nsecond", "second"},         {"", ""},            {"\n", ""}};
  for (const Case& c : cases) {
    write_raw("f.dat", c.content);
    const orb::StoredText t = orb::read_stored_line(path("f.dat"));
    EXPECT_EQ(t.status, orb::StoredText::Status::ok) << c.content;
    EXPECT_EQ(t.text, c.last) << c.content;
  }
}

TEST_F(StoredFileTest, MissingDirectoryAndDeviceAreNotRead) {
  EXPECT_EQ(orb::read_stored_line(path("none.dat")).status, orb::StoredText::Status::missing);
  fs::create_directory(path("dir.dat"));
  EXPECT_EQ(orb::read_stored_line(path("dir.dat")).status, orb::StoredText::Status::unreadable);
  fs::create_symlink("/dev/zero", path("zero.dat"));
  EXPECT_EQ(orb::read_stored_line(path("zero.dat")).status, orb::StoredText::Status::unreadable);
  ASSERT_EQ(mkfifo(path("fifo.dat").c_str(), 0600), 0);
  EXPECT_EQ(orb::read_stored_line(path("fifo.dat")).status, orb::StoredText::Status::unreadable);
}

TEST_F(StoredFileTest, AHugeFileIsReadOnlyToTheLimit) {
  std::string content(orb::stored_file_read_limit - 3, 'x');
  content += "\nabcdef\nlast\n";
  write_raw("big.dat", content);
  const orb::StoredText t = orb::read_stored_line(path("big.dat"));
  EXPECT_EQ(t.text, "ab");  // the line cut off at the limit
}

TEST_F(StoredFileTest, WriteReplacesTheFileWithOneLine) {
  write_raw("lat.dat", "old\nlines\n");
  ASSERT_TRUE(orb::write_stored_line(path("lat.dat"), "-33.3015"));
  std::ifstream in(path("lat.dat"), std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "-33.3015\n");
  // Nothing but the file itself is left in the directory.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

TEST_F(StoredFileTest, AnUnwritableDirectoryFailsAndKeepsTheOldFile) {
  if (geteuid() == 0) {
    // root writes anywhere; a path through a regular file fails for anyone.
    write_raw("plain", "x");
    EXPECT_FALSE(orb::write_stored_line(path("plain") + "/lat.dat", "1"));
    return;
  }
  write_raw("lat.dat", "old\n");
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(orb::write_stored_line(path("lat.dat"), "new"));
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(orb::read_stored_line(path("lat.dat")).text, "old");
}

}  // namespace
