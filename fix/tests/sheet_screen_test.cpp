// The plotting sheet in the text screen, drawn into the screen model and
// read back by cell.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "fix/sheet/sheet_screen.hpp"
#include "fix/tests/sheet_fixture.hpp"

namespace orbfix::testing {
namespace {

int count(const orb::Screen& s, std::uint8_t ch) {
  int n = 0;
  for (int r = 1; r <= orb::screen_rows; ++r) {
    for (int c = 1; c <= orb::screen_columns; ++c) n += s.cell(r, c).ch == ch;
  }
  return n;
}

struct Area {
  const char* name;
  ScreenArea area;
};

class ScreenSheet : public ::testing::TestWithParam<Area> {};

// The fix stands at the middle of the plotting rows (all but the margin
// row) of the rectangle; every line of position passes through it, and
// ARCTURUS's, across the azimuth 262 deg (its line runs 352 deg - 172 deg),
// climbs near-vertically: 8 rows up (16 column widths, a cell being twice
// as high as wide) it stands 16 tan(8 deg) = 2.2 columns to the left.
TEST_P(ScreenSheet, FixAtTheCentreAndALineAlongItsDirection) {
  const ScreenArea a = GetParam().area;
  orb::Screen s;
  draw_sheet(s, three_star_fix(), a);
  const int fix_row = a.top + (a.rows - 1) / 2;
  const int fix_column = a.left + a.columns / 2;
  EXPECT_EQ(s.cell(fix_row, fix_column).ch, sheet_glyph::fix);
  EXPECT_EQ(s.cell(fix_row, fix_column).colours.fg, SheetPalette{}.fix);
  EXPECT_EQ(count(s, sheet_glyph::fix), 1 + 1);  // the fix and its key in the margin

  const int row = fix_row - 8;
  int found = 0;
  for (int c = fix_column - 4; c <= fix_column; ++c) {
    if (s.cell(row, c).ch == sheet_glyph::vertical) found = c;
  }
  EXPECT_NEAR(found, fix_column - 2.2, 1.5) << s.row_text(row);
  // Each line carries its number where it enters the plot, in inverse.
  for (char number : {'1', '2', '3', '4'}) {
    bool shown = false;
    for (int r = a.top; r < a.top + a.rows - 1; ++r) {
      for (int c = a.left; c < a.left + a.columns; ++c) {
        shown = shown || (s.cell(r, c).ch == number && s.cell(r, c).colours.bg != SheetPalette{}.background);
      }
    }
    EXPECT_TRUE(shown) << number;
  }
  // The blunder is drawn apart, and nothing falls outside the rectangle.
  EXPECT_GT(count(s, sheet_glyph::left_out), 3);
  for (int r = 1; r <= orb::screen_rows; ++r) {
    for (int c = 1; c <= orb::screen_columns; ++c) {
      const bool inside = r >= a.top && r < a.top + a.rows && c >= a.left && c < a.left + a.columns;
      if (!inside) {
        EXPECT_EQ(s.cell(r, c).ch, ' ') << r << "," << c;
      }
    }
  }
  // The compass mark in the top right corner, the scale in the margin.
  EXPECT_EQ(s.cell(a.top, a.left + a.columns - 1).ch, 'N');
  EXPECT_EQ(s.cell(a.top + 1, a.left + a.columns - 1).ch, 0x18);
  const std::string margin = s.row_text(a.top + a.rows - 1).substr(static_cast<std::size_t>(a.left - 1));
  EXPECT_EQ(margin.front(), '\xC3') << margin;
  EXPECT_NE(margin.find(" nm"), std::string::npos) << margin;
  // The fix's date and time and the key of the marks drawn, whole words
  // or none in the 50 columns of the smaller rectangle.
  EXPECT_NE(margin.find("FIX 1991-06-15 21:00"), std::string::npos) << margin;
  std::string trimmed = margin.substr(0, static_cast<std::size_t>(a.columns));
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  EXPECT_TRUE(trimmed.ends_with(" nm") || trimmed.ends_with("21:00:00") || trimmed.ends_with("'") ||
              trimmed.ends_with("o AP") || trimmed.ends_with("+ DR"))
      << trimmed;
}

INSTANTIATE_TEST_SUITE_P(Areas, ScreenSheet,
                         ::testing::Values(Area{"whole_screen", {1, 1, 25, 80}}, Area{"right_part", {3, 30, 20, 50}}),
                         [](const auto& area) { return std::string(area.param.name); });

TEST(ScreenSheetLines, DiagonalAndLevelLinesTakeTheirCharacters) {
  // Lines through the centre across the azimuths 000 (level: '─'), 090
  // (upright: '│'), and those whose lines climb one row per column, a row
  // being two columns high: running 026.6 deg - 206.6 deg (tan = 1/2) across
  // 116.6 ('/', 4 columns right 4 rows up) and 333.4 deg - 153.4 deg across
  // 063.4 ('\', 4 columns left).
  struct Row {
    double zn;
    std::uint8_t glyph;
    int columns_right;  // where the line stands 4 rows up
  };
  for (Row row : {Row{0, sheet_glyph::horizontal, 0}, Row{90, sheet_glyph::vertical, 0},
                  Row{63.43, sheet_glyph::falling, -4}, Row{116.57, sheet_glyph::rising, 4}}) {
    SCOPED_TRACE(row.zn);
    FixResult f = one_sight();
    SightResult& sight = f.sights[0];
    sight.ap_zn_deg = row.zn;
    sight.ap_intercept_nm = 0;
    orb::Screen s;
    draw_sheet(s, f, {1, 1, 25, 80});
    const int centre_row = 13;
    const int centre_column = 41;
    EXPECT_EQ(s.cell(centre_row, centre_column).ch, sheet_glyph::ap);
    if (row.glyph == sheet_glyph::horizontal) {
      EXPECT_EQ(s.cell(centre_row, centre_column + 10).ch, row.glyph) << s.row_text(centre_row);
      continue;
    }
    const int r = centre_row - 4;
    bool near = false;
    for (int c = centre_column + row.columns_right - 1; c <= centre_column + row.columns_right + 1; ++c) {
      near = near || s.cell(r, c).ch == row.glyph;
    }
    EXPECT_TRUE(near) << s.row_text(r);
  }
}

TEST(ScreenSheetLines, AdvancedLineIsDashedAndNoFixDrawsNoFixMark) {
  orb::Screen s;
  s.set_colours({7, 0});
  s.locate(5, 6);
  draw_sheet(s, sun_running_fix(), {1, 1, 25, 80});
  // The advanced morning line in its own colour, broken every other pair.
  int drawn = 0;
  int gaps = 0;
  for (int r = 1; r <= 24; ++r) {
    bool on = false;
    for (int c = 1; c <= 80; ++c) on = on || s.cell(r, c).colours.fg == SheetPalette{}.advanced;
    drawn += on;
    gaps += !on;
  }
  EXPECT_GT(drawn, 6);
  EXPECT_GT(gaps, 3);
  EXPECT_EQ(s.row_trimmed(25).find("R FIX") != std::string::npos, true) << s.row_trimmed(25);
  // The screen's cursor and colours are as the caller left them.
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.column(), 6);
  EXPECT_EQ(s.colours(), (orb::Colours{7, 0}));

