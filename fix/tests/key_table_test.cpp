// The one table of the screens' keys against what the navigator reads:
// each key on its screen's key row, in the ORBFIX reference's table of keys
// (docs/orbfix-reference.md) and in the manual page's KEYS section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "fix/almanac/almanac_factory.hpp"
#include "fix/screen/key_table.hpp"
#include "fix/screen/sight_form.hpp"

namespace orbfix {
namespace {

std::string source_file(const std::string& relative) {
  std::ifstream in(std::filesystem::path(ORB_SOURCE_DIR) / relative);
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
    if (!line.starts_with(".B ") && !line.starts_with(".BR ") && !line.starts_with(".RB ")) continue;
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

// The manual's paragraphs (.TP blocks) from `from` up to `to`.
std::vector<std::string> paragraphs(const std::string& man, const std::string& from, const std::string& to) {
  const std::size_t start = man.find(from);
  const std::string part = man.substr(start, man.find(to, start) - start);
  std::vector<std::string> out;
  for (std::size_t at = part.find(".TP\n"); at != std::string::npos;) {
    const std::size_t next = part.find(".TP\n", at + 4);
    out.push_back(part.substr(at + 4, next == std::string::npos ? std::string::npos : next - at - 4));
    at = next;
  }
  return out;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Every file a key writes is named in the manual's FILES, in a paragraph
// that names the key too.
TEST(KeyTable, EveryFileAKeyWritesIsInTheManualsFilesWithTheKey) {
  const std::string man = source_file("docs/man/ORBFIX.1");
  ASSERT_FALSE(man.empty());
  const std::vector<std::string> files = paragraphs(man, ".SH FILES", ".SH ENVIRONMENT");
  for (const ScreenKeys& screen : screen_keys()) {
    for (const ScreenKey& k : screen.keys) {
      if (k.writes.empty()) continue;
      bool named = false;
      for (const std::string& p : files) {
        const std::set<std::string> bold = bold_words(p, "", "\n.TP");
        if (bold.count(std::string(k.writes)) > 0) named = named || bold.count(std::string(k.key)) > 0;
      }
      EXPECT_TRUE(named) << screen.screen << ": " << k.key << " writes " << k.writes
                         << ", which the manual's FILES do not name with the key";
    }
  }
}

// Every question N asks is in the manual's paragraph of N: each prompt of
// the form (read from the form itself, so that a new one fails here until
// it is listed) by the words the manual gives it.
TEST(KeyTable, EveryQuestionOfNIsInTheManual) {
  const std::string man = source_file("docs/man/ORBFIX.1");
  ASSERT_FALSE(man.empty());
  const std::size_t at = man.find(".B N\n");
  ASSERT_NE(at, std::string::npos);
  const std::string n = lower(man.substr(at, man.find(".TP\n", at) - at));
  struct Words {
    const char* prompt;  // how the prompt begins
    const char* manual;  // what the manual calls it
  };
  const Words table[] = {
      {"Time, UTC", "the time (utc"},     {"Body", "the body"},
      {"Bearing of the body", "bearing"}, {"Variation", "variation"},
      {"Deviation", "deviation"},         {"Limb", "the limb"},
      {"Height of eye", "height of eye"}, {"Index error", "index error"},
      {"Air temperature", "temperature"}, {"Air pressure", "pressure"},
      {"Sextant altitude Hs", "hs"},      {"Sextant reading, body to reflection", "artificial horizon"},
      {"DR latitude", "the dr"},          {"DR longitude", "the dr"},
  };
  const auto almanac = make_almanac(default_almanac_name());
  // A watch's time offered after a sight timed by the watch.
  LoggedSight by_watch;
  by_watch.time_kept = std::string("watch 12 s fast");
  const LoggedSight* const previous_sights[] = {nullptr, &by_watch};
  bool by_watch_asked = false;
  for (const LoggedSight* previous : previous_sights) {
    SightForm form(*almanac, previous, {}, {});
    for (const EntryQuestion& q : form.questions) {
      const std::string prompt = q.prompt();
      const Words* w = nullptr;
      for (const Words& t : table) {
        if (prompt.starts_with(t.prompt)) w = &t;
      }
      if (prompt.starts_with("Time by ")) {
        by_watch_asked = true;
        EXPECT_NE(n.find("watch"), std::string::npos) << prompt;
        continue;
      }
      ASSERT_NE(w, nullptr) << "N asks \"" << prompt << "\", which this table does not know";
      EXPECT_NE(n.find(w->manual), std::string::npos) << prompt << ": the manual's N has no \"" << w->manual << "\"";
    }
  }
  EXPECT_TRUE(by_watch_asked);
}

}  // namespace
}  // namespace orbfix
