// The one table of the screens' keys against what the navigator reads:
// each key on its screen's key row, in the ORBFIX reference's table of keys
// (docs/orbfix-reference.md) and in the manual page's KEYS section.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "fix/screen/key_table.hpp"

namespace orbfix {
namespace {

std::string source_file(const std::string& relative) {
  const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  std::ifstream in(root / relative);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The words the manual sets in bold (.B and .BR lines) between two headings.
std::set<std::string> bold_words(const std::string& man, const std::string& from, const std::string& to) {
  const std::size_t start = man.find(from);
  const std::size_t end = man.find(to, start);
  std::istringstream lines(man.substr(start, end - start));
  std::set<std::string> words;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(".B ") && !line.starts_with(".BR ")) continue;
    std::string word;
    for (const char c : line.substr(line.find(' ') + 1) + " ") {
      if (c == ' ' || c == '"' || c == ',') {
        if (!word.empty()) words.insert(word);
        word.clear();
      } else {
        word += c;
      }
    }
  }
  return words;
}

TEST(KeyTable, EveryKeyIsOnItsRowInTheReferenceAndInTheManual) {
  const std::string reference = source_file("docs/orbfix-reference.md");
  const std::string man = source_file("docs/man/ORBFIX.1");
  ASSERT_FALSE(reference.empty());
  ASSERT_FALSE(man.empty());
  const std::set<std::string> in_manual = bold_words(man, ".SH KEYS", ".SH FILES");
  for (const ScreenKeys& screen : screen_keys()) {
    EXPECT_LE(screen.help.size(), 78u) << screen.screen;
    for (const ScreenKey& k : screen.keys) {
      const std::string key(k.key);
      EXPECT_NE((std::string(screen.help) + " ").find(" " + key + " "), std::string::npos)
          << screen.screen << ": " << key << " is not on the key row";
      // The reference's row: "| screen | `K` | ..." (or the key among others in the cell).
      bool in_reference = false;
      std::istringstream rows(reference);
      for (std::string row; std::getline(rows, row);) {
        const std::string cell =
            "| " + std::string(screen.screen == "day's work" ? "sight list" : screen.screen) + " |";
        if (row.starts_with(cell) &&
            (row.find("`" + key + "`") != std::string::npos || row.find("| " + key + " ") != std::string::npos ||
             row.find(" " + key + ",") != std::string::npos)) {
          in_reference = true;
        }
      }
      EXPECT_TRUE(in_reference) << screen.screen << ": " << key
                                << " is not in the table of keys of docs/orbfix-reference.md";
      EXPECT_TRUE(in_manual.count(key) > 0) << screen.screen << ": " << key << " is not in the manual's KEYS";
    }
  }
}

}  // namespace
}  // namespace orbfix