  orb::Screen one;
  draw_sheet(one, one_sight(), {1, 1, 25, 80});
  EXPECT_EQ(count(one, sheet_glyph::fix), 0);
  EXPECT_NE(one.row_trimmed(25).find("no fix 1991-06-15 19:30"), std::string::npos);
}

// With a common error allowed for, the two-unknown fix is its small cross,
// named in the margin as the printed sheet names it; without, neither.
TEST(ScreenSheetLines, ThePlainFixIsMarkedAndNamed) {
  orb::Screen s;
  draw_sheet(s, common_error_fix(), {1, 1, 25, 80});
  EXPECT_EQ(count(s, sheet_glyph::common_error_fix), 1 + 1);  // the cross and its key
  EXPECT_NE(s.row_trimmed(25).find("\xC5 PLAIN FIX"), std::string::npos) << s.row_trimmed(25);
  orb::Screen plain;
  draw_sheet(plain, three_star_fix(), {1, 1, 25, 80});
  EXPECT_EQ(plain.row_trimmed(25).find("PLAIN FIX"), std::string::npos) << plain.row_trimmed(25);
}

// The current set the ship 3 nm south since the previous fix: its trail
// runs from the DR, due north of the fix, down the fix's column to it.
TEST(ScreenSheetLines, TheCurrentRunsFromTheDrToTheFix) {
  FixResult fix = three_star_fix();
  Current c;
  c.set_deg = 180;
  c.dr_lat_n = fix.lat_n + 3.0 / 60.0;
  c.dr_lon_w = fix.lon_w;
  fix.current = c;
  const ScreenArea a{1, 1, 25, 80};
  orb::Screen s;
  draw_sheet(s, fix, a);
  const int fix_row = a.top + (a.rows - 1) / 2;
  const int fix_column = a.left + a.columns / 2;
  int trail = 0;
  for (int r = 1; r <= orb::screen_rows; ++r) {
    for (int col = 1; col <= orb::screen_columns; ++col) {
      if (s.cell(r, col).ch != sheet_glyph::current) continue;
      ++trail;
      EXPECT_EQ(col, fix_column) << r;
      EXPECT_LT(r, fix_row);
    }
  }
  EXPECT_GT(trail, 0);
  EXPECT_EQ(count(s, sheet_glyph::current), trail);
}

TEST(ScreenSheetLines, NearThePoleTheNoticeStandsInThePlotsPlace) {
  orb::Screen s;
  draw_sheet(s, three_star_fix({85.0, 10.0}), {1, 1, 25, 80});
  EXPECT_NE(s.row_text(13).find("NO MERCATOR SHEET BEYOND LATITUDE 80 N OR S"), std::string::npos) << s.row_text(13);
  EXPECT_EQ(count(s, sheet_glyph::fix), 0);
}

TEST(ScreenSheetLines, TooSmallARectangleDrawsNothing) {
  orb::Screen s;
  const orb::Screen blank = s;
  draw_sheet(s, three_star_fix(), {1, 1, 3, 80});
  draw_sheet(s, three_star_fix(), {1, 70, 25, 19});
  EXPECT_EQ(s, blank);
}

}  // namespace
}  // namespace orbfix::testing
