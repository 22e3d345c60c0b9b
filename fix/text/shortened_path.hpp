// A file's path fitted to a number of columns, as a status line shows it.
#pragma once

#include <cstddef>
#include <string>

namespace orbfix {

// `path` (one byte a column) in at most `most` columns: whole when it
// fits, else with "..." in place of the middle of its folders, the file
// name (from the last '/') kept whole; a file name too long even for that
// is shown alone, its own middle left out. `most` under 3: part of the
// "...".
std::string shortened_path(const std::string& path, std::size_t most);

}  // namespace orbfix
