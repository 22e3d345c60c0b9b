// The fix's two screens, its table (F) and its plotting sheet (P), each
// going on to the other or back to the list, and the files written from
// them (S, the sheet as SVG or PDF; X, the GPX). They read the fix and the
// log's name; they write only the names the files were last written under.
#pragma once

#include <string>

#include "fix/model/fix_result.hpp"
#include "fix/screen/screen_dialogue.hpp"
#include "fix/screen/session_state.hpp"

namespace orbfix {

// Where a screen of the fix goes on to.
enum class NextScreen { list, fix, plot };

// The fix's table, paged.
NextScreen show_fix(ScreenDialogue& io, const FixResult& fix, const std::string& log_path, WrittenNames& written);
// The plotting sheet drawn into the screen.
NextScreen show_plot(ScreenDialogue& io, const FixResult& fix, const std::string& log_path, WrittenNames& written);
// The sheet written under a name asked, as PDF or SVG, and a notice of it.
void save_sheet(ScreenDialogue& io, const FixResult& fix, const std::string& log_path, WrittenNames& written, bool pdf);
// The fix written as GPX under a name asked, and a notice of it.
void save_gpx(ScreenDialogue& io, const FixResult& fix, const std::string& log_path, WrittenNames& written);

}  // namespace orbfix
