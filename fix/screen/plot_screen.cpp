// The plotting sheet drawn into the screen above the help line, and the
// sheet written as an SVG or an A4 PDF file under a name the navigator
// gives.
#include <cctype>
#include <string>

#include "common/cp437.hpp"
#include "fix/screen/fix_screen.hpp"
#include "fix/screen/key_table.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/sheet/sheet_file.hpp"
#include "fix/sheet/sheet_screen.hpp"

namespace orbfix {

namespace {

// The sheet takes rows 1..23; row 24 stays blank.
constexpr ScreenArea plot_area{1, 1, notice_row, orb::screen_columns};

}  // namespace

NextScreen show_plot(ScreenDialogue& io, const FixResult& fix, const std::string& log_path, WrittenNames& written) {
  orb::Console& con = io.console();
  for (;;) {
    io.draw_frame("", std::string(screen_help("plot")));
    SheetPalette palette;
    palette.background = fix_colour::background;
    draw_sheet(con.screen(), fix, plot_area, palette);
    if (const std::string notice = io.take_notice(); !notice.empty()) {
      // A notice goes over the sheet's top row, where it stays readable.
      con.color(fix_colour::notice, fix_colour::background);
      io.print_rows(1, notice_rows(notice, orb::screen_columns));
    }
    con.locate(help_row, 1);
    const orb::KeyText key = con.key_wait();
    if (key.size() != 1) continue;
    const int c = std::toupper(static_cast<unsigned char>(key[0]));
    if (c == 'S') {
      save_sheet(io, fix, log_path, written, false);
    } else if (c == 'P') {
      save_sheet(io, fix, log_path, written, true);
    } else if (c == 'F') {
      return NextScreen::fix;
    } else if (c == 27) {
      return NextScreen::list;
    }
  }
}

void save_sheet(ScreenDialogue& io, const FixResult& fix, const std::string& log_path, WrittenNames& written,
                bool pdf) {
  std::string& last = pdf ? written.pdf : written.svg;
  // Asked above the notice row, so that the longest answer the line input
  // takes ends before the blank row 24.
  // Esc on the empty name: back, nothing written.
  const auto name = io.ask_or_leave(list_bottom, std::string(pdf ? "PDF" : "SVG") + " file name [" + last + "]",
                                    [](const std::string&) { return std::string(); });
  if (!name) return;
  const std::string shown = name->empty() ? last : *name;
  // Typed in the code page; the file system's names are UTF-8.
  std::string why;
  if (write_sheet_file(fix, orb::cp437::text_to_utf8(shown), pdf, log_path, why)) {
    last = shown;
    io.tell(shown + " written");
  } else {
    io.tell(shown + " could not be written: " + screen_text(why));
  }
}

}  // namespace orbfix
