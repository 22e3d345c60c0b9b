// Every way a program ends leaves the terminal settings as they were found.
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>

#include "tests/support/menu_choice.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/terminal_checks.hpp"

namespace {

using namespace std::chrono_literals;
using orb::pty::Options;
using orb::pty::Session;

// The settings of a fresh pseudo-terminal: what every session starts with.
using orb::support::fresh_terminal_settings;

void expect_same_settings(const termios& found, const termios& now) {
  EXPECT_EQ(found.c_lflag, now.c_lflag);
  EXPECT_EQ(found.c_iflag, now.c_iflag);
  EXPECT_EQ(found.c_oflag, now.c_oflag);
  EXPECT_EQ(0, std::memcmp(found.c_cc, now.c_cc, sizeof found.c_cc));
}

// Starts the menu and waits until it is drawn, in raw mode.
void start_menu(Session& s) {
  ASSERT_TRUE(orb::pty::menu_shown(s)) << s.screen_text();
  const termios raw = s.terminal_settings();
  ASSERT_EQ(raw.c_lflag & (ICANON | ECHO), 0u) << "the menu runs in raw mode";
  ASSERT_FALSE(s.cursor_visible());
}

Options menu() {
  Options o;
  o.program = "ORBHUB";
  return o;
}

TEST(TerminalRestore, QuitToDosLeavesAClearedScreen) {
  const termios found = fresh_terminal_settings();
  Session s(menu());
  start_menu(s);
  s.send("\x1b[A\x1b[A\x1b[A\r");  // item 11, "Quit to DOS"
  EXPECT_EQ(s.wait_exit(), 0);
  expect_same_settings(found, s.terminal_settings());
  EXPECT_EQ(s.screen_text(), std::string(25, '\n'));
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_EQ(s.cursor(), std::make_pair(1, 1));
  // Cleared in the shell's own colours, not the program's white on black.
  for (const auto& [row, column] : {std::pair{1, 1}, std::pair{13, 40}, std::pair{25, 80}}) {
    EXPECT_EQ(s.cell(row, column).bg_index, -1) << row << "," << column;
  }
}

TEST(TerminalRestore, SignalsEndTheProgramWithTheTerminalRestored) {
  struct Way {
    const char* what;
    const char* key;  // typed, or nothing: the signal is sent
    int signal;
    int status;
  };
  const Way ways[] = {
      {"Ctrl-C", "\x03", 0, 128 + SIGINT},
      {"Ctrl-\\", "\x1c", 0, 128 + SIGQUIT},
      {"SIGTERM", nullptr, SIGTERM, 128 + SIGTERM},
      {"SIGHUP", nullptr, SIGHUP, 128 + SIGHUP},
      {"SIGINT sent", nullptr, SIGINT, 128 + SIGINT},
      // A crash: the terminal is restored, then the signal takes effect.
      {"SIGSEGV", nullptr, SIGSEGV, -SIGSEGV},
      {"SIGABRT", nullptr, SIGABRT, -SIGABRT},
  };
  const termios found = fresh_terminal_settings();
  for (const Way& way : ways) {
    Session s(menu());
    start_menu(s);
    if (way.key != nullptr)
      s.send(way.key);
    else
      s.signal(way.signal);
    EXPECT_EQ(s.wait_exit(), way.status) << way.what;
    expect_same_settings(found, s.terminal_settings());
    EXPECT_TRUE(s.cursor_visible()) << way.what;
    if (way.signal != SIGSEGV && way.signal != SIGABRT) {
      // The menu stays on the screen, the cursor below it.
      EXPECT_NE(s.row(6).find("Celestial Navigation"), std::string::npos) << way.what;
      EXPECT_EQ(s.cursor(), std::make_pair(21, 1)) << way.what;
      // The prompt's line and those below it are in the shell's colours.
      EXPECT_EQ(s.cell(21, 1).bg_index, -1) << way.what;
      EXPECT_EQ(s.cell(25, 80).bg_index, -1) << way.what;
    }
  }
}

// Whether a terminal that was cut off after `written` and then got
// `restore` is left sane: the cursor shown, and text that follows printed
// as text, at the cursor, in the default colours.
std::string state_after(const std::string& written, const std::string& restore) {
  VTerm* vt = vterm_new(25, 80);
  vterm_set_utf8(vt, 1);
  VTermScreen* screen = vterm_obtain_screen(vt);
  bool cursor_visible = true;
  static const VTermScreenCallbacks callbacks{nullptr,
                                              nullptr,
                                              nullptr,
                                              [](VTermProp prop, VTermValue* val, void* user) {
                                                if (prop == VTERM_PROP_CURSORVISIBLE)
                                                  *static_cast<bool*>(user) = val->boolean != 0;
                                                return 1;
                                              },
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              nullptr};
  vterm_screen_set_callbacks(screen, &callbacks, &cursor_visible);
  vterm_screen_reset(screen, 1);
  const std::string bytes = written + restore;
  vterm_input_write(vt, bytes.data(), bytes.size());
  VTermPos at{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt), &at);
  vterm_input_write(vt, "X", 1);
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen, at, &cell);
  std::string wrong;
  if (!cursor_visible) wrong += " cursor hidden;";
  if (cell.chars[0] != 'X') wrong += " the next text not printed at the cursor;";
  if (!VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) || !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)) wrong += " colours left;";
  if (cell.attrs.reverse || cell.attrs.bold || cell.attrs.underline) wrong += " attributes left;";
  vterm_free(vt);
  return wrong;
}

