// The plotting sheet of a fix as an SVG document.
#pragma once

#include <string>

#include "fix/fix_result.hpp"

namespace orbfix { std::string render_sheet_svg(const FixResult& fix); }
