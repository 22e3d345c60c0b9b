// Raw mode: keys one at a time without echo, CR kept as CR, and the keys
// that raise signals still raising them.
#include "common/raw_mode.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(RawMode, SettingsFromTheCookedOnes) {
  termios cooked{};
  cooked.c_lflag = ICANON | ECHO | ECHOE | ECHOK | ECHONL | ISIG | IEXTEN;
  cooked.c_iflag = ICRNL | IXON | BRKINT | IUTF8;
  cooked.c_oflag = OPOST | ONLCR;
  cooked.c_cc[VMIN] = 0;
  cooked.c_cc[VTIME] = 5;
  cooked.c_cc[VINTR] = 3;
  const termios raw = orb::raw_settings(cooked);
  EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ECHONL | IEXTEN), 0u);
  EXPECT_NE(raw.c_lflag & ISIG, 0u);        // Ctrl-C, Ctrl-Z, Ctrl-\ still signal
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);  // Enter arrives as CR; Ctrl-S is a key
  EXPECT_NE(raw.c_iflag & IUTF8, 0u);       // what is not ours to change stays
  EXPECT_EQ(raw.c_oflag, cooked.c_oflag);   // output is left as it was
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VTIME], 0);
  EXPECT_EQ(raw.c_cc[VINTR], 3);
}

}  // namespace
