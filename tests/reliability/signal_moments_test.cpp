// Ctrl-Z, a resize and SIGTERM at the two moments a program is busiest with
// the terminal: half-way through a line being typed, and during a pause
// with a notice on the screen. A stop or a resize loses nothing (the typed
// text is still there and the line goes on); SIGTERM ends the program with
// the terminal as it was found.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/piped_run.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/terminal_checks.hpp"

namespace {

using namespace std::chrono_literals;
using namespace orb::support;
using orb::pty::Session;

enum class Disturbance { ctrl_z, resize, sigterm };

struct Way {
  const char* name;
  Disturbance disturbance;
};

constexpr Way ways[] = {
    {"Ctrl-Z", Disturbance::ctrl_z},
    {"SIGWINCH", Disturbance::resize},
    {"SIGTERM", Disturbance::sigterm},
};

// Disturbs the program; for a stop or a resize, waits until it has drawn
// its screen afresh (a frame that clears the screen first) and `shown`
// holds again. For SIGTERM, checks that it ended with the terminal
// restored. Returns whether the program goes on.
bool disturb(Session& s, const Way& way, const std::function<bool(const Session&)>& shown) {
  const termios found = fresh_terminal_settings();
  std::size_t written = s.output().size();
  switch (way.disturbance) {
    case Disturbance::ctrl_z:
      s.send("\x1a");
      // Stopped, the cursor shown on the way out.
      EXPECT_TRUE(s.wait_until([](const Session& t) { return t.stopped() && t.cursor_visible(); }))
          << way.name << ": not stopped, or the cursor hidden";
      EXPECT_EQ(settings_difference(found, s.terminal_settings()), "") << way.name << ", while stopped";
      written = s.output().size();
      s.signal(SIGCONT);
      break;
    case Disturbance::resize: s.resize(30, 100); break;
    case Disturbance::sigterm: {
      s.signal(SIGTERM);
      EXPECT_EQ(s.wait_exit(), 128 + SIGTERM) << way.name;
      EXPECT_EQ(settings_difference(found, s.terminal_settings()), "") << way.name;
      EXPECT_TRUE(s.cursor_visible()) << way.name;
      const std::string attributes = last_attributes(s.output());
      EXPECT_TRUE(attributes == "0" || attributes.empty()) << way.name << ": last attributes " << attributes;
      return false;
    }
  }
  EXPECT_TRUE(s.wait_until([&](const Session& t) {
    return t.output().find("\x1b[2J", written) != std::string::npos && shown(t);
  })) << way.name
      << ": not drawn again\n"
      << s.screen_text();
  EXPECT_TRUE(is_raw(s.terminal_settings())) << way.name << ": raw mode again";
  return true;
}

TEST(SignalMoments, HalfWayThroughATypedLine) {
  for (const Way& way : ways) {
    TempDir dir;  // no stored date: the sight program asks for one
    orb::pty::Options o;
    o.program = "ORBSIGHT";
    o.working_directory = dir.path().string();
    Session s(o);
    ASSERT_TRUE(s.wait_for(" Enter Date mm/dd/yyyy")) << way.name;
    s.send("06/1");
    constexpr const char* typed = " Enter Date mm/dd/yyyy  06/1";
    const auto typed_shown = [&](const Session& t) { return t.row(1).find(typed) != std::string::npos; };
    ASSERT_TRUE(s.wait_until(typed_shown)) << way.name << "\n" << s.screen_text();
    if (!disturb(s, way, typed_shown)) {
      EXPECT_TRUE(dir.snapshot().empty()) << way.name << ": a half-typed date was stored";
      continue;
    }
    // The line goes on from where it was.
    s.send("5/1991\r");
    EXPECT_TRUE(s.wait_for("Is this the correct Date? 06/15/1991")) << way.name << "\n" << s.screen_text();
  }
}

TEST(SignalMoments, DuringAPause) {
  for (const Way& way : ways) {
    // The menu on its own: choosing an item shows that its program is
    // missing, pauses, and shows the menu again.
    TempDir dir;
    const std::filesystem::path menu = dir.path() / "ORBHUB";
    std::filesystem::copy_file(suite_executable("ORBHUB"), menu);
    orb::pty::Options o;
    o.program = "ORBHUB";
    o.path = menu.string();
    o.working_directory = dir.path().string();
    Session s(o);
    ASSERT_TRUE(s.wait_for("to Hi-Lite")) << way.name;
    s.send("\r");
    const auto notice_shown = [](const Session& t) { return t.row(22).find("is not installed") != std::string::npos; };
    ASSERT_TRUE(s.wait_until(notice_shown)) << way.name << "\n" << s.screen_text();
    const auto menu_or_notice = [&](const Session& t) {
      return notice_shown(t) || t.row(18).find("to Hi-Lite") != std::string::npos;
    };
    if (!disturb(s, way, menu_or_notice)) continue;
    // The pause ends, the menu comes back and answers keys.
    EXPECT_TRUE(s.wait_until([&](const Session& t) { return !notice_shown(t) && menu_or_notice(t); }))
        << way.name << "\n"
        << s.screen_text();
    s.send("\x1b[B");  // the bar to item 2
    EXPECT_TRUE(s.wait_until([](const Session& t) { return t.cell(7, 23).bg_index == 7; })) << way.name;
    s.send("\x1b[A\x1b[A\x1b[A\x1b[A\r");  // from item 2 to item 11, Quit to DOS
    EXPECT_EQ(s.wait_exit(), 0) << way.name;
  }
}

}  // namespace
