// A long screen line broken at the blanks between words, the lines after
// the first under a hanging indent, every word whole and in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fix/text/shortened_path.hpp"
#include "fix/text/wrapped_lines.hpp"

namespace orbfix {
namespace {

TEST(WrappedLines, BreaksAtWordsUnderAHangingIndent) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* text;
    std::size_t width, indent;
    Lines expected;
  };
  for (const Case& c : {
           Case{"short", 20, 2, Lines{"short"}},
           Case{"", 20, 2, Lines{""}},
           // The consistency line of the fix: agree or disagree is never lost.
           Case{"sigma0 6.3: the sights disagree", 22, 2, Lines{"sigma0 6.3: the sights", "  disagree"}},
           Case{"above its 95 % point 3.8", 12, 4, Lines{"above its 95", "    % point", "    3.8"}},
           // Exactly the width fits; runs of blanks at a break are dropped.
           Case{"abcd efgh", 9, 2, Lines{"abcd efgh"}},
           Case{"abcd    efgh", 6, 1, Lines{"abcd", " efgh"}},
           // Within a line a table's blanks stay as they are.
           Case{"   Compass error    3.4 E", 40, 2, Lines{"   Compass error    3.4 E"}},
           // A word wider than a line starts its own line and is broken where it ends.
           Case{"a 0123456789", 6, 2, Lines{"a", "  0123", "  4567", "  89"}},
           // The text's own leading blanks stay on its first line.
           Case{"  Warning: one two three", 14, 4, Lines{"  Warning: one", "    two three"}},
       }) {
    EXPECT_EQ(wrapped_lines(c.text, c.width, c.indent), c.expected) << c.text;
  }
}

TEST(ShortenedPath, LosesTheMiddleOfItsFoldersAndKeepsTheFileName) {
  struct Case {
    const char* path;
    std::size_t most;
    const char* expected;
  };
  for (const Case& c : {
           Case{"logs/SightLog.csv", 17, "logs/SightLog.csv"},  // fits: whole
           Case{"voyages/2027/atlantic/SightLog.csv", 22, "voyage.../SightLog.csv"},
           Case{"/a/b/c/SightLog.csv", 16, ".../SightLog.csv"},             // the name alone fills the room
           Case{"/a/b/c/VeryLongSightLogName.csv", 15, "VeryLo...me.csv"},  // the name alone, its middle left out
           Case{"SightLogOfTheWholeVoyage.csv", 11, "Sigh....csv"},         // no folder
           Case{"/a/b/SightLog.csv", 3, "..."},
           Case{"/a/b/SightLog.csv", 2, ".."},
       }) {
    const std::string got = shortened_path(c.path, c.most);
    EXPECT_EQ(got, c.expected) << c.path << " in " << c.most;
    EXPECT_LE(got.size(), c.most) << c.path;
  }
}

}  // namespace
}  // namespace orbfix
