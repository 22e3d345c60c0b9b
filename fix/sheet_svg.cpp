// A bare sheet: an empty SVG document with the fix's position as text,
// until the plotting sheet proper takes this file's place.
#include "fix/sheet_svg.hpp"

#include "fix/position_text.hpp"

namespace orbfix {

std::string render_sheet_svg(const FixResult& fix) {
  std::string text = fix.has_fix ? position_text(fix.lat_n, fix.lon_w) : std::string("NO FIX");
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"800\" viewBox=\"0 0 800 800\">\n"
         "<text x=\"20\" y=\"40\">" + text + "</text>\n</svg>\n";
}

}  // namespace orbfix
