// The text of the F screen, built from the fix alone: the title with the
// position and its time, the ellipse, the scatter and the way from the DR
// in the head, each sight's azimuth, intercept and residual in a table
// sized from its widest cells, the judging, the current, the sights used
// and the warnings. One sight: its line of position instead.
#pragma once

#include "fix/model/fix_result.hpp"
#include "fix/screen/paged_view.hpp"

namespace orbfix {

PagedView fix_view(const FixResult& fix);

}  // namespace orbfix
