// The stored-file reader on arbitrary file contents: the text it gives is
// the last line of what it read (compared with a plain reference reading),
// never holds a line end, and the writer's line reads back as written.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/stored_file.hpp"

namespace {

// A directory of its own, removed when the fuzzer exits.
char dir_name[] = "/tmp/orb-fuzz-stored-XXXXXX";
char file_name[sizeof dir_name + 16];

void remove_directory() {
  std::remove(file_name);
  ::rmdir(dir_name);
}

std::string stored_path() {
  static const bool made = [] {
    if (::mkdtemp(dir_name) == nullptr) std::abort();
    std::snprintf(file_name, sizeof file_name, "%s/StoDate.dat", dir_name);
    std::atexit(remove_directory);
    return true;
  }();
  (void)made;
  return file_name;
}

// The last line of a text, line ends CR, LF or CR LF.
std::string reference_last_line(const std::string& content) {
  std::string last, current;
  bool any = false;
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '\r' || c == '\n') {
      last = current;
      current.clear();
      any = false;
      if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    } else {
      current.push_back(c);
      any = true;
    }
  }
  return any ? current : last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = stored_path();
  const std::string content(reinterpret_cast<const char*>(data), size);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  std::fwrite(content.data(), 1, content.size(), f);
  std::fclose(f);

  const orb::StoredText read = orb::read_stored_line(path);
  if (read.status != orb::StoredText::Status::ok) std::abort();
  const std::string expected =
      reference_last_line(content.substr(0, std::min(content.size(), orb::stored_file_read_limit)));
  if (read.text != expected) std::abort();
  if (read.text.find_first_of("\r\n") != std::string::npos) std::abort();

  // Writing a line and reading it back.
  std::string line = content.substr(0, content.find_first_of("\r\n"));
  if (!orb::write_stored_line(path, line)) std::abort();
  if (orb::read_stored_line(path).text != line) std::abort();
  return 0;
}
