// The keys of the ORBFIX screens in one table: each screen's key row is
// drawn from it, and the ORBFIX reference's table of keys and the manual page are
// checked against it.
#pragma once

#include <string_view>
#include <vector>

namespace orbfix {

// The files the keys write, by the names offered (the log and what is kept
// beside it by the default names).
namespace written_file {
inline constexpr std::string_view log = "SightLog.csv";
inline constexpr std::string_view kept_session = "SightLog.csv.orbfix";
inline constexpr std::string_view sheet_svg = "FixSheet.svg";
inline constexpr std::string_view sheet_pdf = "FixSheet.pdf";
inline constexpr std::string_view pages_pdf = "AlmanacPages.pdf";
inline constexpr std::string_view chart_gpx = "Fix.gpx";
}  // namespace written_file

struct ScreenKey {
  std::string_view key;          // as the help row and the manual name it: "C", "Esc"
  std::string_view does;         // a few words, as the reference's table says it
  std::string_view writes = {};  // the file it writes (written_file), or empty
};

struct ScreenKeys {
  std::string_view screen;  // as the reference's table names it: "sight list"
  std::string_view help;    // the screen's key row (the code page's characters)
  std::vector<ScreenKey> keys;
};

// Every screen with keys of its own, the sight list first.
const std::vector<ScreenKeys>& screen_keys();
// The key row of `screen` (one of screen_keys()'s); empty for another name.
std::string_view screen_help(std::string_view screen);

}  // namespace orbfix
