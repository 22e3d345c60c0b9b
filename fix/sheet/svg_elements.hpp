// The elements every drawing of ORBFIX writes (the plotting sheet, the star
// finder's disc, the voyage's history), in the one form of its figures:
// coordinates and sizes in the page's millimetres, colours as text.
#pragma once

#include <string>
#include <string_view>

#include "fix/sheet/svg_palette.hpp"
#include "fix/text/xml_text.hpp"

namespace orbfix::svg_palette {

// A line from (x1, y1) to (x2, y2) in `stroke`, `width` mm wide; `attrs`,
// each with its leading blank, follow the stroke's.
inline std::string svg_line(double x1, double y1, double x2, double y2, std::string_view stroke, double width,
                            const std::string& attrs = {}) {
  return "<line x1=\"" + n(x1) + "\" y1=\"" + n(y1) + "\" x2=\"" + n(x2) + "\" y2=\"" + n(y2) + "\" stroke=\"" +
         std::string(stroke) + "\" stroke-width=\"" + n(width) + "\"" + attrs + "/>\n";
}

// `content` (escaped for XML) from (x, y), its baseline's start, in the
// drawings' face, `size` mm high, filled with `fill`; `attrs` as above.
inline std::string svg_text(double x, double y, std::string_view content, double size, std::string_view fill,
                            const std::string& attrs = {}) {
  return "<text x=\"" + n(x) + "\" y=\"" + n(y) + "\" font-family=\"" + std::string(font) + "\" font-size=\"" +
         n(size) + "\" fill=\"" + std::string(fill) + "\"" + attrs + ">" + xml_text(content) + "</text>\n";
}

}  // namespace orbfix::svg_palette