TEST(TerminalRestore, ACrashRestoreMendsAFrameItCutInto) {
  // A crash can come in the middle of a frame's escape sequence. The
  // restore written from the crash handler begins with CAN, which ends any
  // half-read sequence; wherever it lands in the menu's first frame, the
  // terminal is left sane.
  Session s(menu());
  start_menu(s);
  const std::size_t drawn = s.output().size();
  s.signal(SIGSEGV);
  EXPECT_EQ(s.wait_exit(), -SIGSEGV);
  // No frame byte is a CAN: the first one is where the restore begins.
  const std::size_t start = s.output().find('\x18');
  ASSERT_NE(start, std::string::npos) << "the restore does not begin with CAN";
  EXPECT_GE(start, drawn);
  const std::string frame = s.output().substr(0, start);
  const std::string restore = s.output().substr(start);
  ASSERT_GT(restore.size(), 1u);
  for (std::size_t cut = 0; cut <= frame.size(); ++cut) {
    const std::string wrong = state_after(frame.substr(0, cut), restore);
    const std::size_t shown = std::min<std::size_t>(cut, 16);
    ASSERT_EQ(wrong, "") << "cut after " << cut << " bytes, ending "
                         << ::testing::PrintToString(frame.substr(cut - shown, shown));
  }
}

TEST(TerminalRestore, SignalsIgnoredAtStartStayIgnored) {
  // Started under nohup, or as a background job of a shell without job
  // control: the signal changes nothing, and the menu still answers keys.
  struct Way {
    const char* what;
    int signal;
    const char* key;  // typed as well, or nothing
  };
  const Way ways[] = {
      {"SIGHUP", SIGHUP, nullptr},
      {"SIGINT", SIGINT, "\x03"},
      {"SIGQUIT", SIGQUIT, "\x1c"},
      {"SIGTERM", SIGTERM, nullptr},
  };
  for (const Way& way : ways) {
    Options o = menu();
    o.ignored_signals = {way.signal};
    Session s(o);
    start_menu(s);
    s.signal(way.signal);
    if (way.key != nullptr) s.send(way.key);
    s.send("\x1b[B");  // the bar to item 2
    EXPECT_TRUE(s.wait_until([](const Session& t) { return t.cell(7, 23).bg_index == 7; })) << way.what;
    s.send("\x1b[A\x1b[A\x1b[A\x1b[A\r");  // from item 2 to item 11, Quit to DOS
    EXPECT_EQ(s.wait_exit(), 0) << way.what;
  }
}

TEST(TerminalRestore, EndOfInputEndsWithStatusOne) {
  // The terminal's end of input (Ctrl-D in the cooked mode the program is
  // not in) is a hang-up here: closing the master ends the run.
  Session s(menu());
  start_menu(s);
  s.hang_up();
  const std::optional<int> status = s.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(*status == 1 || *status == 128 + SIGHUP) << *status;
}

TEST(TerminalRestore, CtrlZStopsWithTheTerminalRestoredAndResumesRedrawn) {
  const termios found = fresh_terminal_settings();
  Session s(menu());  // run as a job, as from a shell
  start_menu(s);
  s.send("\x1b[B");  // the bar to item 2
  ASSERT_TRUE(s.wait_until([](const Session& t) { return t.cell(7, 23).bg_index == 7; })) << s.screen_text();
  s.send("\x1a");
  // Stopped, having shown the cursor again on its way out.
  ASSERT_TRUE(s.wait_until([](const Session& t) { return t.stopped() && t.cursor_visible(); })) << s.screen_text();
  expect_same_settings(found, s.terminal_settings());
  const std::size_t before_resume = s.output().size();
  s.signal(SIGCONT);
  // Raw mode again, and the whole screen drawn afresh.
  ASSERT_TRUE(s.wait_until([](const Session& t) { return (t.terminal_settings().c_lflag & ICANON) == 0; }));
  ASSERT_TRUE(s.wait_until([&](const Session& t) {
    return t.output().find("\x1b[2J", before_resume) != std::string::npos &&
           t.row(18).find("to Hi-Lite") != std::string::npos;
  }));
  // The whole menu, the cursor hidden again and the bar where it was.
  ASSERT_TRUE(orb::pty::menu_shown(s)) << s.screen_text();
  EXPECT_TRUE(s.wait_until([](const Session& t) { return !t.cursor_visible() && t.cell(7, 23).bg_index == 7; }))
      << s.screen_text();
  s.send("\x1b[B");
  EXPECT_TRUE(s.wait_until([](const Session& t) { return t.cell(8, 23).bg_index == 7; })) << s.screen_text();
  s.send("\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\r");  // from item 3 to item 11, Quit to DOS
  EXPECT_EQ(s.wait_exit(), 0);
  expect_same_settings(found, s.terminal_settings());
}

}  // namespace
