// The star table, its declination keys and the search window.
#include "calc/orbfind/star_table.hpp"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST(StarTable, RecordsReadWithoutQuotesOrBlanks) {
  const orbfind::StarTable table = orbfind::load_star_table();
  EXPECT_EQ(table[0].name, "ACAMAR");
  EXPECT_EQ(table[0].declination, "-40.4281");
  EXPECT_EQ(table[0].sha, "315.7288");
  EXPECT_EQ(table[33].name, "KAUS AUSTRALIS");
  EXPECT_EQ(table[48].name, "RIGIL KENTAURUS");
  EXPECT_EQ(table[48].sha, "000.00");
  EXPECT_EQ(table[6].name, "AL NA'IR");
  EXPECT_EQ(table[56].name, "ZUBENELGENUBI");
  // The table's own spellings.
  EXPECT_EQ(table[1].name, "ACHENER");
  EXPECT_EQ(table[30].name, "GEINAH");
  EXPECT_EQ(table[45].name, "RASALHAUGE");

  const orbfind::StarRow quoted = orbfind::read_star_record("  \"A, B\" ,  1.5 , 2 ");
  EXPECT_EQ(quoted.name, "A, B");
  EXPECT_EQ(quoted.declination, "1.5");
  EXPECT_EQ(quoted.sha, "2");
}

TEST(StarTable, KeysFromTheFirstThreeCharacters) {
  struct Case {
    const char* declination;
    float key;
  } cases[] = {{"-40.4281", -40}, {"8.7853", 8}, {"-1.2203", -1}, {"-11.0", -11},
               {"3.9692", 3},     {"89.1214", 89}, {"23.3167", 23}, {"-0.5", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(orbfind::declination_key(orbfind::StarRow{"X", c.declination, ""}), c.key) << c.declination;
  }
}

TEST(StarTable, StarsWithinTwoDegrees) {
  const orbfind::StarTable table = orbfind::load_star_table();
  struct Case {
    float d;
    Names names;
  } cases[] = {
      {0, {"ALNILAM"}},
      {-15, {"GEINAH", "SABIK", "SIRIUS", "ZUBENELGENUBI"}},
      {-58, {"ACHENER", "AVIOR", "GACRUX", "HADAR", "PEACOCK", "RIGIL KENTAURUS"}},
      {-5, {}},
      // Both ends of the window are inside it: ACAMAR's -40 and MENKENT's -36.
      {-38, {"ACAMAR", "MENKENT", "SHAULA"}},
      {23, {"HAMEL"}},
      {90, {"POLARIS"}},
      {-90, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(orbfind::stars_near(table, c.d), c.names) << c.d;
}

}  // namespace
