// The plotting sheet's legend as its view lays it out, before any drawing:
// every text inside the legend's area by the width estimate the sheet
// places its labels with, rows broken at blanks, then commas, then between
// characters, their rest indented, and the table of sights sized from its
// widest cells. (The SVG tests measure the same texts with the font.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fix/model/fix_summary.hpp"
#include "fix/sheet/label_placement.hpp"
#include "fix/sheet/sheet_layout.hpp"
#include "fix/sheet/sheet_legend.hpp"
#include "fix/tests/sheet_fixture.hpp"

namespace orbfix::testing {
namespace {

constexpr LegendArea area{228, 20, 294, 204};

SheetLegend legend_of(const FixResult& f, std::vector<std::size_t> from_fix = {}) {
  LegendDrawn drawn = legend_drawn(lay_out_sheet(f, 196.0 / 170.0), f, 0);
  drawn.from_fix = std::move(from_fix);
  return sheet_legend(f, fix_summary(f, 0), legend_sights(f), drawn, area);
}

// The legend's texts from the first row on, blanks left out, so that a
// word broken between characters joins again.
std::string unspaced(const SheetLegend& l) {
  std::string all;
  for (const LegendText& t : l.texts) all += t.text;
  all.erase(std::remove(all.begin(), all.end(), ' '), all.end());
  return all;
}
std::string unspaced(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return t;
}

const LegendText* text_starting(const SheetLegend& l, const std::string& start) {
  for (const LegendText& t : l.texts) {
    if (t.text.rfind(start, 0) == 0) return &t;
  }
  return nullptr;
}

TEST(SheetLegend, EveryTextStaysInsideTheAreaWhateverItHolds) {
  FixResult wide = common_error_fix();
  wide.sights[0].body = "RIGEL KENTAURUS";
  wide.sights[1].body = std::string(16, 'W');
  wide.sights[2].ap_intercept_nm = -12345.6;  // a wrong body: "12345.6 A"
  wide.warnings = {"SightLog.csv line 123456: " + std::string(60, 'M') + " is not in the catalogue",
                   "line 999999: the run between the first sight and the last is 11 h 3 min: give the run"};
  std::vector<std::size_t> many_lines;
  for (std::size_t n = 1; n <= 40; ++n) many_lines.push_back(n);
  const SheetLegend l = legend_of(wide, many_lines);
  for (const LegendText& t : l.texts) {
    SCOPED_TRACE(t.text);
    const double width = text_width(t.text, t.size, t.bold);
    const double left = t.right_aligned ? t.x - width : t.x;
    EXPECT_GE(left, area.left - 1e-9);
    EXPECT_LE(left + width, area.right + 1e-9);
    EXPECT_GE(t.y, area.top);
    EXPECT_LT(t.y, area.bottom);
  }
  // Nothing lost to the breaks: the rows read in order give back each text.
  const std::string all = unspaced(l);
  for (const std::string& w : wide.warnings) EXPECT_NE(all.find(unspaced(w)), std::string::npos) << w;
  EXPECT_NE(all.find("Lines1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,"
                     "34,35,36,37,38,39,40drawnfromthefix(APfaroff)"),
            std::string::npos);
  // The list of lines breaks after a comma, never inside a number.
  const LegendText* lines = text_starting(l, "Lines 1,2,");
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->text.back(), ',');
  // The body column gave way to the wide intercept: its names cut (the
  // sixteen capitals more than the longest catalogue name), the table still
  // ending at the area's right edge.
  const LegendText* rigel = text_starting(l, "RIGEL");
  const LegendText* w = text_starting(l, "WWW");
  ASSERT_NE(rigel, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_LT(w->text.size(), rigel->text.size());
  EXPECT_LT(rigel->text.size(), std::string("RIGEL KENTAURUS").size());
  const LegendText* res = text_starting(l, "res");
  ASSERT_NE(res, nullptr);
  EXPECT_TRUE(res->right_aligned);
  EXPECT_DOUBLE_EQ(res->x, area.right);
}

// A row too long for the area goes on in the next rows, a hanging indent
// in; one that fits, and the table's cells, are left as they are.
TEST(SheetLegend, ALongRowHangsItsRestAndAShortOneStaysWhole) {
  const SheetLegend l = legend_of(common_error_fix());
  const LegendText* first = text_starting(l, "Common error +3.0' allowed for");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "Common error +3.0' allowed for");
  const LegendText& rest = *(first + 1);
  EXPECT_EQ(rest.text, "(PLAIN FIX: the small cross)");
  EXPECT_GT(rest.x, first->x);
  EXPECT_GT(rest.y, first->y);
  const LegendText* from_dr = text_starting(l, "From the DR");
  ASSERT_NE(from_dr, nullptr);
  EXPECT_EQ(from_dr->text, "From the DR: 4.2 nm on 125\u00b0");
  EXPECT_EQ(from_dr->x, area.left);
  // The residuals signed alike, the times to the second.
  for (const char* cell : {"+0.0", "-0.1", "+0.1", "20:50:00"}) EXPECT_NE(text_starting(l, cell), nullptr) << cell;
}

// The key names only the kinds of mark drawn, each sample on its words'
// row: one DR is a mark, not a track.
TEST(SheetLegend, TheKeyHoldsWhatTheSheetDraws) {
  const FixResult one = one_sight();
  const LegendDrawn drawn = legend_drawn(lay_out_sheet(one, 196.0 / 170.0), one, 0);
  EXPECT_EQ(drawn.marks, (std::vector<LegendMark>{LegendMark::line_of_position, LegendMark::azimuth, LegendMark::dr}));
  const SheetLegend l = sheet_legend(one, fix_summary(one, 0), legend_sights(one), drawn, area);
  ASSERT_EQ(l.keys.size(), 3u);
  for (const LegendKey& k : l.keys) {
    ASSERT_LT(k.label, l.texts.size());
    EXPECT_NEAR(l.texts[k.label].y - k.y, 0.9, 1e-9);
  }
  EXPECT_EQ(l.texts[l.keys[2].label].text, "DR, its time marked");
}

}  // namespace
}  // namespace orbfix::testing
