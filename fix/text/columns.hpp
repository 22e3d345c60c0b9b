// Texts set in columns for ORBFIX's printed tables and screens, counting
// columns as the reader sees them: a UTF-8 character (the degree sign's two
// bytes) is one column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orbfix {

// The columns `text` takes: its bytes less the UTF-8 continuation bytes.
std::size_t text_columns(std::string_view text);
// `text` with blanks after it to `width` columns (as it is when wider).
std::string left_in(std::string text, std::size_t width);
// `text` with blanks before it to `width` columns (as it is when wider).
std::string right_in(std::string text, std::size_t width);

// One column of a table: its title, the least width it takes (its blanks
// to the next column included), how its cells stand in it and the blanks
// at least between its widest cell and the next column.
struct Column {
  enum class Align { left, right };
  std::string title;
  std::size_t least_width = 0;
  Align align = Align::left;
  std::size_t gap = 1;
};

// A table described once by its columns. Each column is as wide as its
// widest cell (its title among them) and its gap, or its least width when
// that is more; its cells and its title are aligned among themselves (to
// the left or the right), then set in that width. The last column is not filled out with blanks. Every line begins
// with `indent`.
class TextTable {
 public:
  explicit TextTable(std::vector<Column> columns, std::string indent = {});
  // One row; a row with fewer cells than columns leaves the rest empty.
  void add(std::vector<std::string> cells);
  [[nodiscard]] std::string header() const;
  [[nodiscard]] std::vector<std::string> rows() const;

 private:
  [[nodiscard]] std::string line(const std::vector<std::string>& cells, bool titles) const;
  std::vector<Column> columns_;
  std::string indent_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace orbfix
