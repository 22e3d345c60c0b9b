#include "common/start_by_name.hpp"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "common/program_names.hpp"

namespace orb {

namespace {

std::optional<int> colour_number(std::string_view digits) {
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > 15) return std::nullopt;
  return n;
}

}  // namespace

std::string suite_program_path(std::string_view name) {
  const std::optional<std::string_view> known = suite_program_name(name);
  if (!known) return {};
  char exe[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return {};
  const std::string path(exe, static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return path.substr(0, slash + 1) + std::string(*known);
}

std::optional<Colours> parse_colours(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<int> fg = colour_number(text.substr(0, comma));
  const std::optional<int> bg = colour_number(text.substr(comma + 1));
  if (!fg || !bg) return std::nullopt;
  return Colours{static_cast<std::uint8_t>(*fg), static_cast<std::uint8_t>(*bg)};
}

std::string format_colours(Colours colours) {
  return std::to_string(colours.fg) + "," + std::to_string(colours.bg);
}

HandedOver take_handed_over() {
  HandedOver h;
  if (const char* value = std::getenv(colours_variable)) {
    h.colours = parse_colours(value).value_or(Colours{7, 0});
  }
  if (const char* value = std::getenv(after_cr_variable)) h.after_cr = std::string_view(value) == "1";
  ::unsetenv(colours_variable);
  ::unsetenv(after_cr_variable);
  return h;
}

int exec_program(const std::string& path, std::string_view name, Colours colours, bool after_cr) {
  ::setenv(colours_variable, format_colours(colours).c_str(), 1);
  if (after_cr) ::setenv(after_cr_variable, "1", 1);
  const std::string argv0(name);
  char* const argv[] = {const_cast<char*>(argv0.c_str()), nullptr};
  ::execv(path.c_str(), argv);
  const int error = errno;
  ::unsetenv(colours_variable);
  ::unsetenv(after_cr_variable);
  return error;
}

}  // namespace orb
