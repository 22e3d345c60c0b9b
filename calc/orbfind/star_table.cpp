/*
 * Holds the star records and finds the names whose declination lies near a given whole degree.
 * Each record is split into three text fields to make a table row, and the search derives a
 * numeric key from the declination text each time it looks at a row. Rows keep the order of the
 * records, so that order is also the order of the names found.
 */
#include "calc/orbfind/star_table.hpp"

#include <cmath>

#include "common/text_value.hpp"

namespace orbfind {

// HAMEL's declination is 23.3167.
const std::array<std::string_view, star_count> star_records{
    "ACAMAR, -40.4281, 315.7288",
    "ACHENER, -57.3939, 335.8596",
    "ACRUX, -62.9275, 173.785",
    "ADHARA, -28.9289, 255.6483",
    "ALDEBARAN, 16.4483, 291.465",
    "ALKAID, 49.4675, 153.42",
    "AL NA'IR, -47.1119, 28.4283",
    "ALNILAM, -1.2203, 276.34",
    "ALTAIR, 8.7853, 000.00",
    "ARCTURUS, 19.343, 000.00",
    "POLARIS, 89.1214, 329.3708",
    "ALPHARD, -8.5233, 218.4842",
    "ALPHECCA, 26.8181, 126.6567",
    "ALPHERATZ, 28.9194, 358.3050",
    "ANKAA, -42.4744, 353.8113",
    "ANTARES, -26.3647, 113.1242",
    "ATRIA, -68.9733, 108.6588",
    "AVIOR, -59.4094, 234.53",
    "BELLATRIX, 6.3231, 279.1333",
    "CANOPUS, -52.6783, 264.1854",
    "CAPELLA, 45.9683, 281.4008",
    "DENEB, 45.1689, 49.9067",
    "DENEBOLA, 14.7453, 000.00",
    "DIPHDA, -18.1564, 349.4917",
    "DUBHE, 61.9186, 194.5429",
    "ELNATH, 28.5828, 278.9175",
    "ELTANIN, 51.4919, 91.0287",
    "ENIF, 9.7322, 34.3346",
    "FOMALHAUT, -29.7869, 16.015",
    "GACRUX, -56.94, 172.6413",
    "GEINAH, -17.37, 176.4479",
    "HADAR, -60.2244, 149.595",
    "HAMEL, 23.3167, 328.645",
    "\"KAUS AUSTRALIS\", -34.4011, 84.4717",
    "ALIOTH, 56.1278, 166.8325",
    "KOCHAB, 74.2822, 137.3058",
    "MARKAB, 15.0381, 14.1967",
    "MENKAR, 3.9692, 314.8358",
    "MENKENT, -36.2183, 000.00",
    "MIAPLACIDUS, -69.5894, 221.7829",
    "MIRFAK, 49.7522, 309.475",
    "NUNKI, -26.3368, 76.6642",
    "PEACOCK, -56.8361, 54.1988",
    "POLLUX, 28.1025, 000.00",
    "PROCYON, 5.3056, 000.00",
    "RASALHAUGE, 12.5811, 96.6267",
    "REGULUS, 12.1194, 208.3192",
    "RIGEL, -8.2361, 281.7383",
    "\"RIGIL KENTAURUS\", -60.7086, 000.00",
    "SABIK, -15.6881, 102.8508",
    "SCHEDAR, 56.3678, 350.3163",
    "SHAULA, -37.0831, 97.1246",
    "SIRIUS, -16.6722, 000.00",
    "SPICA, -11.0, 159.1108",
    "SUHAIL, -43.3069, 223.2863",
    "VEGA, 38.7539, 81.0279",
    "ZUBENELGENUBI, -15.9142, 137.71",
};

namespace {

// The next field of a record from `pos`: up to the next comma outside
// quotes, blanks around it and its quotes removed. `pos` moves past the comma.
std::string next_field(std::string_view record, std::size_t& pos) {
  while (pos < record.size() && record[pos] == ' ') ++pos;
  std::string field;
  if (pos < record.size() && record[pos] == '"') {
    // A quoted field runs to its closing quote, or to the end of the record if there is none.
    const std::size_t close = record.find('"', pos + 1);
    const std::size_t end = close == std::string_view::npos ? record.size() : close;
    field = std::string(record.substr(pos + 1, end - pos - 1));
    pos = end < record.size() ? end + 1 : end;
  }
  // The search begins after the closing quote, so a comma inside the quotes does not end the
  // field. Text between that quote and the comma is appended to the field.
  const std::size_t comma = record.find(',', pos);
  const std::size_t end = comma == std::string_view::npos ? record.size() : comma;
  field += std::string(record.substr(pos, end - pos));
  // At the end of the record `pos` stays at its size, so a further call returns an empty field; a
  // record with too few fields gives empty texts.
  pos = comma == std::string_view::npos ? record.size() : comma + 1;
  const std::size_t last = field.find_last_not_of(' ');
  field.erase(last == std::string::npos ? 0 : last + 1);
  return field;
}

}  // namespace

// The three calls share `pos`, so their order decides which text lands in which member.
StarRow read_star_record(std::string_view record) {
  std::size_t pos = 0;
  StarRow row;
  row.name = next_field(record, pos);
  row.declination = next_field(record, pos);
  row.sha = next_field(record, pos);
  return row;
}

StarTable load_star_table() {
  StarTable table;
  for (std::size_t i = 0; i < star_count; ++i) table[i] = read_star_record(star_records[i]);
  return table;
}

float declination_key(const StarRow& row) {
  // For these records the result equals truncation toward zero, which matches how
  // declination_degrees forms the search value. Three characters after a minus sign reach no
  // decimals ("-8.5233" gives "-8."), so rounding down only affects northern single digits, such
  // as "9.7" to 9.
  return std::floor(orb::leading_number_single(orb::mid(row.declination, 1, 3)));
}

std::vector<std::string> stars_near(const StarTable& table, float d) {
  std::vector<std::string> names;
  for (const StarRow& row : table) {
    const float k = declination_key(row);
    // Both limits are included. For d = -60 the keys -62 to -58 qualify, giving ACRUX, AVIOR,
    // HADAR and RIGIL KENTAURUS, while ACHENER at -57 stays out. With no match the list is empty.
    if (double(d) - 2.0 <= double(k) && double(k) <= double(d) + 2.0) names.push_back(row.name);
  }
  return names;
}

}  // namespace orbfind
