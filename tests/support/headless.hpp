// The headless form of the console, a real Terminal for tests, tools,
// benchmarks and fuzzers: keys scripted in advance as
// the bytes a terminal would send, the screen model read back by row and
// column, beeps counted, hand-overs recorded by name.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.hpp"
#include "common/key_decoder.hpp"
#include "common/program.hpp"
#include "common/program_names.hpp"
#include "common/terminal.hpp"

namespace orb::testing {

// Byte strings of the extended keys, as a terminal sends them.
namespace keys {
inline constexpr std::string_view up = "\x1b[A";
inline constexpr std::string_view down = "\x1b[B";
inline constexpr std::string_view right = "\x1b[C";
inline constexpr std::string_view left = "\x1b[D";
inline constexpr std::string_view home = "\x1b[H";
inline constexpr std::string_view end = "\x1b[F";
inline constexpr std::string_view page_up = "\x1b[5~";
inline constexpr std::string_view page_down = "\x1b[6~";
inline constexpr std::string_view del = "\x1b[3~";
inline constexpr std::string_view f1 = "\x1bOP";
inline constexpr std::string_view enter = "\r";
}  // namespace keys

// Every program's name, as a list a test may change.
std::vector<std::string> suite_program_names();

class HeadlessTerminal : public Terminal {
 public:
  explicit HeadlessTerminal(std::string_view input, Colours initial = Colours{7, 0});

  [[nodiscard]] Colours initial_colours() const override { return initial_; }
  void present(const Screen& screen) override;
  KeyText read_key() override;
  void beep() override { ++beeps; }
  void sleep(std::chrono::milliseconds duration) override { sleeps.push_back(duration); }
  [[nodiscard]] bool can_start(std::string_view name) const override;

  // Programs that can be started (the suite's own names); a test removes
  // names to see a failed start.
  std::vector<std::string> installed = suite_program_names();
  int beeps = 0;
  std::vector<std::chrono::milliseconds> sleeps;
  // The screen as it stood each time the program waited for input.
  std::vector<Screen> frames;
  // How many keys are still to be read.
  [[nodiscard]] std::size_t keys_left();

 private:
  void decode_all();

  std::string input_;
  std::size_t next_byte_ = 0;
  KeyDecoder decoder_;
  std::deque<KeyText> keys_;
  Colours initial_;
};

struct RunResult {
  enum class Ending { handed_over, ended, end_of_input };
  Ending ending = Ending::ended;
  std::string handed_to;  // the program started, for handed_over
  Screen screen;          // the screen at the end
  int beeps = 0;
  int restarts = 0;
  std::vector<Screen> frames;
  std::vector<std::chrono::milliseconds> sleeps;
  std::size_t keys_left = 0;  // scripted keys the run did not read
};

struct RunOptions {
  Colours initial{7, 0};
  // When set, only these programs can be started.
  std::vector<std::string> installed = suite_program_names();
  // A run that restarts more often than this ends as if its input ended.
  int max_restarts = 100;
};

// Runs a program's whole dialogue on scripted input and returns how it
// ended and the final screen.
RunResult run_headless(ProgramFn program, std::string_view input, const RunOptions& options = {});

}  // namespace orb::testing
