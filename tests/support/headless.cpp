#include "tests/support/headless.hpp"

#include <algorithm>

namespace orb::testing {

std::vector<std::string> suite_program_names() {
  std::vector<std::string> names;
  for (const SuiteProgram& program : suite_programs) names.emplace_back(program.name);
  return names;
}

HeadlessTerminal::HeadlessTerminal(std::string_view input, Colours initial) : input_(input), initial_(initial) {}

void HeadlessTerminal::present(const Screen& screen) { frames.push_back(screen); }

void HeadlessTerminal::decode_all() {
  const auto now = KeyDecoder::Clock::time_point{};
  while (next_byte_ < input_.size()) {
    decoder_.feed(static_cast<std::uint8_t>(input_[next_byte_++]), now, keys_);
  }
  if (std::optional<KeyText> key = decoder_.idle(now, true)) keys_.push_back(*key);
}

KeyText HeadlessTerminal::read_key() {
  decode_all();
  if (keys_.empty()) throw EndOfInput{};
  KeyText key = keys_.front();
  keys_.pop_front();
  return key;
}

std::size_t HeadlessTerminal::keys_left() {
  decode_all();
  return keys_.size();
}

bool HeadlessTerminal::can_start(std::string_view name) const {
  const std::optional<std::string_view> known = suite_program_name(name);
  return known && std::find(installed.begin(), installed.end(), *known) != installed.end();
}

RunResult run_headless(ProgramFn program, std::string_view input, const RunOptions& options) {
  HeadlessTerminal terminal(input, options.initial);
  terminal.installed = options.installed;
  Screen screen;
  screen.set_colours(options.initial);
  RunResult result;
  for (;;) {
    Console con(terminal, screen);
    try {
      program(con);
      result.ending = RunResult::Ending::ended;
    } catch (const Restart&) {
      if (++result.restarts <= options.max_restarts) continue;
      result.ending = RunResult::Ending::end_of_input;
    } catch (const HandOver& h) {
      result.ending = RunResult::Ending::handed_over;
      result.handed_to = h.name;
    } catch (const EndProgram&) {
      result.ending = RunResult::Ending::ended;
    } catch (const EndOfInput&) {
      result.ending = RunResult::Ending::end_of_input;
    }
    break;
  }
  result.screen = screen;
  result.beeps = terminal.beeps;
  result.frames = std::move(terminal.frames);
  result.sleeps = std::move(terminal.sleeps);
  result.keys_left = terminal.keys_left();
  return result;
}

}  // namespace orb::testing
