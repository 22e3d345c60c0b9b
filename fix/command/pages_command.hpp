// The printed almanac as a command:
//   --pages DATE [--days N] --pdf FILE [--dut1 S]
// N days from DATE (3 when not given, 1 to 400), three days to a spread of
// two A4 pages, written to FILE atomically, as parse_command_line read it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fix/command/command_line.hpp"
#include "fix/days_work/almanac_page.hpp"

namespace orbfix {

int run_pages(const Command& command, std::ostream& out, std::ostream& err);

// The pages of `days` days from `first`, computed on up to `threads`
// threads (one almanac each), in the order of the days.
std::vector<PageData> almanac_pages(const UtcTime& first, int days, double dut1_s, unsigned threads);

// The pages of `days` days from `first` written to `path` as PDF (never
// over the sight log at `log_path`: write_output_file); false with `error`
// when they could not be drawn or written.
bool write_almanac_pages(const UtcTime& first, int days, double dut1_s, const std::string& path,
                         const std::string& log_path, std::string& error);

// The PDF of those pages, or nothing with `error`.
std::optional<std::string> almanac_pages_pdf(const std::vector<PageData>& pages, std::string& error);

// The threads the pages are computed with: ORBFIX_THREADS when it
// names a whole number from 1 (at most the processors there are), else the
// processors there are, at most 8.
unsigned page_threads();

}  // namespace orbfix
