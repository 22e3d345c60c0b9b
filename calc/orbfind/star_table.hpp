// The star finder's own table of stars: name, declination and SHA as texts,
// read from comma-separated records.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orbfind {

inline constexpr std::size_t star_count = 57;

// One row of the table: the three fields of a record, quotes and the blanks
// around each field removed.
struct StarRow {
  std::string name;
  std::string declination;  // decimal degrees as text, north positive
  std::string sha;          // carried, never used by the search
};

using StarTable = std::array<StarRow, star_count>;

// The 57 records in their fixed order.
extern const std::array<std::string_view, star_count> star_records;

// Reads the three fields of one record. A field may be written in double
// quotes; the quotes are not part of it.
StarRow read_star_record(std::string_view record);

// Reads every record into the table, in order.
StarTable load_star_table();

// The declination key of a row: the first three characters of its
// declination text as a number, rounded down ("-40.4281" gives -40, "8.7853"
// gives 8, "-1.2203" gives -1).
float declination_key(const StarRow& row);

// The names of the rows whose key K satisfies d - 2 <= K <= d + 2, in table
// order; `d` is a whole number of degrees.
std::vector<std::string> stars_near(const StarTable& table, float d);

}  // namespace orbfind
