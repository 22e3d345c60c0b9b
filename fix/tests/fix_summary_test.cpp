// A fix's facts worded once: the summary's lines for a fix of known
// figures, and the same lines printed by the text report, the F screen and
// the sheet's legend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fix/command/report.hpp"
#include "fix/model/fix_summary.hpp"
#include "fix/screen/fix_view.hpp"
#include "fix/sheet/sheet_svg.hpp"
#include "fix/tests/sheet_fixture.hpp"
#include "fix/tests/sheet_reader.hpp"

namespace orbfix::testing {
namespace {

std::vector<std::string> lines_of(const FixSummary& s) {
  std::vector<std::string> out{s.almanac};
  for (const auto* line : {&s.run, &s.ellipse, &s.scatter, &s.from_dr}) {
    if (*line) out.push_back(**line);
  }
  return out;
}

// The running fix's figures written by hand: semi-axes 2.1 and 0.9 nm on
// 160 deg, 3.0 nm from the DR on 040 deg, the run 250 deg at 12 kn; an rms
// of 0.04 nm and the sights' scatter's k.
TEST(FixSummary, TheFactsOfAFixInOneWording) {
  FixResult fix = sun_running_fix();
  fix.rms_nm = 0.04;
  EXPECT_EQ(lines_of(fix_summary(fix)),
            (std::vector<std::string>{"Almanac: series", "Run: course 250.0\u00b0, speed 12.0 kn",
                                      "95 % ellipse: 2.1 x 0.9 nm (semi-axes), major axis 160.0\u00b0, from the "
                                      "assumed errors",
                                      "Residuals' scatter: 0.0 nm rms", "From the DR: 3.0 nm on 040.0\u00b0"}));
  fix.ellipse95->scatter = true;
  fix.ellipse95->k = 4.3719;
  fix.running = false;
  EXPECT_EQ(lines_of(fix_summary(fix, 0)),
            (std::vector<std::string>{"Almanac: series",
                                      "95 % ellipse: 2.1 x 0.9 nm (semi-axes), major axis 160\u00b0, from the "
                                      "sights' scatter (k 4.37)",
                                      "Residuals' scatter: 0.0 nm rms", "From the DR: 3.0 nm on 040\u00b0"}));
  // One line of position: no ellipse, scatter nor way from the DR.
  EXPECT_EQ(lines_of(fix_summary(one_sight())), std::vector<std::string>{"Almanac: " + one_sight().almanac});
}

TEST(FixSummary, TheReportTheScreenAndTheSheetPrintIt) {
  for (FixResult fix : {three_star_fix(), sun_running_fix()}) {
    fix.rms_nm = 0.3;
    const std::string report = text_report(fix);
    for (const std::string& line : lines_of(fix_summary(fix))) {
      EXPECT_NE(report.find(line + "\n"), std::string::npos) << line << "\n" << report;
    }
    // The screen and the sheet write directions in three figures.
    const PagedView view = fix_view(fix);
    std::vector<std::string> shown{view.title};
    shown.insert(shown.end(), view.head.begin(), view.head.end());
    shown.insert(shown.end(), view.lines.begin(), view.lines.end());
    std::string legend;
    for (const std::string& t : read_sheet(render_sheet_svg(fix), "summary").texts) legend += t + " ";
    for (const std::string& line : lines_of(fix_summary(fix, 0))) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << "not on the screen: " << line;
      EXPECT_NE(legend.find(line), std::string::npos) << "not in the legend: " << line << "\n" << legend;
    }
  }
}

// The report's table of sights, sized from its widest cells: a line
// number of six figures right-aligned under "line", the times still under
// "utc", the body, Hs and the rest moved along with them.
TEST(FixSummary, TheReportsTableMakesRoomForSixFigureLines) {
  FixResult fix = three_star_fix();
  fix.sights[1].line = 999999;
  const std::string report = text_report(fix);
  const std::size_t header_end = report.find("intercept  residual  used\n") + 25;
  const std::size_t header_at = report.rfind('\n', header_end - 1) + 1;
  const std::string header = report.substr(header_at, header_end - header_at);
  const std::size_t row_at = report.find("999999");
  ASSERT_NE(row_at, std::string::npos) << report;
  const std::size_t row_begin = report.rfind('\n', row_at) + 1;
  const std::string row = report.substr(row_begin, report.find('\n', row_at) - row_begin);
  EXPECT_EQ(row.find("999999") + 6, header.find("line") + 4) << header << "\n" << row;
  EXPECT_EQ(row.find("1991-06-15T"), header.find("utc")) << header << "\n" << row;
  EXPECT_EQ(row.find(fix.sights[1].body), header.find("body")) << header << "\n" << row;
  EXPECT_EQ(header.rfind("  used"), header.size() - 6);
}

}  // namespace
}  // namespace orbfix::testing
