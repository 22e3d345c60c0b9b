// Starting a suite program by name: where its executable is, the colours
// and input state handed to it through the environment, and the exec.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/screen.hpp"

namespace orb {

// The full path of a suite program (name in any case) in the directory of
// the running executable, never searched on PATH or in the working
// directory; empty when `name` is not one of the suite's programs or the
// directory cannot be found.
std::string suite_program_path(std::string_view name);

// The environment variable that carries the colour pair "fg,bg" (each
// 0..15) into the started program.
inline constexpr const char* colours_variable = "ORB_COLOURS";
// Set to "1" when the last byte of input read was a CR, so that the
// started program drops an LF that follows it.
inline constexpr const char* after_cr_variable = "ORB_AFTER_CR";

// "fg,bg" with each part a number 0..15 written in at most two digits,
// nothing else; anything else gives nothing.
std::optional<Colours> parse_colours(std::string_view text);
std::string format_colours(Colours colours);

// What the program that started this one handed over, taken out of the
// environment so that it goes no further: the colours (7,0 when none or
// malformed) and whether its last input byte was a CR.
struct HandedOver {
  Colours colours{7, 0};
  bool after_cr = false;
};
HandedOver take_handed_over();

// Replaces this process with the program at `path`, named `name` (its
// argv[0], no other arguments), handing over `colours` and `after_cr`.
// Returns only when the exec failed, with its errno.
int exec_program(const std::string& path, std::string_view name, Colours colours, bool after_cr);

}  // namespace orb
