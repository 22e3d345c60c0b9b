// Checks of a pseudo-terminal's screen that wait for it: the rows are
// awaited together, and only what still differs when the wait gives up is
// reported, with the whole screen. Header-only, for test executables (it
// uses GoogleTest's assertions).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/pty_session.hpp"

namespace orb::pty {

struct RowText {
  int row;           // 1-based
  std::string text;  // the whole row, trailing blanks left out
};

// Waits until every row reads as given; use as EXPECT_TRUE(rows_show(...)).
inline ::testing::AssertionResult rows_show(Session& s, const std::vector<RowText>& rows) {
  const auto all_shown = [&rows](const Session& t) {
    for (const RowText& r : rows) {
      if (t.row(r.row) != r.text) return false;
    }
    return true;
  };
  if (s.wait_until(all_shown)) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  for (const RowText& r : rows) {
    if (s.row(r.row) != r.text)
      failure << "row " << r.row << " reads \"" << s.row(r.row) << "\", not \"" << r.text << "\"\n";
  }
  return failure << s.screen_text();
}

}  // namespace orb::pty
